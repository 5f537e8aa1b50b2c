/*
 * Fills a chip with the sprite of an army's role and its count, written like "x 12"; `Init` has to
 * run before `Show`, which writes through the pointers found there.
 */
#include "widgets/BuduiItem.h"

#include "data/roles/RoleManager.h"

namespace kelvarin {

void BuduiItem::Init() {
    _roleImage = &Get<Image>("Icon");
    _count = &Get<Text>("Count");
    Hide();
}

void BuduiItem::Show(const Army& army) {
    _roleImage->SetSprite(Roles().GetUISprite(army.roleId));
    _count->SetText(fmt::format("x {}", army.count));
    GetNode().SetActive(true);
}

}  // namespace kelvarin
