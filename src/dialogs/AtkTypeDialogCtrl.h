#pragma once

#include "data/roles/CombatTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The help card of a role's stats: what an attack type deals to each armour, what an armour takes from each attack,
/// and a word on the level, hit points, speed, range, population and the three attributes.
class AtkTypeDialogCtrl : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(AtkType atkType);
    void Show(DefType defType);

    void ShowLv();
    void ShowHp();
    void ShowAtkSpeed();
    void ShowAtkRange();
    void ShowRenkou();
    // `text` is what one point gives this role.
    void ShowLiliang(std::string_view text);
    void ShowMinjie(std::string_view text);
    void ShowTipo(std::string_view text);

    static std::string ShowAtkTypeDesc(AtkType atkType);
    static std::string ShowDefTypeDesc(DefType defType);
    static std::string GetAtkTypeToDefText(AtkType atkType, DefType defType);
    static std::string GetDefTypeToAtkText(AtkType atkType, DefType defType);

private:
    void ShowCard(std::string_view title, std::string_view icon, std::string_view desc);

    Text* _title = nullptr;
    Image* _icon = nullptr;
    Text* _desc = nullptr;
};

}  // namespace kelvarin
