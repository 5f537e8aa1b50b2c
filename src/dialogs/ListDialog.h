#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// A row of a dialog's list that shows one record of a table, by id, and tells the bus when its button is tapped.
///
/// A tap in the frame in which the row was filled again does not answer what the row shows now: it is a finger that
/// bounced on what the row showed before, and acting on it would claim or pay for the next record.
class ListRow : public Component {
public:
    void Hide() { GetNode().SetActive(false); }
    int Id() const { return _id; }

protected:
    /// Starts showing the record; the row's own `Show` fills in the rest.
    void Fill(int id) {
        _id = id;
        _filledIn.Set();
        GetNode().SetActive(true);
    }
    /// Emits the event with the id, unless the row changed under the finger.
    void Report(std::string_view eventName) const {
        if (!_filledIn.IsThisFrame()) Events().Emit(eventName, _id);
    }

private:
    int _id = 0;
    FrameMark _filledIn;
};

/// A dialog that is one list of rows from a pool, under "Content/ScrollView", whose "Empty" note says why when the list
/// holds nothing.
///
/// `Row` derives from `ListRow` and has `Init()`, which leaves it hidden, and `Show(int id)`.
template <class Row>
class ListDialog : public UICtrl {
protected:
    void BindList(std::string_view rowTemplate) {
        _rows.Bind(ViewNode("Content/ScrollView/Viewport/Content"), rowTemplate);
        _empty = &ViewNode("Content/ScrollView/Empty");
    }

    /// Row i shows id i, and the dialog opens.
    void ShowList(const std::vector<int>& ids) {
        _rows.Fill(ids, &Row::Show);
        _empty->SetActive(ids.empty());
        UICtrl::Show();
    }

private:
    RowPool<Row> _rows;
    Node* _empty = nullptr;
};

}  // namespace kelvarin
