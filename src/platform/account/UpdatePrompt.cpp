/*
 * Builds the update prompt from a prefab on the main canvas and wires its two buttons; an empty
 * link hides the update button, so that only cancelling remains.
 */
#include "platform/account/UpdatePrompt.h"

#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"

namespace kelvarin {

void OpenUpdatePrompt(std::string_view link, std::function<void()> onCancel) {
    Node& prompt = Instantiate("Prefabs/Platform/UpdatePrompt", Canvas::Main()->GetNode());
    prompt.At("Content/Buttons/Update").SetActive(!link.empty());
    // The click comes later, so the lambda keeps its own copy of the text.
    prompt.Get<Button>("Content/Buttons/Update").onClick.Add([link = std::string(link)] {
        Platform::Get().links.Open(link);
    });
    prompt.Get<Button>("Content/Buttons/Cancel").onClick.Add([&prompt, onCancel = std::move(onCancel)] {
        prompt.Destroy();
        if (onCancel) onCancel();
    });
}

}  // namespace kelvarin
