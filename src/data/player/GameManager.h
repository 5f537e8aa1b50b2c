#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/EnumSprites.h"
#include "data/cities/BattleData.h"
#include "data/player/PlayerState.h"
#include "data/player/Resource.h"
#include "data/roles/CombatTypes.h"
#include "data/roles/Role.h"
#include "engine/core/Lists.h"
#include "engine/world/Camera.h"
#include "framework/SceneSingleton.h"

namespace kelvarin {

class Battle;

enum class CityPanelType { 资源, 城镇采集, 总采集 };

/// What one attempt at the forge's anvil came to.
enum class AnvilOutcome {
    /// Nothing was spent: the stone, the iron ore or the room for it is missing.
    拒绝,
    成功,
    失败,
    /// A failed strengthening that cost a level.
    降级,
};

/// What one try at the anvil came to, and why, when it was refused.
struct AnvilAttempt {
    AnvilOutcome outcome = AnvilOutcome::拒绝;
    /// Why it was refused.
    std::string refused;
};

/// The one owner of the player's state, with the rules that change it. Screens read its fields as they please.
class GameManager : public SceneSingleton<GameManager>, public PlayerResources, public PlayerState {
public:
    /// Null until a game is begun or loaded. Dialogs and fighting units share the heroes, and may outlast a dismissal.
    std::shared_ptr<PlayerRole> player;
    /// The recruited heroes.
    std::vector<std::shared_ptr<Role>> roles;
    /// Seconds played. As a float it would run at double pace after three days, and stand still after six.
    double playerTime = 0;

    // None of these is saved.
    bool isPlaying = false;
    bool hideBattleBlood = false;
    bool hideBattleSpecial = false;
    /// The screen-off view hides the damage numbers with this, and leaves the player's `showDamage` as it is.
    bool hideBattleDamage = false;
    CityPanelType cityPanelType{};
    int leaveTime = 0;
    EnumSprites<BattleEnvType> battleEnvSprites{""};

    // Starting

    void Init(kelvarin::Camera& camera);
    void LoadBattleEnvSprites() { battleEnvSprites = EnumSprites<BattleEnvType>("Textures/BattleBackground"); }
    /// Readies the state of a process that has loaded no save for a new game.
    void ClearGameData();
    void SetPlayer(PlayerRole role) { player = std::make_shared<PlayerRole>(std::move(role)); }
    /// From now on the autosave may run.
    void Playing() { isPlaying = true; }

    // The scene

    kelvarin::Camera& Camera() const { return *_camera; }
    /// Half the view's width and height, in world units.
    float CameraOffsetX() const { return _camera->HalfExtent().x; }
    float CameraOffsetY() const { return _camera->orthographicSize; }
    /// Design pixels to a world unit.
    float CameraPixelPer() const;
    kelvarin::Battle* Battle() const { return _battle.Get(); }
    void SetBattle(Ref<kelvarin::Battle> battle) { _battle = battle; }
    const std::string& MapName() const { return _mapName; }
    void SetMapName(std::string name) { _mapName = std::move(name); }
    /// 0 on the open map.
    int CityId() const { return _cityId; }
    void SetCityId(int id) { _cityId = id; }
    void SwitchCityPanel();

    // Time and the account

    int PlayTime() const;
    /// The server's Unix time when it was last asked; 0 until then.
    int Time() const { return _time; }
    void SetTime(int time) { _time = time; }
    /// Whether rewards come without their video.
    bool IsVip() const { return _isVip; }
    void ToVip(bool value) { _isVip = value; }
    /// Keeps who is signed in and logs in at the game server, in the background. Without both ids the player is told,
    /// and nothing is sent.
    void UserInfoInit(std::string openId, std::string unionId, std::string name);
    /// Posts the login; the reply comes to `LoadUser` in a later frame.
    void LoadUserInfo() const;
    /// Learns the no-ad status and the server's time from the login's reply. A refusal shows the server's message; a
    /// failure or a reply that does not read changes nothing and is logged.
    void LoadUser(const std::optional<std::string>& err, const std::optional<std::string>& body);
    /// Asks the game server for its time; the reply comes to `LoadTime` in a later frame. The gifts and the shop ask
    /// each time they open, so that a game left running past midnight in China has the new day's counts.
    void AskServerTime() const;
    /// Keeps the server's time and renews the daily counts when it falls on a later day. A failure, or a reply that
    /// is no time, changes nothing and is logged.
    void LoadTime(const std::optional<std::string>& err, const std::optional<std::string>& body);

    // Resources. An unknown type changes nothing.

