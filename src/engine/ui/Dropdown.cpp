/*
 * Keeps the chosen index and its label in step, and builds the list of options from two templates
 * when tapped. Open puts the list under the main canvas, fills in the rows, places the panel and
 * scrolls to the chosen row; tapping a row sets the value and closes the list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/Attributes.h"
#include "engine/core/Strings.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace kelvarin {

void Dropdown::SetValue(int index) {
    // The order matters: without options the upper bound is -1, and the outer max turns that into
    // 0. With three options, 7 becomes 2.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    Get<Text>("Text").SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows carry indices into the old options, so they go first.
    Close();
    _options = std::move(options);
    SetValue(_value);
}

Node* Dropdown::OpenRows() const {
    return _list ? &_list->At("Content/ScrollView/Viewport/Content") : nullptr;
}

void Dropdown::Configure(Attributes& attributes) {
    Pressable::Configure(attributes);
    attributes.ReadWith("options", [this](std::string_view options) {
        for (const std::string_view option : Split(options, '|')) _options.emplace_back(option);
    });
    // Not held within the options yet; Awake does that through SetValue, once the child "Text"
    // exists.
    attributes.Read("value", _value);
    _listTemplate = attributes.Require<std::string>("listTemplate");
    _rowTemplate = attributes.Require<std::string>("rowTemplate");
}

void Dropdown::Open() {
    if (_options.empty()) return;
    _list = &Instantiate(_listTemplate, Canvas::Main()->GetNode());
    _list->Get<Button>("Image").onClick.Add(this, &Dropdown::Close);
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) AddRow(index);
    PlaceList();
    // The value serves as an index among the rows, so the list template must leave their parent
    // empty.
    _list->Get<ScrollView>("Content/ScrollView").ScrollIntoView(*OpenRows()->Children()[static_cast<size_t>(_value)]);
}

void Dropdown::AddRow(int index) {
    Node& row = Instantiate(_rowTemplate, *OpenRows());
    row.Get<Text>("Text").SetText(_options[static_cast<size_t>(index)]);
    row.At("Check").SetActive(index == _value);
    row.Get<Button>().onClick.Add([this, index] {
        SetValue(index);
        Close();
    });
}

/// Beneath the control, or as far up as it takes to stay on the screen.
void Dropdown::PlaceList() {
    const Rect control = GetNode().ScreenBounds();
    Node& panel = _list->At("Content");
    panel.Box().SetWidth(control.Size().x);
    // The panel's height is read next, so the new rows and width have to be laid out first.
    Canvas::UpdateLayout();
    const float halfHeight = panel.Box().Size().y / 2;
    // The height of the centre: with a panel 200 high and the control's lower edge at 150, 50 is
    // raised to 100, and the panel spans 0 to 200.
    panel.SetWorldPosition({control.Center().x, std::max(control.min.y - halfHeight, halfHeight)});
}

void Dropdown::Close() {
    if (_list) _list->Destroy();
}

}  // namespace kelvarin
