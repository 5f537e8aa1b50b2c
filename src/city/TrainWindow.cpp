/*
 * Finds the parts of a training row and binds the window's list and events; a tap on a row sends
 * TrainShow, which this window answers by doing nothing.
 */
#include "city/TrainWindow.h"

#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void TrainItem::Init() {
    _roleImage = &Get<Image>("Role");
    _title = &Get<Text>("Title/Text");
    _level = &Get<Text>("Lv/Text");
    _position = &Get<Image>("Icons/Position");
    _race = &Get<Image>("Icons/Race");
    Get<Button>("Btn").onClick.Add([this] { Events().Emit(EventText::TrainShow, _roleId); });
    Hide();
}

void TrainWindow::Init() {
    UICtrl::Init();
    _trainItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Train/TrainItem");
    BindCloseButtons();
    Events().AddListener(EventText::TrainShow, {this, &TrainWindow::TrainShow});
    Events().AddListener(EventText::TrainRefresh, {this, &TrainWindow::TrainRefresh});
    Hide();
}

// Only remembers the city and opens through the Show() of UICtrl; no row is filled here.
void TrainWindow::Show(int cityId) {
    _cityId = cityId;
    Show();
}

}  // namespace kelvarin
