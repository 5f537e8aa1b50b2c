#pragma once

#include "data/Table.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// A world: its name, its description and whether it can be travelled to.
struct MapData {
    std::string mapName;
    std::string mapDesc;
    /// Any text at all opens the map for travel.
    std::string map;
    bool ableOpen = false;
};

/// The table of worlds.
class MapManager : public Singleton<MapManager> {
public:
    Table<MapData, std::string> mapDatas{"Map"};
    /// Where a new game starts: the first row.
    std::string defaultMapName;

    void Init();

    /// All but the one that the hero is on.
    std::vector<std::string> OtherMaps() const;
    const std::string& MapDesc(const std::string& mapName) const { return mapDatas[mapName].mapDesc; }
    /// False for a name that the table does not have.
    bool AbleOpen(const std::string& mapName) const {
        const MapData* map = mapDatas.Find(mapName);
        return map && map->ableOpen;
    }
};

inline MapManager& Maps() {
    return MapManager::Instance();
}

}  // namespace kelvarin
