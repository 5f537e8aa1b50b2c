/*
 * Hands the game's component classes to a registry as template arguments, running from touch input
 * and shared dialogs through the battle, the city and the world to the title screen. Because the
 * classes are named as types, a misspelled name or one that no included header declares stops the
 * build. A class left out of the lists raises no such error, so a new component needs both its
 * header among the includes and its name in one of the calls.
 */
#include "app/Components.h"

#include "app/Boot.h"
#include "app/Menu.h"
#include "app/MenuCtrl.h"
#include "battle/Battle.h"
#include "battle/effects/AnimationManager.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/screen/BattleSpecial.h"
#include "battle/screen/BloodItem.h"
#include "battle/screen/DamageShow.h"
#include "battle/throws/Throw.h"
#include "city/BuildWindow.h"
#include "city/CaijiWindow.h"
#include "city/ChallengeWindow.h"
#include "city/CityCtrl.h"
#include "city/ConvertWindow.h"
#include "city/MarketWindow.h"
#include "city/RebornWindow.h"
#include "city/ShopWindow.h"
#include "city/TansuoWindow.h"
#include "city/TrainWindow.h"
#include "city/TransferWindow.h"
#include "city/ZaizhanWindow.h"
#include "city/ZhaomuWindow.h"
#include "city/forge/DuanzaoWindow.h"
#include "city/forge/Hecheng.h"
#include "city/forge/PiecePanels.h"
#include "city/forge/Xiangqian.h"
#include "dialogs/AchieveDialogCtrl.h"
#include "dialogs/AtkTypeDialogCtrl.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "dialogs/BeibaoDialogCtrl.h"
#include "dialogs/ChuansongDialogCtrl.h"
#include "dialogs/DuihuanDialogCtrl.h"
#include "dialogs/EquipDialogCtrl.h"
#include "dialogs/GameStartDialogCtrl.h"
#include "dialogs/GiftDialogCtrl.h"
#include "dialogs/ItemDialogCtrl.h"
#include "dialogs/LixianGuajiDialogCtrl.h"
#include "dialogs/OffLineRewardDialogCtrl.h"
#include "dialogs/RewardDialogCtrl.h"
#include "dialogs/RoleDialogCtrl.h"
#include "dialogs/SkillDialogCtrl.h"
#include "dialogs/TransmitDialogCtrl.h"
#include "dialogs/ZhengbeiDialogCtrl.h"
#include "framework/dialogs/ConfirmDialogCtrl.h"
#include "framework/dialogs/DialogCtrl.h"
#include "framework/dialogs/FadeOutDialogCtrl.h"
#include "framework/dialogs/ShowCtrl.h"
#include "framework/dialogs/TextPromptDialogCtrl.h"
#include "framework/touch/ButtonPress.h"
#include "framework/touch/JoyStickCtrl.h"
#include "widgets/BuduiItem.h"
#include "widgets/CityResourceItemPrompt.h"
#include "widgets/ItemItem.h"
#include "widgets/Tabs.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/Main.h"
#include "world/Map.h"
#include "world/MapCanvasCtrl.h"
#include "world/Markers.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/Player.h"
#include "world/TansuoCanvasCtrl.h"

namespace kelvarin {

// Nothing is kept here: the result lies wholly in the registry that the caller passes in.
// BattleFsm and BattleRole stand in none of the lists; Battle::CreateBaseRole adds those two to a
// unit's node in code.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<ButtonPress, JoyStickCtrl>();
    registry
        .Register<ConfirmDialogCtrl, DialogCtrl, FadeOutDialogCtrl, ShowCtrl, TextPromptDialogCtrl, TextPromptItem>();
    // Headers and classes do not pair off one to one. Flag, BeibaoItem and AchieveNav, for
    // example, have no include that bears their name, so look at what a header declares before
    // dropping it as unused.
    registry.Register<ItemItem, BuduiItem, CityResourceItemPrompt, Flag, BeibaoItem, AchieveNav>();
    // Battle holds Throw and Grave in idle lists, which is why these three belong together.
    registry.Register<Battle, Throw, Grave, AnimationPlayer>();
    // Battle::Init asks for BattleCanvasCtrl by type when it opens the battle canvas prefab, and
    // takes it as a reference, so that window has to carry this component.
    registry.Register<BattleCanvasCtrl, BattleUI, Win, Lose, ZaizhanWin, Blood, BloodItem, DamageShow, DamageItemShow,
                      BattleSpecial, BattleSpecialPlayer>();
    registry.Register<BattleInfoDialogCtrl, BattleRoleInfo, GameStartDialogCtrl>();
    registry.Register<GiftDialogCtrl>();
    registry.Register<ChuansongDialogCtrl, CityItem, TransmitDialogCtrl, TransmitItem>();
    registry.Register<OffLineRewardDialogCtrl, RewardResourceCtrl, RewardBattleCtrl, OffLineExperienceItem,
                      LixianGuajiDialogCtrl>();
    registry.Register<AchieveDialogCtrl, AchieveItem, DuihuanDialogCtrl, DuihuanItem>();
    registry.Register<EquipDialogCtrl, RewardDialogCtrl, RewardRoleCtrl, RewardEquipCtrl, RewardItemCtrl,
                      RewardNoadCtrl, RewardSkillCtrl, ZhengbeiDialogCtrl, ZhengbeiItem, ZhengbeiWindow>();
    registry.Register<ItemDialogCtrl, ItemAttrItem, Slot, BeibaoDialogCtrl, RemoveItemWindow>();
    registry.Register<RoleDialogCtrl, AddPointWindow, SwitchSkillWindow, MoreInfo, SkillItem, SkillSelectItem,
                      SkillDialogCtrl, AtkTypeDialogCtrl>();
    registry.Register<CityCtrl, LogItem, BuildWindow, BuildItem, ZhaomuWindow, ZhaomuItem, TansuoWindow, TansuoItem,
                      TansuoInfo, DiaoluoItem, EquipAutoSell, ChallengeWindow, ChallengeItem>();
    registry.Register<ShopWindow, GoodsItem, MarketWindow, MarketBuy, MarketSell, RebornWindow, RebornItem>();
    registry
        .Register<ConvertWindow, ConvertItem, TransferWindow, TransferItem, ZaizhanWindow, ZaizhanItem, ZaizhanSet>();
    registry.Register<CaijiWindow, CaijiItem, FenpeiWindow, CaijiFenpeiItem, TrainWindow, TrainItem>();
    // Xiangqian and XiangqianWindow are two distinct types, and so are Zaichu and ZaichuWindow; a
    // template argument names just one of them, so both of a pair are listed.
    registry.Register<DuanzaoWindow, Qianghua, Dakong, Xiangqian, Hecheng, Zaichu, XiangqianWindow, ZaichuWindow>();
    registry.Register<Main, Map, Player, City, MapEnemy, MapCanvasCtrl, TansuoCanvasCtrl, GuajiCanvasCtrl, LightOff,
                      MuzhuangCanvasCtrl>();
    // Menu opens the title window and casts what it gets to MenuCtrl. When the cast yields null,
    // Menu::Awake returns before anything is set up.
    registry.Register<Boot, Menu, MenuCtrl>();
}

}  // namespace kelvarin
