#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One world that the hero can travel to, marked while it is not open yet.
class TransmitItem : public Component {
public:
    /// What a world that is not open yet answers.
    static std::string NotOpenText(std::string_view mapName);

    void Init();
    void Show(std::string_view mapName);
    void Hide() { GetNode().SetActive(false); }
    /// Asks before the journey.
    void TransmitClick() const;
    /// The yes of the question.
    void Transmit(int index) const;

private:
    Text* _name = nullptr;
    /// What the world is like.
    Text* _line = nullptr;
    /// The mark of a world that is not open yet.
    Node* _desc = nullptr;
    std::string _mapName;
};

/// Lists the other worlds and takes the hero to one of them, to its default point, after a question.
class TransmitDialogCtrl : public UICtrl {
public:
    void Init() override;
    void AddListener();
    void Show() override;

private:
    void Transmit() { Hide(); }

    RowPool<TransmitItem> _transmitItems;
};

}  // namespace kelvarin
