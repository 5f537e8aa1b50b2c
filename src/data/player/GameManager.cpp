/*
 * Holds the player's resources and the rules for changing them. A `ResourceType` is turned into a
 * field through tables of member pointers, and gains and costs both pass through `AddResource`,
 * which keeps the amount in range and reports it to the achievements. Soul stones are not a
 * `ResourceType` and are handled beside the others. A cost is not checked when it is taken, so
 * callers ask `ConsumeResourVerify` first.
 */
#include "data/player/GameManager.h"

#include "data/items/ItemManager.h"
#include "data/rewards/AchieveManager.h"
#include "engine/Screen.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// By `ResourceType`.
constexpr std::array amounts{&PlayerResources::jinqian, &PlayerResources::mucai, &PlayerResources::tiekuang,
                             &PlayerResources::liangshi};
// Both tables are indexed by the number of the type, so their order has to match the enum and each
// other.
constexpr std::array rates{&PlayerState::jinqianPre, &PlayerState::mucaiPre, &PlayerState::tiekuangPre,
                           &PlayerState::liangshiPre};

}  // namespace

void GameManager::Init(kelvarin::Camera& camera) {
    // Just the address is kept, so the camera has to outlive its use here, and `CameraPixelPer`
    // needs this call first.
    _camera = &camera;
    isPlaying = false;
    LoadBattleEnvSprites();
}

void GameManager::ClearGameData() {
    const auto clear = [](auto&... collections) { (collections.clear(), ...); };
    clear(roles, roleIds, items, shopOnSales);
    clear(builts, tansuoeds, challengeds, enteredCity, controls, achieves);
    clear(playerLevels, playerExperiences, playerAttrs, armyLevels, armyExperiences, armyAttrs);
    RenewDailyCounts();
    playerTime = 0;
    Items().ClearData();
}

float GameManager::CameraPixelPer() const {
    // The orthographic size is half the visible height: a screen 1080 high with size 5 gives 108
    // pixels per unit.
    return Screen::Get().Size().y * 0.5f / _camera->orthographicSize;
}

void GameManager::SwitchCityPanel() {
    // The step by number needs the panel types to be declared in sequence, with 资源 first and 总采集
    // last.
    cityPanelType = cityPanelType == CityPanelType::总采集 ? CityPanelType::资源
                                                           : CityPanelType{static_cast<int>(cityPanelType) + 1};
}

int GameManager::PlayTime() const {
    return Saturate(static_cast<std::int64_t>(playerTime));
}

int GameManager::Resource(ResourceType type) const {
    return IsKnown(type) ? this->*amounts[Index(type)] : 0;
}

void GameManager::AddResource(ResourceType type, int value) {
    if (!IsKnown(type)) return;
    // A cost larger than the stock leaves 0 and raises no error.
    SetResource(type, std::clamp(Sum(Resource(type), value), 0, resourceMax));
    Achieves().Detection(AchieveType::资源, type);
}

void GameManager::SetResource(ResourceType type, int value) {
    // Stores the value as given, without the limits or the achievement check of `AddResource`.
    if (IsKnown(type)) this->*amounts[Index(type)] = value;
}

void GameManager::AddResourcePre(ResourceType type, int value) {
    if (IsKnown(type)) Increase(this->*rates[Index(type)], value);
}

void GameManager::AddHunshi(int value) {
    // Only the upper end is limited here, so a caller that passes a cost checks the stock
    // beforehand, as `CombineThree` does.
    hunshi = std::min(Sum(hunshi, value), resourceMax);
}

void GameManager::GetResource(const ResourceConsume& gain) {
    for (const ResourceType type : ResourceConsume::types) AddResource(type, gain.Of(type));
    AddHunshi(gain.hunshi);
}

void GameManager::ConsumeResource(const ResourceConsume& cost) {
    for (const ResourceType type : ResourceConsume::types) AddResource(type, Product(-1, cost.Of(type)));
    AddHunshi(Product(-1, cost.hunshi));
}

std::string GameManager::ConsumeResourVerify(const ResourceConsume& cost) const {
    // The first resource that falls short is the one named, and an empty text means that the cost
    // can be paid.
    for (const ResourceType type : ResourceConsume::types)
        if (Resource(type) < cost.Of(type)) return fmt::format("{}不足", Name(type));
    return hunshi < cost.hunshi ? fmt::format("{}不足", Param::Hunshi) : "";
}

void GameManager::AddRendkou(int value) {
    renkou = std::min(Sum(renkou, value), Param::maxPopulation);
}

std::string GameManager::JinqianText() const {
    return GameUtils::FormatValue(jinqian);
}

std::string GameManager::MucaiText() const {
    return GameUtils::FormatValue(mucai);
}

std::string GameManager::LiangshiText() const {
    return GameUtils::FormatValue(liangshi);
}

std::string GameManager::TiekuangText() const {
    return GameUtils::FormatValue(tiekuang);
}

std::string GameManager::HunshiText() const {
    return GameUtils::FormatValue(hunshi);
}

bool GameUtils::IsToday(int time) {
    // Calendar days are compared, so two times a minute apart across midnight count as different
    // days.
    return YmdString(time) == YmdString(Game().Time());
}

}  // namespace kelvarin