    int Resource(ResourceType type) const;
    /// The amount stays between 0 and `resourceMax`.
    void AddResource(ResourceType type, int value);
    void SetResource(ResourceType type, int value);
    void AddResourcePre(ResourceType type, int value);
    /// Nothing keeps this from going below 0: whoever spends has checked first.
    void AddHunshi(int value);
    void GetResource(const ResourceConsume& gain);
    void ConsumeResource(const ResourceConsume& cost);
    /// What to tell the player about the first thing that is short; empty when the price can be paid.
    std::string ConsumeResourVerify(const ResourceConsume& cost) const;
    void AddRendkou(int value);
    std::string JinqianText() const;
    std::string MucaiText() const;
    std::string LiangshiText() const;
    std::string TiekuangText() const;
    std::string HunshiText() const;

    // What the windows do. Each returns what to tell the player when it cannot be done, and empty when it was.

    /// Pays for an open building and puts it up; the shop's building stocks the shop at once.
    std::string Build(int buildItemId);
    /// Pays for one recruit, if the population has room; a hero joins only once.
    std::string Recruit(int roleId);
    /// What each of `Role::slots` takes.
    static constexpr std::array slotTypes{ItemType::武器, ItemType::防具, ItemType::鞋子,
                                          ItemType::饰品, ItemType::饰品, ItemType::饰品};
    /// Whether a hero may wear the item: a piece made for one role fits that role alone, and the hero's own pieces fit
    /// him in any class.
    static bool Fits(const Role& role, int itemId);
    /// Puts a piece of the inventory on a hero, in one of `Role::slots`; what was there goes back to the inventory.
    std::string Wear(Role& role, std::size_t slot, int equipId);
    /// Sells an unlocked piece or stack of the inventory, whole, for its price in money.
    std::string SellEquip(int equipId);
    std::string SellItem(int itemId);
    /// Buys the shop's good at that place for soul stones.
    std::string BuyShopItem(std::size_t index);
    /// Buys that much of a resource at the market, one money for one.
    std::string BuyResource(ResourceType type, int amount);
    /// Spends a certificate of the hero's race on its class.
    std::string UseCertificate(int itemId);
    /// One attempt to strengthen a piece, worn or not, by a level: it takes a stone of the piece's quality and iron
    /// ore. A failure costs a level seven times in ten, unless `useQianghua` has a charm given up for the attempt.
    AnvilAttempt Strengthen(int equipId);
    /// One attempt to punch one more socket into a piece, for the same kind of price.
    AnvilAttempt Punch(int equipId);
    /// Sets a gem of the inventory into an empty socket of a piece, for soul stones by the gem's quality, and returns
    /// what it rolled.
    std::optional<Passive> Inlay(int equipId, int itemId, std::size_t socket, std::string& refused);
    /// What a rebirth into that race lacks; empty when it can be paid.
    std::string ConvertShortage(RaceType raceType) const;
    /// Pays for a rebirth and makes the hero the race's class.
    std::string Convert(RaceType raceType);

    // The roster

    /// The hero, then the recruited heroes.
    std::vector<Role*> AllHeroes() const;
    bool HasRole(int roleId) const { return GetRole(roleId) != nullptr; }
    std::shared_ptr<Role> GetRole(int roleId) const;
    /// The state's own record of the hero or a recruited hero that the caller knows by reference; null for any other.
    std::shared_ptr<Role> Share(const Role& role) const;
    /// A hero joins.
    void AddRole(std::shared_ptr<Role> role);
    /// A troop joins.
    void AddRole(int roleId) { roleIds.push_back(roleId); }
    void RemoveRole(int roleId) { RemoveFirst(roles, roleId, &Role::roleId); }
    void RemoveRoleId(int roleId) { RemoveFirst(roleIds, roleId); }
    std::vector<std::shared_ptr<Role>> RoleDies() const;
    void RebornRole(Role& role) const { role.isDie = false; }
    /// The population in use. The hero and those who rest take none; the dead do.
    int GetExistingRenkou() const;
    std::vector<Army> GetHeros() const;
    std::vector<Army> GetAbleBattleArmy() const { return CountTroops(roleIds, RoleType::部队, GetHeros()); }
    std::vector<Army> GetAllArmies() const { return CountTroops(roleIds, RoleType::部队与后勤, GetHeros()); }
    /// Whether anyone at all may go into this fight.
    bool HasBattleRole(BattleType battleType, int battleItemId) const;

    // Levels and points: of the hero's classes ("Player"), and of everyone else ("Army")

