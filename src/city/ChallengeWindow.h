#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One challenge of the city: a look at the enemy, and the fight.
class ChallengeItem : public Component {
public:
    void Init();
    void Show(int challengeId);
    void Hide() { GetNode().SetActive(false); }

private:
    void Challenge() const;
    static void ChallengeTrigger(int challengeId);
    void ChallengeDialog() const;

    int _challengeId = 0;
    Text* _name = nullptr;
    Text* _desc = nullptr;
};

/// The open challenges of a city: fixed armies, fought once, or again and again for those that come back.
class ChallengeWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);

private:
    int _cityId = 0;
    RowPool<ChallengeItem> _challengeItems;
    Toggle* _toggle = nullptr;
};

}  // namespace kelvarin
