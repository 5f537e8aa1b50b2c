#pragma once

#include <string_view>

namespace kelvarin {

/// A save over the test tables in which every member stands in its place and, where it can, is not 0. Players' files
/// and the server hold this format: a change that needs a change here needs a plan for those.
inline constexpr std::string_view everyField = R"({
"resourceSaveData": {"jinqian": 999999999, "mucai": 2, "liangshi": 3, "tiekuang": 4, "renkou": 5, "hunshi": 6},
"playerSaveData": {"roleId": 23, "wuqi": 10001, "fangju": 0, "xiezi": 0, "shipin1": 0, "shipin2": 0, "shipin3": -1,
                   "isDie": false, "isXiuxi": true, "skillIds": [2, 1], "allSkillIds": [1, 2, 68]},
"roleSaveDatas": [{"roleId": 7, "wuqi": 0, "fangju": 10003, "xiezi": 0, "shipin1": 0, "shipin2": 0, "shipin3": 0,
                   "isDie": true, "isXiuxi": false}],
"roleIds": [5, 6, 5], "builts": [2, 1], "tansuoeds": [3], "challengeds": [7, 5],
"jinqianPre": 7, "mucaiPre": 8, "tiekuangPre": 9, "liangshiPre": -10, "itemCount": 11,
"controls": [false, true, true], "enteredCity": [9, 1],
"items": [{"itemId": 5, "itemType": 5, "equipId": 0, "count": 12, "isLock": true},
          {"itemId": 10005, "itemType": 3, "equipId": 10004, "count": 1, "isLock": false}],
"shopOnSales": [{"key": 2, "shopOnSale": {"refreshTime": 13, "itemIds": [12]}}],
"playerLevels": [{"key": 23, "value": 2}, {"key": 22, "value": 5}],
"playerExperiences": [{"key": 22, "value": 1399.9}],
"playerAttrs": [{"key": 22, "playerAttr": {"liliang": 14, "minjie": 15, "zhili": 16, "point": 17}}],
"armyLevels": [{"key": 5, "value": 3}],
"armyExperiences": [{"key": 5, "value": 0.1}],
"armyAttrs": [{"key": 7, "playerAttr": {"liliang": 0, "minjie": 0, "zhili": 0, "point": 4}}],
"equipItems": [
  {"key": 10001, "equipItem": {"itemId": 10002, "equipId": 10001, "itemLevel": 5,
    "slotDatas": [{"itemId": 0, "passive": null},
                  {"itemId": 20020, "passive": {"passiveType": 3, "rate": 0, "value": 77, "skillId": 0, "buffDatas": [], "ballistic": null}}],
    "fixedPassives": [{"passiveType": 19, "rate": 0, "value": 10, "skillId": 1, "buffDatas": [],
                       "ballistic": {"rate": 100, "count": 3, "damagePre": 80, "throwId": 1}}],
    "passives": [{"passiveType": 22, "rate": 18, "value": 0, "skillId": 0,
                  "buffDatas": [{"buffType": 16, "value": 19, "duration": 1.7}], "ballistic": null}],
    "qianghuaLevel": 20}},
  {"key": 10003, "equipItem": {"itemId": 10003, "equipId": 10003, "itemLevel": 0,
    "slotDatas": [], "fixedPassives": [], "passives": [], "qianghuaLevel": 0}},
  {"key": 10004, "equipItem": {"itemId": 10005, "equipId": 10004, "itemLevel": 1, "slotDatas": [],
    "fixedPassives": [{"passiveType": 82, "rate": 0, "value": 1, "skillId": 4, "buffDatas": [], "ballistic": null}],
    "passives": [], "qianghuaLevel": 0}}],
"achieves": [{"key": 4, "value": true}, {"key": 1, "value": false}],
"equipId": 10057, "mapName": "武林界", "cityId": 9, "playerPositionX": -3.14159, "playerPositionY": 2.5, "removeAd": true,
"hunshiGiftCount": 1, "qianghuaGiftCount": 2, "baoshiGiftCount": 3, "zhengmingGiftCount": 4, "shopRefreshCount": 5,
"refreshAdTime": 20260101, "autoZhaomu": true, "autoSell": true,
"autoSellLevel1": true, "autoSellLevel2": true, "autoSellLevel3": true,
"autoSellLevel4": true, "autoSellLevel5": false, "autoSellLevel6": true,
"autoHechengBaoshi": true,
"autoSellBaoshiLevel1": true, "autoSellBaoshiLevel2": false, "autoSellBaoshiLevel3": true,
"autoSellBaoshiLevel4": true, "autoSellBaoshiLevel5": true, "autoSellBaoshiLevel6": true,
"battleRewardDialog": true, "showBodyEquip": true,
"convertCount": 21, "transferCount": 22, "qianghuaCount": 23, "xiangqianCount": 24, "challengeCount": 25,
"tansuoCount": 26, "killCount": 27, "playerHour": 28, "playTime": 20000001, "leaveTime": 1767240000,
"shopLevel": 29, "shopItemCount": 30, "shopRefreshTime": -31.5,
"shopItems": [{"itemId": 20020, "equipItem": null, "count": 2, "hunshi": 32},
              {"itemId": 10003, "equipItem": {"itemId": 10003, "equipId": 0, "itemLevel": 2, "slotDatas": [],
                 "fixedPassives": [], "passives": [], "qianghuaLevel": 0}, "count": 1, "hunshi": 33}],
"lockEquipIds": [10001, 10001],
"lixianData": {"battleTime": 34.5, "experienceTotal": 35.5, "jinqian": 36, "liangshi": 37, "hunshi": 38,
               "playerRoleId": 22, "heroIds": [7], "armyIds": [5, 5], "tansuoId": 1},
"showDamage": true, "useQianghua": true, "marketOpen": true, "raceType": 8, "defType": 3, "defValue": -39
})";

}  // namespace kelvarin
