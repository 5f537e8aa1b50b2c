/*
 * Builds one world at a time out of its layout and moves between the walked map, the city screen
 * and the screens that take the map's place. Init has to run first, because it finds the nodes,
 * loads the templates and opens the screens that the other methods use. LoadMap then clears the
 * previous world and fills in the new one. Entering and leaving a city arrive over the event bus
 * and switch touch and the HUD in opposite directions. LateUpdate reads what LoadMap measured and
 * built to place the camera and the name plates.
 */
#include "world/Map.h"

#include "city/CityCtrl.h"
#include "data/cities/CityManager.h"
#include "data/cities/LoadDataManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/touch/TouchManager.h"
#include "framework/ui/UIMgr.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/MapCanvasCtrl.h"
#include "world/Markers.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/Player.h"
#include "world/TansuoCanvasCtrl.h"

namespace kelvarin {

namespace {

/// The hero stands in front of the markers and of what the map shows.
constexpr int playerOrder = 1000;
/// Out of every camera's sight.
constexpr Vec2 awayPosition{-10000, 0};

// Gives null when the window's controller is not a `Ctrl`. Otherwise the controller's Init has run
// by the time the caller stores the pointer.
template <class Ctrl>
Ctrl* Open(std::string_view path, CanvasLayer layer) {
    auto* controller = dynamic_cast<Ctrl*>(UIMgr::Instance().ShowUIWindow(path, layer));
    if (controller) controller->Init();
    return controller;
}

// A missing layout becomes an exception here, so callers can use the result without checking it.
MapObject LoadMapObject(const std::string& mapName) {
    if (auto map = LoadDataManager::Instance().LoadMapData(mapName)) return std::move(*map);
    throw Failure("the world {} has no layout", mapName);
}

}  // namespace

Node& Map::PlayerNode() const {
    return _player->GetNode();
}

void Map::Init() {
    _background = &Get<SpriteRenderer>("Background");
    _wall = &At("AirWall");
    _build = &At("City");
    _wallPrefab = &Resources::Get().LoadTemplate("Prefabs/Map/WallItem");
    _cityPrefab = &Resources::Get().LoadTemplate("Prefabs/Map/CityItem");
    _cityNamePrefab = &Resources::Get().LoadTemplate("Prefabs/UI/City/CityName");

    _cityCtrl = Open<kelvarin::CityCtrl>("Prefabs/UI/City/City", CanvasLayer::Window);
    _mapCanvasCtrl = Open<kelvarin::MapCanvasCtrl>("Prefabs/UI/City/MapCanvas", CanvasLayer::Game);
    _tansuoCanvasCtrl = Open<kelvarin::TansuoCanvasCtrl>("Prefabs/UI/City/TansuoCanvas", CanvasLayer::Game);

    // A first figure at the origin. RefreshPlayerModel reads the position of an existing figure
    // and then destroys it, so there has to be one before a game is loaded.
    MakePlayer(Resources::Get().LoadTemplate("Prefabs/Role/勇者"), {0, 0});

    _cameraOffsetY = Game().CameraOffsetY();
    _cameraOffsetX = Game().CameraOffsetX();
    cameraMoveFlowPlayer = true;

    Events().AddListener(EventText::EnterCity, {this, &Map::EnterCity});
    Events().AddListener(EventText::LeaveCity, {this, &Map::LeaveCity});
}

// Opened apart from Init, so `_guajiCanvasCtrl` stays null until this has run; SwitchShow checks
// for that.
void Map::LoadGuajiCanvas() {
    _guajiCanvasCtrl = Open<kelvarin::GuajiCanvasCtrl>("Prefabs/UI/City/GuajiCanvas", CanvasLayer::Game);
}

void Map::LoadMuzhuangCanvas() {
    _muzhuangCanvasCtrl = Open<kelvarin::MuzhuangCanvasCtrl>("Prefabs/UI/City/MuzhuangCanvas", CanvasLayer::Game);
}

void Map::Show() {
    GetNode().SetActive(true);
}

void Map::Hide() {
    GetNode().SetActive(false);
    TouchManager::Instance().UnAbleUse();
}

// The figure becomes a child of the map node, not of the wall or city nodes, so LoadMap can empty
// those two without losing the hero. This only replaces `_player`; destroying an older figure is
// left to the caller.
void Map::MakePlayer(const Template& model, Vec2 position) {
    Node& hero = model.Instantiate(GetNode());
    hero.name = "Player";
    hero.tag = "Player";
    hero.position = position;
    const auto renderers = hero.GetComponentsInChildren<SpriteRenderer>();
    // Each renderer gets an order of its own, counting down: three of them get 1000, 999 and 998,
    // all far above the 1 of the city markers.
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->order = playerOrder - static_cast<int>(i);
    _player = &hero.AddComponent<Player>();
}

void Map::LoadMap(const std::string& mapName, bool isImmediate) {
    // A world without its layout throws here, before the hero is moved to it.
    const MapObject map = LoadMapObject(mapName);
    // The name has to be set before ShowMainMap, which takes the HUD's title from it. City id 0
    // means that the hero is in no city, as it does in LeaveCity.
    Game().SetMapName(mapName);
    Game().SetCityId(0);
    if (!isImmediate) Dialogs().FadeOut(0.5f);
    _mapCanvasCtrl->ShowMainMap();

    _background->sprite = &Resources::Get().LoadSprite("Textures/Map/" + map.background);
    // Measured only after the new sprite is in place, since LateUpdate derives the camera's limits
    // from this size.
    const Vec2 size = _background->Bounds().Size();
    _mapWidth = size.x;
    _mapHeight = size.y;

    _wall->DestroyChildren();
    for (const AirWall& airWall : map.airWalls) {
        Node& wall = _wallPrefab->Instantiate(*_wall);
        wall.position = airWall.pos;
        auto& collider = wall.Get<BoxCollider>();
        collider.offset = airWall.offset;
        collider.size = airWall.size;
        collider.isTrigger = false;
    }

    // Markers and name plates are cleared together, and so is the list of plates, which would
    // otherwise keep pointers to destroyed nodes.
    _build->DestroyChildren();
    Node& names = _mapCanvasCtrl->ViewNode("Names");
    names.DestroyChildren();
    _cityNames.clear();
    for (const BuildSaveData& buildData : map.buildDatas) {
        // A building without a city gets neither plate nor marker. Skipping both keeps plate i and
        // marker i on the same city, which PlaceCityNames relies on.
        if (!buildData.cityObject) continue;
        Node& name = _cityNamePrefab->Instantiate(names);
        name.Get<Text>("Plate/Text").SetText(Cities().GetCityName(*buildData.cityObject));
        _cityNames.push_back(&name);
        Node& marker = _cityPrefab->Instantiate(*_build);
        marker.position = buildData.pos;
        marker.scale = {0.3f, 0.3f};
        marker.Get<City>()._cityId = *buildData.cityObject;
        auto& renderer = marker.Get<SpriteRenderer>();
        renderer.sprite = &Resources::Get().LoadSprite(buildData.buildSprite);
        renderer.order = 1;
        auto& collider = marker.Get<BoxCollider>();
        collider.offset = buildData.offset;
        collider.size = buildData.size;
        collider.isTrigger = true;
    }

    PlayerNode().position = map.defaultPoint;
    _cityCtrl->Hide();
    TouchManager::Instance().AbleUse();
    Show();
}

// The position is set on the old figure first, because RefreshPlayerModel puts the new one
// wherever the old one stood.
void Map::LoadPlayer(Vec2 pos) {
    PlayerNode().position = pos;
    RefreshPlayerModel();
    Game().Playing();
}

void Map::RefreshPlayerModel() {
    // Copied before the node is destroyed; MakePlayer then points `_player` at the new figure.
    const Vec2 position = PlayerNode().position;
    PlayerNode().Destroy();
    // The class's own model, which the role table may name apart from the class.
    MakePlayer(Roles().LoadRolePrefab(Game().player->roleId), position);
}

void Map::PlayerToCity(int cityId) {
    PlayerNode().position = GetCityPosition(cityId);
}

// Loads the layout again by the game's current map name, so LoadMap must have set that name;
// without a layout this throws.
Vec2 Map::GetCityPosition(int cityId) const {
    const MapObject map = LoadMapObject(Game().MapName());
    // A building without a city never equals an id, so it is passed over.
    for (const BuildSaveData& buildData : map.buildDatas)
        if (buildData.cityObject == cityId) return buildData.pos;
    return map.defaultPoint;
}

void Map::EnterCity(int cityId) {
    Game().SetCityId(cityId);
    // Asked before the visit is recorded, so that the city screen still learns that this is the
    // first one.
    const bool firstEnter = !Game().IsEnteredCity(cityId);
    if (firstEnter) Game().EnterCity(cityId);
    TouchManager::Instance().UnAbleUse();
    _mapCanvasCtrl->Hide();
    _cityCtrl->Show(cityId, firstEnter);
}

// Takes back what EnterCity did: no current city, the HUD shown and touch on the map enabled
// again.
void Map::LeaveCity() {
    _cityCtrl->Leave();
    Game().SetCityId(0);
    _mapCanvasCtrl->ShowMainMap();
    TouchManager::Instance().AbleUse();
}

// Unlike Hide, this leaves the node active and only moves it away, so SwitchShow can bring the map
// back by resetting its position.
void Map::SwitchHide() {
    GetNode().position = awayPosition;
    _cityCtrl->Hide();
    _mapCanvasCtrl->Hide();
    _tansuoCanvasCtrl->Hide();
    // With following left on, LateUpdate would overwrite the centred camera: a hero at x = 5 would
    // count as standing at -9995, and the camera would be held at the map's left limit.
    cameraMoveFlowPlayer = false;
    Game().Camera().GetNode().position = {0, 0};
    Events().Emit(EventText::SaveIsBusy);
    TouchManager::Instance().UnAbleUse();
}

// The map returns behind the city screen. Touch and the HUD are left as they are, and it is
// LeaveCity that turns them on.
void Map::SwitchShow() {
    GetNode().position = {0, 0};
    cameraMoveFlowPlayer = true;
    _cityCtrl->AllWindowHide();
    // Naming the base class shows the screen again without the city id and first-visit flag that
    // EnterCity passes.
    _cityCtrl->UICtrl::Show();
    _tansuoCanvasCtrl->Hide();
    // These two canvases are opened on demand and may not exist yet.
    if (_guajiCanvasCtrl) _guajiCanvasCtrl->Hide();
    if (_muzhuangCanvasCtrl) _muzhuangCanvasCtrl->Hide();
    Events().Emit(EventText::SaveNotBusy);
}

// Pairs plates and markers by index, in the order in which LoadMap made them, and stops at the end
// of the shorter list.
void Map::PlaceCityNames() const {
    const Camera& camera = Game().Camera();
    for (std::size_t i = 0; i < _cityNames.size() && i < _build->Children().size(); ++i) {
        const Node& marker = *_build->Children()[i];
        _cityNames[i]->SetWorldPosition(camera.WorldToScreen(marker.WorldPosition()));
    }
}

void Map::LateUpdate() {
    if (_mapCanvasCtrl->GetNode().IsActive()) PlaceCityNames();
    if (!cameraMoveFlowPlayer || !_player) return;
    const Vec2 half{_mapWidth * 0.5f, _mapHeight * 0.5f};
    const Vec2 offset{_cameraOffsetX, _cameraOffsetY};
    const Vec2 hero = PlayerNode().WorldPosition();
    Vec2 camera;
    for (const int axis : {0, 1}) {
        // The camera follows the hero but keeps `offset` away from the map's edges. With a width
        // of 40 and an offset of 9 the limits are -11 and 11: a hero at 3 gives 3, one at 15 gives
        // 11, and one at -18 gives -11. The sums take the map's centre to be the world's origin,
        // where SwitchShow puts it back.
        if (hero[axis] < offset[axis] - half[axis]) {
            camera[axis] = offset[axis] - half[axis];
        } else if (hero[axis] > half[axis] - offset[axis]) {
            camera[axis] = half[axis] - offset[axis];
        } else {
            camera[axis] = hero[axis];
        }
    }
    Game().Camera().GetNode().position = camera;
}

}  // namespace kelvarin