    int GetPlayerLevel() const { return GetPlayerLevel(player->roleId); }
    int GetPlayerLevel(int roleId) const { return ValueOr(playerLevels, roleId, 1); }
    int GetArmyLevel(int roleId) const { return ValueOr(armyLevels, roleId, 1); }
    void SetPlayerLevel(int level) { SetPlayerLevel(player->roleId, level); }
    void SetPlayerLevel(int roleId, int level) { playerLevels[roleId] = level; }
    void SetArmyLevel(int roleId, int level) { armyLevels[roleId] = level; }
    float GetPlayerExperience(int roleId) const { return ValueOr(playerExperiences, roleId); }
    float GetAmryExperience(int roleId) const { return ValueOr(armyExperiences, roleId); }
    float RoleExperience(int roleId) const { return GetAmryExperience(roleId); }
    // True when it brought a level. One call never brings two.
    bool AddPlayerExperience(int roleId, float exp);
    bool AddArmyExperience(int roleId, float exp);

    kelvarin::PlayerAttr PlayerAttr() const { return PlayerAttr(player->roleId); }
    kelvarin::PlayerAttr PlayerAttr(int roleId) const { return ValueOr(playerAttrs, roleId); }
    /// Makes the entry if there is none.
    kelvarin::PlayerAttr& ArmyAttr(int roleId) { return armyAttrs[roleId]; }
    int PlayerPoint() const { return PlayerAttr().point; }
    int PlayerPoint(int roleId) const { return PlayerAttr(roleId).point; }
    int ArmyPoint(int roleId) const { return ValueOr(armyAttrs, roleId).point; }
    /// Only a class that the hero has held gets them.
    void AddPlayerPoint(int roleId, int point);
    void AddArmyPoint(int roleId, int point) { Increase(ArmyAttr(roleId).point, point); }
    void SetPlayerAttr(const kelvarin::PlayerAttr& attr) { playerAttrs[player->roleId] = attr; }
    /// Gives back all the points that its level has earned.
    void ResetPlayerAttr(const Role& role);
    /// 勇者 grown by the points spent in that class: what every later class starts from.
    RoleAttr YongzhePlayerAttr() const;

    // The hero's skills and class

    int MaxSkill() const;
    /// Equips one, if there is room.
    void AddSkill(int skillId);
    void RemoveSkill(int skillId) { RemoveFirst(player->skills, skillId); }
    void ClearSkill() { player->skills.clear(); }
    /// Teaches one.
    void AddAllSkill(int skillId);
    void LearnAllSkill();
    void Transfer(int roleId);

    // The inventory. It limits the number of entries, not the size of a stack.

    int MaxItemCount() const;
    void AddItemCount(int value) { Increase(itemCount, value); }
    int HasEmptyBeibaoItemCount() const { return MaxItemCount() - static_cast<int>(items.size()); }
    bool HasEmptyBeibaoItem() const { return HasEmptyBeibaoItemCount() > 0; }
    /// With `hasDialog`, a full inventory says that it cannot take this item.
    bool HasEmptyBeibaoItem(int itemId, bool hasDialog) const;
    /// The same for a piece, which a full inventory destroys.
    bool HasEmptyBeibaoEquip(int equipId, bool hasDialog) const;
    /// Whether there is a free entry, or a stack to join.
    bool HasItemKongjian(int itemId) const { return HasEmptyBeibaoItem() || HasItem(itemId); }

    /// Anything but equipment. False when nothing was added.
    bool AddItem(int itemId, int count);
    bool AddItem(const ItemCollection& entry);
    /// A piece that finds no room is destroyed, and the player is told.
    bool AddEquipItem(int equipId);

    // Null when there is none. The pointer is good until the inventory changes.
    ItemCollection* GetItemConllection(int itemId) { return FindBy(items, &ItemCollection::itemId, itemId); }
    ItemCollection* GetEquipConllection(int equipId);
    int ItemCount(int itemId) const;
    bool HasItem(int itemId) const { return FindBy(items, &ItemCollection::itemId, itemId) != nullptr; }
    bool HasEquipItem(int equipId) { return GetEquipConllection(equipId) != nullptr; }

    void RemoveItem(int itemId, int count);
    /// `entry` may be a copy of the inventory's own.
    void RemoveItemCollection(ItemCollection entry, int count);
    /// Takes a piece out to be worn.
    void RemoveEquip(int equipId);
    // These throw away for good, unless the entry is locked.
    void DeleteItem(int itemId);
    void DeleteEquip(int equipId);

