/*
 * Turns a map's JSON text into a MapObject. LoadMapData fetches and parses the text, and the Read
 * helpers build on one another, from points to boxes to markers, until ReadMap has the whole
 * layout. A map without a file gives an empty result, while a JSON error is thrown on as a Failure
 * that names the path.
 */
#include "data/cities/LoadDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"

namespace kelvarin {

namespace {

using nlohmann::json;

Vec2 ReadPoint(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Only the offset may be left out, and it must be looked for first, because [] on a const json
// object does not allow an absent key. A missing position or size makes `at` throw.
AirWall ReadBox(const json& box) {
    return {ReadPoint(box.at("pos")), box.contains("offset") ? ReadPoint(box["offset"]) : Vec2{},
            ReadPoint(box.at("size"))};
}

BuildSaveData ReadMarker(const json& marker) {
    const AirWall box = ReadBox(marker);
    const auto cityId = marker.contains("cityObject") ? std::optional(marker["cityObject"].get<int>()) : std::nullopt;
    return {cityId, marker.at("buildSprite").get<std::string>(), box.pos, box.offset, box.size};
}

MapObject ReadMap(const json& layout) {
    MapObject map{layout.at("background").get<std::string>(), ReadPoint(layout.at("defaultPoint"))};
    for (const json& marker : layout.at("buildDatas")) map.buildDatas.push_back(ReadMarker(marker));
    for (const json& wall : layout.at("airWalls")) map.airWalls.push_back(ReadBox(wall));
    return map;
}

}  // namespace

std::optional<MapObject> LoadDataManager::LoadMapData(std::string_view mapName) const {
    const std::string path = fmt::format("Datas/Map/{}.json", mapName);
    const auto text = Assets::Get().TryRead(path);
    if (!text) return std::nullopt;
    // This covers bad syntax as well as missing keys and values of the wrong type, since the
    // readers run inside it too.
    try {
        return ReadMap(json::parse(*text));
    } catch (const json::exception& failure) {
        throw Failure("{}: {}", path, failure.what());
    }
}

}  // namespace kelvarin
