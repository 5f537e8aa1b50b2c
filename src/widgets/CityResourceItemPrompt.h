#pragma once

#include "data/player/Resource.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// A gain that floats up from the resource list and fades, such as "金钱 + 120".
class CityResourceItemPrompt : public Component {
public:
    void Init();
    /// Nothing for 0. A new show starts over.
    void Show(ResourceType resourceType, int value);
    void Hide() { GetNode().SetActive(false); }

private:
    Routine Float();

    Text* _text = nullptr;
    float _showTime = 0.3f;
    float _moveTime = 1.5f;
    Color _color;
};

}  // namespace kelvarin