    /// Of a piece in the inventory.
    bool EquipIsLock(int equipId);
    /// Of a piece that is worn.
    bool EquippedIsLock(int equipId) const { return equipId > 0 && Contains(lockEquipIds, equipId); }
    void AddEquipLockIds(int equipId) { lockEquipIds.push_back(equipId); }
    void RemoveEquipLockIds(int equipId) { RemoveFirst(lockEquipIds, equipId); }
    int RoleHasLockEquipCount(const Role& role) const;

    const std::vector<ItemCollection>& GetItemList() const { return items; }
    std::vector<ItemCollection> GetItemList(ItemType type) const;
    /// Unlocked copies of the entries of these types, less the counts in `ignore`.
    std::vector<ItemCollection> GetItemList(const std::vector<ItemType>& types,
                                            std::span<const ItemCollection> ignore) const;
    /// `withBody` puts what the heroes wear in front.
    std::vector<ItemCollection> GetEquipList(bool withBody) const;
    std::vector<ItemCollection> GetBaoshiList() const;
    std::vector<ItemCollection> GetXiangqianBaoshiList() const { return GetItemList(ItemType::宝石); }
    std::vector<ItemCollection> GetTransferList() const { return GetItemList(ItemType::转职证); }
    std::vector<ItemCollection> GetCailiaoList() const { return GetItemList(ItemType::材料); }
    /// The certificates of the hero's present race.
    std::vector<ItemCollection> TransferItems() const;

    // Progress

    /// Puts a building to work, and on record.
    void AddBuilt(int buildItemId);
    bool IsBuilt(int buildItemId) const { return Contains(builts, buildItemId); }
    ById<int> BuiltFunctionValue() const { return {}; }
    void TansuoSuccess(int tansuoId) { AddOnce(tansuoeds, tansuoId); }
    bool IsTansuoed(int tansuoId) const { return Contains(tansuoeds, tansuoId); }
    void ChallengeSuccess(int challengeId) { AddOnce(challengeds, challengeId); }
    bool IsChallenged(int challengeId) const { return Contains(challengeds, challengeId); }
    void EnterCity(int cityId) { AddOnce(enteredCity, cityId); }
    bool IsEnteredCity(int cityId) const { return Contains(enteredCity, cityId); }
    void InitControls() { controls.insert(controls.end(), ControlFlags::count, false); }
    bool ControlValue(int index) const;
    void SetControlValue(int index, bool value);
    void SetAchieve(int achieveId, bool value) { achieves[achieveId] = value; }
    void SetAutoZhaomu(bool value) { autoZhaomu = value; }
    /// Plays on the clocks that run with the game: the time played, with its hourly achievement, and the shop's
    /// countdown. Gathering keeps a clock of its own.
    void PassTime(float seconds);
    /// A win of a challenge, or of an exploration's last stage, goes on record and counts.
    void ChallengeWon(int challengeId);
    void TansuoWon(int tansuoId);

    /// The day of a Unix time in UTC+8, as 20260131.
    static int TimeToDateInt(int time);
    /// Renews the daily counts when this server time lies on a later day than the last renewal.
    void ResetReward(int time);

    // The shop

    const std::vector<ShopItem>& GetShopList() const { return shopItems; }
    void RefreshShopItems();
    /// A new stock, and the countdown to the next begins.
    void RestockShop();
    /// The weights of the qualities on offer.
    ByLevel<int> GetShopLevelRate() const;
    /// A roll of 1 to 100 gives a material up to the first, a gem up to the second, equipment up to the third, and
    /// above that a certificate.
    std::array<int, 4> GetShopRate() const;
    void AddShopLevel(int value) { Increase(shopLevel, value); }
    void AddShopItemCount(int value) { Increase(shopItemCount, value); }
    const ShopOnSale* GetShopOnSale(int /*cityId*/) const { return nullptr; }

private:
    void RenewDailyCounts();

    kelvarin::Camera* _camera = nullptr;
    Ref<kelvarin::Battle> _battle;
    std::string _mapName;
    int _cityId = 0;
    int _time = 0;
    bool _isVip = false;
    std::string _openId;
    std::string _unionId;
    std::string _name;
};

inline GameManager& Game() {
    return GameManager::Instance();
}

namespace GameUtils {

/// Whether a Unix time lies on the server's present day.
bool IsToday(int time);

/// A whole number that the game server sent, such as a version code or a time. Anything else (nothing, words, a number
/// out of range) gives nothing, and a warning that names `what` goes to the log.
std::optional<int> ServerNumber(std::string_view text, std::string_view what);
/// The same for the server's time in Unix seconds, which is never 0 or less.
std::optional<int> ServerTime(std::string_view text);

}  // namespace GameUtils

}  // namespace kelvarin
