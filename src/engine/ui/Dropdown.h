#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace kelvarin {

/// Shows one of several options in its child "Text". A tap opens the list of all of them above everything else.
class Dropdown : public Pressable {
public:
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Held within the options.
    void SetValue(int index);
    void SetOptions(std::vector<std::string> options);

    /// The parent of the rows while the list is open.
    Node* OpenRows() const;

    void Configure(Attributes& attributes) override;
    void Awake() override { SetValue(_value); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent&) override { Open(); }

private:
    void Open();
    void AddRow(int index);
    void PlaceList();
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    std::string _listTemplate;
    std::string _rowTemplate;
    Ref<Node> _list;
};

}  // namespace kelvarin
