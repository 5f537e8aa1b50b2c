#pragma once

#include <functional>

#include "data/player/Resource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// A tab of a window's tab row, which the window colours as chosen or not.
class Flag : public Component {
public:
    void Init();
    void Selected();
    void Unselected();

private:
    Image* _image = nullptr;
    Text* _text = nullptr;
};

/// A tab button that calls one action, with a chosen and a plain look.
class BeibaoItem : public Component {
public:
    void Init(std::function<void()> callBack);
    void Selected();
    void UnSelected();

private:
    Image* _image = nullptr;
    Text* _text = nullptr;
    std::function<void()> _callBack;
};

/// A tab whose background disappears while it is not chosen, leaving a grey caption. Its owner binds its button and
/// says which tab is chosen.
class AchieveNav : public Component {
public:
    void Init();
    /// The chosen look.
    void Show();
    /// The look of a tab that is not chosen.
    void Hide();

private:
    Image* _image = nullptr;
    Text* _text = nullptr;
};

/// Colours the chosen one of a row of tabs, and the others as not chosen; a null choice leaves all unchosen.
inline void SelectTab(std::initializer_list<Flag*> tabs, Flag* chosen) {
    for (Flag* tab : tabs) tab->Unselected();
    if (chosen) chosen->Selected();
}

inline void SelectTab(std::initializer_list<BeibaoItem*> tabs, BeibaoItem* chosen) {
    for (BeibaoItem* tab : tabs) tab->UnSelected();
    if (chosen) chosen->Selected();
}

inline void SelectTab(std::initializer_list<AchieveNav*> tabs, AchieveNav* chosen) {
    for (AchieveNav* tab : tabs) tab->Hide();
    if (chosen) chosen->Show();
}

}  // namespace kelvarin
