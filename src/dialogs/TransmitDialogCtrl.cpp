/*
 * Lists the maps that OtherMaps returns and announces the chosen one through an event. A row keeps
 * its map name from Show on, through the question, to Transmit, which either emits the event or
 * explains that the map is not open. The dialog itself hears that event only to hide, so
 * AddListener has to be called as well as Init.
 */
#include "dialogs/TransmitDialogCtrl.h"

#include "data/cities/MapManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

std::string TransmitItem::NotOpenText(std::string_view mapName) {
    return GameUtils::Highlight(mapName) + "即将开放\n敬请期待";
}

void TransmitItem::Init() {
    _name = &Get<Text>("Text");
    _line = &Get<Text>("Line");
    _desc = &At("Desc");
    Get<Button>().onClick.Add([this] { TransmitClick(); });
}

void TransmitItem::Show(std::string_view mapName) {
    _mapName = mapName;
    _name->SetText(mapName);
    _line->SetText(Maps().MapDesc(_mapName));
    _desc->SetActive(!Maps().AbleOpen(_mapName));
    GetNode().SetActive(true);
}

void TransmitItem::TransmitClick() const {
    // The row may be gone before the answer comes, so the callback holds a Ref and does nothing
    // once that is empty.
    Dialogs().Confirm(
        fmt::format("传送到 {}\n\n({})", GameUtils::Highlight(_mapName), Maps().MapDesc(_mapName)),
        [row = Ref<const TransmitItem>(this)](int index) {
            if (row) row->Transmit(index);
        },
        0);
}

void TransmitItem::Transmit(int /*index*/) const {
    // A closed map can still be tapped and confirmed; this check is what stops the journey.
    if (!Maps().AbleOpen(_mapName)) return Dialogs().Dialog(NotOpenText(_mapName));
    Events().Emit(EventText::Transmit, std::string_view(_mapName));
}

void TransmitDialogCtrl::Init() {
    UICtrl::Init();
    _transmitItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Transmit/TransmitItem");
    BindCloseButtons();
    Hide();
}

void TransmitDialogCtrl::AddListener() {
    Events().AddListener(EventText::Transmit, {this, &TransmitDialogCtrl::Transmit});
}

void TransmitDialogCtrl::Show() {
    _transmitItems.Fill(Maps().OtherMaps(), &TransmitItem::Show);
    UICtrl::Show();
}

}  // namespace kelvarin
