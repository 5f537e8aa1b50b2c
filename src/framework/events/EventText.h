#pragma once

#include <string_view>

/// The names of all events on the bus. A comment gives the payload; a component travels as a pointer.

namespace kelvarin::EventText {

inline constexpr std::string_view ReleaseSkill = "ReleaseSkill";
inline constexpr std::string_view CreateGrave = "CreateGrave";  // the dead BattleRole
inline constexpr std::string_view HideGrave = "HideGrave";      // the revived BattleRole
inline constexpr std::string_view CityLog = "CityLog";          // string_view, the log line
inline constexpr std::string_view CityExit = "CityExit";
inline constexpr std::string_view RefreshPlayerModel = "RefreshPlayerModel";
inline constexpr std::string_view SaveIsBusy = "SaveIsBusy";
inline constexpr std::string_view SaveNotBusy = "SaveNotBusy";
inline constexpr std::string_view LoadCloudSave = "LoadCloudSave";  // the loaded Save, or null
inline constexpr std::string_view EnterCity = "EnterCity";          // int, city id
inline constexpr std::string_view Build = "Build";                  // int, building id
inline constexpr std::string_view RefreshCityBtn = "RefreshCityBtn";
inline constexpr std::string_view FenpeiWindow = "FenpeiWindow";  // int, building id
inline constexpr std::string_view Fenpei = "Fenpei";              // int, role id
inline constexpr std::string_view FenpeiCancel = "FenpeiCancel";  // int, role id
inline constexpr std::string_view LeaveCity = "LeaveCity";
inline constexpr std::string_view Transmit = "Transmit";  // string_view, map name
inline constexpr std::string_view ReturnYingdi = "ReturnYingdi";
inline constexpr std::string_view RefreshZhaomuBudui = "RefreshZhaomuBudui";  // int, role id
inline constexpr std::string_view AchieveRedShow = "AchieveRedShow";          // int, achievement id
inline constexpr std::string_view AchieveRedHide = "AchieveRedHide";
inline constexpr std::string_view BaoshiZaichu = "BaoshiZaichu";
inline constexpr std::string_view ShowTansuoInfo = "ShowTansuoInfo";  // int, exploration id
inline constexpr std::string_view ZaizhanClick = "ZaizhanClick";      // int, challenge id
inline constexpr std::string_view DuihuanClick = "DuihuanClick";      // int, exchange id
inline constexpr std::string_view Muzhuang = "Muzhuang";
inline constexpr std::string_view Chuangsong = "Chuangsong";        // int, city id
inline constexpr std::string_view CaijiResource = "CaijiResource";  // ResourceConsume, the amounts just gathered
inline constexpr std::string_view CaijiResourceFail = "CaijiResourceFail";
inline constexpr std::string_view SwitchEquip = "SwitchEquip";  // int, equip id
inline constexpr std::string_view ChangeEquip = "ChangeEquip";  // int, equipment slot 0 to 5
inline constexpr std::string_view RemoveEquip = "RemoveEquip";  // int, equipment slot
inline constexpr std::string_view RefreshBeibao = "DeleteItem";
inline constexpr std::string_view Tansuo = "Tansuo";  // int, exploration id
inline constexpr std::string_view TansuoReturn = "TansuoReturn";
inline constexpr std::string_view GuajiTansuo = "GuajiTansuo";                  // int, exploration id
inline constexpr std::string_view GuajiTansuoContinue = "GuajiTansuoContinue";  // int, battle item id
inline constexpr std::string_view ShopItemClick = "ShopItemClick";              // the sending GoodsItem
inline constexpr std::string_view RefreshReborn = "RefreshReborn";
inline constexpr std::string_view TrainShow = "TrainShow";  // int, role id
inline constexpr std::string_view TrainRefresh = "TrainRefresh";
inline constexpr std::string_view RefreshRoleInfo = "RefreshRoleInfo";
inline constexpr std::string_view RefreshSkillSelect = "RefreshSkillSelect";
inline constexpr std::string_view TransferItemClick = "TransferItemClick";  // int, item id of the class certificate
inline constexpr std::string_view BattleBegin = "BattleBegin";              // BattleData
inline constexpr std::string_view BattleEnd = "BattleEnd";                  // BattleResultType
inline constexpr std::string_view RoleDie = "RoleDie";                      // the BattleRole
inline constexpr std::string_view CreateRoleBlood = "CreateRoleBlood";      // the revived BattleRole
inline constexpr std::string_view GetExperience = "GetExperience";          // BattleExperience
inline constexpr std::string_view BattlePauseRemove = "BattlePauseRemove";
inline constexpr std::string_view BattlePause = "BattlePause";
inline constexpr std::string_view BattleLeave = "BattleLeave";
inline constexpr std::string_view BattleSpecialOver = "BattleSpecialOver";  // the sending BattleSpecialPlayer
inline constexpr std::string_view RebornAction = "RebornAction";            // the casting BattleRole
inline constexpr std::string_view DamageItemHide = "DamageItemHide";        // the sending DamageItemShow
inline constexpr std::string_view DamageShowItem = "DamageShowItem";        // DamageItemContainer
inline constexpr std::string_view RefreshEnemyDefType = "RefreshEnemyDefType";
inline constexpr std::string_view RefreshEnemyRaceType = "RefreshEnemyRaceType";
inline constexpr std::string_view RefreshEnemyDefValue = "RefreshEnemyDefValue";
inline constexpr std::string_view RefreshBloodAndSpecial = "RefreshBloolAndSpecial";  // bool, shown
inline constexpr std::string_view DuanzaoWindow = "DuanzaoWindow";
inline constexpr std::string_view RewardHide = "RewardHide";
inline constexpr std::string_view RefreshRandomSkill = "RefreshRandomSkill";
inline constexpr std::string_view AchieveItemClick = "AchieveItemClick";  // int, achievement id

}  // namespace kelvarin::EventText
