#pragma once

#include <deque>
#include <map>

#include "data/player/Resource.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"
#include "widgets/CityResourceItemPrompt.h"

namespace kelvarin {

class BuildWindow;
class ChallengeWindow;
class ConvertWindow;
class DuanzaoWindow;
class MarketWindow;
class RebornWindow;
class ShopWindow;
class TansuoWindow;
class TransferWindow;
class ZaizhanWindow;
class ZhaomuWindow;

/// One line of the city log. The newest slides in at the top and pushes the others down.
class LogItem : public Component {
public:
    void Awake() override;
    void Init(std::string_view text);
    /// Starts a slide down from where the line stands, by the height of the line that comes in above.
    void AddTop(float height);
    float Height() const { return _height; }
    void Update() override;

private:
    Text* _text = nullptr;
    float _defaultWidth = 960;
    float _defaultHeight = 48;
    float _height = 48;
    float _currentTop = 0;
    float _targetTop = 0;
    bool _move = false;
    float _moveTime = 0;
    float _showTime = 0.5f;
};

/// What the player sees while the hero stands in a city: its name, the resources, a log of what happened, the city's
/// buttons, which depend on the city and on the player's progress, and the windows they open.
class CityCtrl : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    /// Enters a city. `firstEnter` says whether it is the first visit.
    void Show(int cityId, bool firstEnter);
    void Leave();
    /// Hides the windows that a return from a battle closes.
    void AllWindowHide();
    void Update() override;
    /// A slide that the screen's hiding cut short ends there.
    void OnDisable() override { _showing = false; }

    void ChallengeClick();
    void TansuoClick();
    void ZaizhanClick();
    /// Lines sent while the screen is hidden are dropped.
    void AddLog(std::string_view log);
    void Clear() { _logQueue.clear(); }

    int CityId() const { return _cityId; }

private:
    void RefreshCityBtn();
    void RefreshResources();
    void ShowLog();
    Routine Showing();
    void ShowCaiji(const ResourceConsume& gathered);
    void CaijiFail();
    void ShowAchieveRed() { _achieveIcon->SetActive(true); }
    void HideAchieveRed() { _achieveIcon->SetActive(false); }
    void BindButtons();
    static void LeaveCity();
    Node& Entry(std::string_view name) const;

    int _cityId = 0;
    Text* _title = nullptr;
    Image* _bgImage = nullptr;
    float _bgImageAnimationTime = 0;
    Node* _logContent = nullptr;
    Text* _time = nullptr;
    Text* _resourceTitle = nullptr;
    Text* _hunshi = nullptr;
    Text* _jinqian = nullptr;
    Text* _mucai = nullptr;
    Text* _liangshi = nullptr;
    Text* _tiekuang = nullptr;
    Text* _renkou = nullptr;
    Node* _jianzaoBtn = nullptr;
    Node* _zhaomuBtn = nullptr;
    Node* _tansuoBtn = nullptr;
    Node* _shangdianBtn = nullptr;
    Node* _marketBtn = nullptr;
    Node* _fuhuoBtn = nullptr;
    Node* _convertBtn = nullptr;
    Node* _transferBtn = nullptr;
    Node* _challageBtn = nullptr;
    Node* _duanzaoBtn = nullptr;
    Node* _chuansongBtn = nullptr;
    Node* _zaizhanBtn = nullptr;
    Node* _achieveIcon = nullptr;
    std::deque<LogItem*> _logList;
    std::deque<LogItem*> _logPools;
    std::deque<std::string> _logQueue;
    const Template* _logPrefab = nullptr;
    float _showTime = 0.5f;
    bool _showing = false;
    std::map<ResourceType, CityResourceItemPrompt*> resourceItemPrompts;
    BuildWindow* _buildWindow = nullptr;
    ZhaomuWindow* _zhaomuWindow = nullptr;
    TansuoWindow* _tansuoWindow = nullptr;
    ShopWindow* _shopWindow = nullptr;
    MarketWindow* _marketWindow = nullptr;
    RebornWindow* _rebornWindow = nullptr;
    ConvertWindow* _convertWindow = nullptr;
    TransferWindow* _transferWindow = nullptr;
    ChallengeWindow* _challengeWindow = nullptr;
    DuanzaoWindow* _duanzaoWindow = nullptr;
    ZaizhanWindow* _zaizhanWindow = nullptr;
};

}  // namespace kelvarin
