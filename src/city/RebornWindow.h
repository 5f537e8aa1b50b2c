#pragma once

#include <memory>

#include "data/roles/Role.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One fallen hero, who may be revived for free.
class RebornItem : public Component {
public:
    void Init();
    void Show(const std::shared_ptr<Role>& role);
    void Hide() { GetNode().SetActive(false); }

private:
    void ShowRole() const;
    void RebornClick() const;
    /// Revives once, however often the confirmation is tapped.
    static void Reborn(const std::shared_ptr<Role>& role);

    std::shared_ptr<Role> _role;
    Image* _roleImage = nullptr;
    Text* _title = nullptr;
    Image* _position = nullptr;
    Image* _race = nullptr;
    Node* _hunshi = nullptr;
    Text* _hunshiCount = nullptr;
};

/// The heroes who fell in battle and wait to be revived; the same list in every city.
class RebornWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);
    void Refresh();

private:
    RowPool<RebornItem> _rebornItems;
};

}  // namespace kelvarin
