#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One beaten boss that can be fought again.
class ZaizhanItem : public Component {
public:
    void Init();
    void Show(int challengeId);
    void Hide() { GetNode().SetActive(false); }

private:
    void Click() const;

    int _challengeId = 0;
    Text* _zaizhanTitle = nullptr;
    Text* _zaizhanDesc = nullptr;
};

/// The level at which a boss is fought again, and the start of that fight. It keeps its level from one fight to the
/// next.
class ZaizhanSet : public Component {
public:
    /// The range of levels, as the template sets it.
    int min = 120;
    int max = 400;

    void Configure(Attributes& attributes) override;
    void Init();
    void Show(int challengeId);
    void Hide() { GetNode().SetActive(false); }
    void Update() override;
    void StartZaizhan() const;

    /// The level chosen, cut to a whole number.
    int Level() const;

private:
    int _challengeId = 0;
    Text* _title = nullptr;
    Text* _level = nullptr;
    Slider* _slider = nullptr;
};

/// The bosses beaten in any city, to be fought again at a level of the player's choosing and for no reward. It stays
/// open across the fight, so that the same one can be started again at once.
class ZaizhanWindow : public UICtrl {
public:
    void Init() override;
    void Show() override;

private:
    void ZaizhanClick(int challengeId) { _zaizhanSet->Show(challengeId); }

    RowPool<ZaizhanItem> _zaizhanItems;
    ZaizhanSet* _zaizhanSet = nullptr;
};

}  // namespace kelvarin
