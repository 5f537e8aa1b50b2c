#pragma once

#include "engine/templates/Template.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {

class CityCtrl;
class GuajiCanvasCtrl;
class MapCanvasCtrl;
class MuzhuangCanvasCtrl;
class Player;
class TansuoCanvasCtrl;

/// The world map that the hero walks between cities, one world at a time, with the screens that belong to it: the
/// city screen, the map's HUD and the canvases of exploring, idling and the training dummy. A battle or one of those
/// canvases moves the whole map out of sight, and autosave waits until it is back.
class Map : public Component {
public:
    bool cameraMoveFlowPlayer = true;

    void Init();
    void LoadGuajiCanvas();
    void LoadMuzhuangCanvas();
    void Show();
    void Hide();

    /// Builds a world; without `isImmediate` a fade covers the change. The hero stands at its default point.
    void LoadMap(const std::string& mapName, bool isImmediate);
    /// Places the hero of a loaded game, and from then on the game is being played.
    void LoadPlayer(Vec2 pos);
    /// A new figure for the hero's present class, where the old one stood.
    void RefreshPlayerModel();
    void PlayerToCity(int cityId);
    /// On the present map; its default point when the city is not on it.
    Vec2 GetCityPosition(int cityId) const;

    void SwitchHide();
    void SwitchShow();

    void LateUpdate() override;

    kelvarin::CityCtrl& CityCtrl() const { return *_cityCtrl; }
    kelvarin::MapCanvasCtrl& MapCanvasCtrl() const { return *_mapCanvasCtrl; }
    kelvarin::TansuoCanvasCtrl& TansuoCanvasCtrl() const { return *_tansuoCanvasCtrl; }
    kelvarin::GuajiCanvasCtrl& GuajiCanvasCtrl() const { return *_guajiCanvasCtrl; }
    kelvarin::MuzhuangCanvasCtrl& MuzhuangCanvasCtrl() const { return *_muzhuangCanvasCtrl; }
    Node& PlayerNode() const;

private:
    void EnterCity(int cityId);
    void LeaveCity();
    /// Keeps each city's name plate on the HUD under its marker.
    void PlaceCityNames() const;
    void MakePlayer(const Template& model, Vec2 position);

    Player* _player = nullptr;
    SpriteRenderer* _background = nullptr;
    Node* _wall = nullptr;
    Node* _build = nullptr;
    float _mapWidth = 0;
    float _mapHeight = 0;
    const Template* _wallPrefab = nullptr;
    const Template* _cityPrefab = nullptr;
    const Template* _cityNamePrefab = nullptr;
    /// The name plates, in the order of the markers.
    std::vector<Node*> _cityNames;
    float _cameraOffsetX = 0;
    float _cameraOffsetY = 0;
    kelvarin::CityCtrl* _cityCtrl = nullptr;
    kelvarin::MapCanvasCtrl* _mapCanvasCtrl = nullptr;
    kelvarin::TansuoCanvasCtrl* _tansuoCanvasCtrl = nullptr;
    kelvarin::GuajiCanvasCtrl* _guajiCanvasCtrl = nullptr;
    kelvarin::MuzhuangCanvasCtrl* _muzhuangCanvasCtrl = nullptr;
};

}  // namespace kelvarin
