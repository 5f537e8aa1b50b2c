#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// A city's marker on a map.
struct BuildSaveData {
    /// The city's id. A marker without one is left off the map.
    std::optional<int> cityObject;
    /// The resource path of its picture.
    std::string buildSprite;
    Vec2 pos{};
    // The area in which the hero enters, in the marker's own units: the map shows markers at a third of their size.
    Vec2 offset{};
    Vec2 size{};
};

/// A box that the hero cannot walk through.
struct AirWall {
    Vec2 pos{};
    Vec2 offset{};
    Vec2 size{};
};

/// The layout of one world, in world units from its centre.
struct MapObject {
    /// The name of the picture, which also gives the map its size.
    std::string background;
    /// Where the hero arrives.
    Vec2 defaultPoint{};
    std::vector<BuildSaveData> buildDatas;
    std::vector<AirWall> airWalls;
};

/// Reads the maps' layouts, "Datas/Map/NAME.json".
class LoadDataManager : public Singleton<LoadDataManager> {
public:
    /// Nothing for a map without a layout. A broken one throws.
    std::optional<MapObject> LoadMapData(std::string_view mapName) const;
};

}  // namespace kelvarin
