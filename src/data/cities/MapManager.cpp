/*
 * Loads the table of worlds, takes the starting map from it, and lists the worlds other than the
 * hero's, whose name is asked of the game at each call.
 */
#include "data/cities/MapManager.h"

#include "data/player/GameManager.h"

namespace kelvarin {

void MapManager::Init() {
    mapDatas.Load([](const Row& row) {
        return MapData{row[0].Text(), row[1].Text(), row[2].Text(), !row[2].Text().empty()};
    });
    // An empty table leaves an empty name, as its end must not be dereferenced.
    defaultMapName = mapDatas.begin() == mapDatas.end() ? "" : mapDatas.begin()->first;
}

std::vector<std::string> MapManager::OtherMaps() const {
    return mapDatas.KeysWhere([](const MapData& map) { return map.mapName != Game().MapName(); });
}

}  // namespace kelvarin
