#pragma once

#include "dialogs/ListDialog.h"
#include "engine/ui/Text.h"
#include "widgets/Tabs.h"

namespace kelvarin {

/// One achievement: its name, what it asks for, and either the claim button with its soul stones, the note that it
/// was claimed, or the note that it is still to reach.
class AchieveItem : public ListRow {
public:
    void Init();
    void Show(int achieveId);
    /// Asks the dialog to pay the reward.
    void GetAchieveReward() const { Report(EventText::AchieveItemClick); }

private:
    Text* _name = nullptr;
    Text* _desc = nullptr;
    Text* _hunshiText = nullptr;
    Node* _hunshiObject = nullptr;
    Node* _getText = nullptr;
    Node* _ungetText = nullptr;
};

/// The achievements in three tabs: all that were reached, in the order they were, those whose soul stones are still
/// to claim, and those still open, less the hidden ones. A claim pays at once and saves.
class AchieveDialogCtrl : public ListDialog<AchieveItem> {
public:
    void Init() override;
    void AddListener();
    /// Always opens on the first tab.
    void Show() override { ShowNav1(); }

    void ShowNav1() { ShowNav(1); }
    void ShowNav2() { ShowNav(2); }
    void ShowNav3() { ShowNav(3); }

private:
    void ShowNav(int index);
    /// The ids that tab `index` lists.
    static std::vector<int> TabIds(int index);
    void AchieveReward(int achieveId);

    /// The tab shown last, which a claim builds again.
    int _index = 1;
    AchieveNav* _nav1 = nullptr;
    AchieveNav* _nav2 = nullptr;
    AchieveNav* _nav3 = nullptr;
    Text* _emptyNote = nullptr;
};

}  // namespace kelvarin
