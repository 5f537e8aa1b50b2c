#pragma once

#include <string>
#include <string_view>

#include "save/Save.h"

namespace kelvarin {

/// A save as JSON text: the same in the save file, in its backup and on the server.
using JsonSave = std::string;

/// In bytes. A late game needs about a tenth of it.
inline constexpr size_t largestJsonSave = size_t{4} << 20;

JsonSave SaveToJsonSave(const Save& save);

/// The text is outside input. Unless all of it is sound, this throws and says where it is not.
Save JsonSaveToSave(std::string_view jsonSave);

/// Throws unless the game can be played on from this save, with the tables as they are.
void CheckSave(const Save& save);

}  // namespace kelvarin
