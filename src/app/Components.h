#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace kelvarin {

/// Makes every component class of the game known to the templates.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace kelvarin
