#pragma once

#include <optional>
#include <string>

#include "battle/BattleResult.h"
#include "data/cities/BattleData.h"
#include "engine/scene/Component.h"

namespace kelvarin {

class Battle;
class Map;

/// The root of the main scene. It builds the map and the battlefield, loads the saved game or begins a new one, and
/// routes every battle, journey and pause of saving that the rest of the game asks for on the event bus. It is also
/// the one place where the end of a battle becomes progress. It saves every 3 s while the hero is on the map, and
/// renews the backup every minute. It pays for time away, measured by the server's clock: once when a save is loaded,
/// and each time the game comes back from the background.
class Main : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    kelvarin::Map& Map() const { return *_map; }

private:
    void CreateMap();
    void CreateBattleScene();
    void LoadPlayer();
    void NewGame();
    void RefreshSkills();
    static void ReplaceSkill(int skill1, int skill2);

    // The routes
    void BattleBegin(const BattleData& battleData);
    void BattleEnd(BattleResultType result);
    void Tansuo(int tansuoId);
    void GuajiTansuo(int tansuoId);
    void Muzhuang();
    void TansuoReturn();
    void RefreshPlayerModel();
    void Transmit(std::string_view mapName);
    void ReturnYingdi();
    void SaveIsBusy() { _saveIsBusy = true; }
    void SaveNotBusy() { _saveIsBusy = false; }
    void IntoCity(int cityId);

    void BattleWin();
    void BattleLose();
    /// The map, back in the city that the battle was started from.
    void MapShown();

    /// Whether autosave may write now.
    bool MaySave() const;
    Routine AutoSave();
    Routine AutoCopyData();

    // Time away (MainOffline.cpp)

    using Reply = std::optional<std::string>;
    /// What the buildings earned while the saved game lay unplayed.
    void OfflineResource(int saveTime);
    void GetTime(const Reply& err, const Reply& body);
    void AppPause(const Reply& err, const Reply& body);
    void AppStart(const Reply& err, const Reply& body);
    /// Offers what the buildings gathered in that many seconds, counting at most `Param::offlineHour` hours of them
    /// together with those of an offer that still waits.
    void ShowOffLineReward(int seconds);
    /// Asks the server for its time; the reply goes to `handler` if this scene is still there.
    void AskTime(void (Main::*handler)(const Reply&, const Reply&));

    kelvarin::Map* _map = nullptr;
    Battle* _battle = nullptr;
    bool _saveIsBusy = false;
    /// The server's time at the last pause; 0 when none is known.
    int _pasueTime = 0;
    /// The loaded save's leave time.
    int _leaveTime = 0;
};

}  // namespace kelvarin
