#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"

namespace kelvarin {

/// The rows of a list: made from one template under one parent when a list is longer than any before, initialised once,
/// and never destroyed. A fill hides every row and shows the first ones in order.
///
/// `Row` is a component with `Init()`, which leaves it hidden.
template <class Row>
class RowPool {
public:
    void Bind(Node& content, std::string_view rowTemplate) {
        _content = &content;
        _prefab = &Resources::Get().LoadTemplate(rowTemplate);
    }

    /// Row i shows entry i with `show`, a method of `Row` or anything called with the row and the entry.
    template <class Entries, class Show>
    void Fill(const Entries& entries, Show show) {
        HideAll();
        Reserve(std::size(entries));
        std::size_t index = 0;
        for (const auto& entry : entries) std::invoke(show, *_rows[index++], entry);
    }

    void HideAll() {
        for (Row* row : _rows) row->GetNode().SetActive(false);
    }

    /// Makes rows until there are `count`.
    void Reserve(std::size_t count) {
        while (_rows.size() < count) {
            Row& row = _prefab->Instantiate(*_content).template Get<Row>();
            row.Init();
            _rows.push_back(&row);
        }
    }

    std::size_t Count() const { return _rows.size(); }
    Row& operator[](std::size_t index) const { return *_rows.at(index); }
    Node& Content() const { return *_content; }

private:
    Node* _content = nullptr;
    const Template* _prefab = nullptr;
    std::vector<Row*> _rows;
};

}  // namespace kelvarin
