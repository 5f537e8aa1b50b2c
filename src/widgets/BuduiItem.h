#pragma once

#include "data/roles/Role.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// A chip of the player's forces: a portrait and how many there are.
class BuduiItem : public Component {
public:
    void Init();
    void Show(const Army& army);
    void Hide() { GetNode().SetActive(false); }

private:
    Image* _roleImage = nullptr;
    Text* _count = nullptr;
};

}  // namespace kelvarin
