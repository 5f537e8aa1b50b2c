#pragma once

namespace kelvarin {

/// Has every manager read its tables. Broken content throws.
void LoadContent();

}  // namespace kelvarin
