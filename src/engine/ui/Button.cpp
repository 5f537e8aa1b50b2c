/*
 * Takes from the template whether a Pressable shows touches.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Attributes.h"

namespace kelvarin {

void Pressable::Configure(Attributes& attributes) {
    attributes.Read("feedback", _feedback);
}

}  // namespace kelvarin
