#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "save/EveryField.h"
#include "save/SaveManager.h"
#include "support/RulesTest.h"

namespace kelvarin {

/// A new game, and the two files that it is saved to.
class SaveTest : public RulesTest {
protected:
    using Json = nlohmann::ordered_json;

    static void Put(const std::filesystem::path& path, std::string_view content) { std::ofstream(path) << content; }

    /// Saves with that much money, so that the files can be told apart.
    static bool SaveWith(int money) {
        Game().jinqian = money;
        return Saves().Save(true);
    }

    static int MoneyIn(const std::filesystem::path& path) {
        return JsonSaveToSave(Files::Read(path).value()).resourceSaveData.jinqian;
    }

    /// Loses all that is not on disk, as the end of the process would.
    static void Restart() {
        for (const char* name : {"Events", "Game", "Camera"}) Scene::Get().Root().At(name).Destroy();
        Drive::Step();
        Games::StartRules();
    }

    const std::filesystem::path file = dataFolder / "PAVKO.kx";
    const std::filesystem::path backup = dataFolder / "PAVKO.dist.kx";
};

}  // namespace kelvarin
