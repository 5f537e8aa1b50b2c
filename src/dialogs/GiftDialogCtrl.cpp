#include "dialogs/GiftDialogCtrl.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Strings.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"
#include "platform/Platform.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

using GiftType = GiftDialogCtrl::GiftType;

constexpr std::string_view noRoom = "仓库空间不足";

/// A gift of the day: where it shows, the count of it left today, the pictures that its reward shows, and what one
/// video brings.
struct DailyGift {
    GiftType type;
    std::string_view node;
    int PlayerState::*count;
    void (ItemManager::*preload)() const;
    ItemContainer (*item)();
};

constexpr std::array<DailyGift, 4> dailyGifts{{
    {GiftType::魂石, "HunshiGiftItem", &PlayerState::hunshiGiftCount, &ItemManager::PreLoadHunshiSprite,
     [] {
         return ItemContainer{ItemIds::RewardHunshi, 100};
     }},
    {GiftType::强化符文, "QianghuaGiftItem", &PlayerState::qianghuaGiftCount, &ItemManager::PreLoadQianghuaSprite,
     [] {
         return ItemContainer{ItemIds::Charm, 1};
     }},
    {GiftType::宝石, "BaoshiGiftItem", &PlayerState::baoshiGiftCount, &ItemManager::PreLoadBaoshiSprite,
     [] {
         return ItemContainer{Items().GetRandomBaoshiId(), 1};
     }},
    // Only the last of the day's views brings one.
    {GiftType::转职证, "ZhengmingGiftItem", &PlayerState::zhengmingGiftCount, &ItemManager::PreLoadZhengmingSprite,
     [] {
         return ItemContainer{Items().RandomZhengmingItemId(), 1};
     }},
}};

const DailyGift& DailyOf(GiftType type) {
    return *std::ranges::find(dailyGifts, type, &DailyGift::type);
}

/// Whether what a video for this gift would bring finds a place. Soul stones take none, the charm joins a stack that
/// is there, and a view of the certificate that brings nothing yet needs no room either.
bool HasRoom(GiftType type) {
    const GameManager& game = Game();
    switch (type) {
        case GiftType::魂石: return true;
        case GiftType::强化符文: return game.HasItemKongjian(ItemIds::Charm);
        case GiftType::转职证: return game.zhengmingGiftCount > 1 || game.HasEmptyBeibaoItem();
        default: return game.HasEmptyBeibaoItem();
    }
}

/// The lottery's prizes, each for a quarter of the draws from 1 to 100: a bundle of resources or a stack of a
/// material, a gem, a certificate, or a piece of equipment of any grade and a drawn quality.
struct LotteryBand {
    int upTo;
    RewardData (*prize)();
};

constexpr std::array<LotteryBand, 4> lotteryBands{{
    {25, [] { return Rewards().ItemRewardData({Items().RandomItemContainer()}); }},
    {50,
     [] {
         return Rewards().ItemRewardData({{Items().GetRandomBaoshiId(), 1}});
     }},
    {75,
     [] {
         return Rewards().ItemRewardData({{Items().RandomZhengmingItemId(), 1}});
     }},
    {100,
     [] {
         const int itemId = Items().RandomEquipItemId(RoleLevel::无);
         return Rewards().EquipRewardData(itemId, Items().RandomItemLevel());
     }},
}};

}  // namespace

void GiftDialogCtrl::Init() {
    UICtrl::Init();
    _inputField = &Get<InputField>("Content/InputField/Field");
    for (std::size_t i = 0; i < dailyGifts.size(); ++i) {
        const std::string path = fmt::format("Content/{}/", dailyGifts[i].node);
        _rows[i] = {&Get<Text>(path + "Desc"), &ViewNode(path + "Button"), &ViewNode(path + "Text")};
    }
    _group = &ViewNode("Content/QQ");
    Get<Text>("Content/GiftItem/Title/魂石/Text").SetText(std::to_string(lotteryPrice));

    AddButtonListener("Content/InputField/Button", &GiftDialogCtrl::GiftCodeSubmit);
    AddButtonListener("Content/HunshiGiftItem/Button", &GiftDialogCtrl::HunshiClick);
    AddButtonListener("Content/QianghuaGiftItem/Button", &GiftDialogCtrl::QianghuaClick);
    AddButtonListener("Content/BaoshiGiftItem/Button", &GiftDialogCtrl::BaoshiClick);
    AddButtonListener("Content/ZhengmingGiftItem/Button", &GiftDialogCtrl::ZhengmingClick);
    AddButtonListener("Content/GiftItem/Button", &GiftDialogCtrl::GiftClick);
    AddButtonListener("Content/CloudSave/Button", &GiftDialogCtrl::CloudSave);
    BindCloseButtons();
    AddButtonListener("Content/QQ/Icon", &GiftDialogCtrl::Join);
    AddButtonListener("Content/QQ/Text", &GiftDialogCtrl::Join);
    _giftType = GiftType::无;
    Hide();
}

void GiftDialogCtrl::Show() {
    _inputField->SetText("");
    // Without a link to open, the player is not offered one.
    _group->SetActive(IsWebAddress(Param::chatLink));
    RefreshRows();
    UICtrl::Show();
    Game().AskServerTime();
}

void GiftDialogCtrl::Update() {
    if (_video.Take()) Grant(std::exchange(_giftType, GiftType::无));
    RefreshRows();
}

void GiftDialogCtrl::RefreshRows() {
    const GameManager& game = Game();
    for (std::size_t i = 0; i < dailyGifts.size(); ++i) {
        const int left = game.*dailyGifts[i].count;
        std::string line = fmt::format("今日剩余：{}次", left);
        if (dailyGifts[i].type == GiftType::转职证)
            line = left <= 0 ? "今日已获取" : fmt::format("还需要观看 {} 次才能获取", left);
        _rows[i].desc->SetText(line);
        _rows[i].button->SetActive(left > 0);
        _rows[i].got->SetActive(left <= 0);
    }
}

void GiftDialogCtrl::GiftCodeSubmit() {
    const std::string code = _inputField->GetText();
    if (code.empty()) return;
    // Every code but the new player's is the server's to judge, exactly as it was typed.
    if (!EqualsIgnoringCase(code, Param::keyCode)) return Rewards().GetGift(code);

    GameManager& game = Game();
    if (game.ControlValue(ControlFlags::NewPlayerGiftTaken)) return Dialogs().Dialog("已领取新手礼包");
    Rewards().GetNewPlayerGift();
    game.SetControlValue(ControlFlags::NewPlayerGiftTaken, true);
    _inputField->SetText("");
    // At once, so that a game ended before the next autosave cannot take the gift a second time.
    Saves().Save(true);
}

void GiftDialogCtrl::DailyClick(GiftType gift) {
    const DailyGift& daily = DailyOf(gift);
    if (Game().*daily.count <= 0) return Dialogs().Dialog("今日已领取完毕");
    // Refused before the video, so that no video is watched for a gift that would be lost.
    if (!HasRoom(gift)) return Dialogs().Dialog(noRoom);
    // A gift already on its way is not asked for again.
    if (_video.Pending()) return;
    (Items().*daily.preload)();
    _giftType = gift;
    _video.Ask(*this);
}

void GiftDialogCtrl::Grant(GiftType gift) {
    const DailyGift& daily = DailyOf(gift);
    int& left = Game().*daily.count;
    if (left <= 0) return;
    // The inventory may have filled up during the video. Nothing is taken then, and another video can bring it.
    if (!HasRoom(gift)) return Dialogs().Dialog(noRoom);
    --left;
    if (gift != GiftType::转职证 || left <= 0) Rewards().GetReward({Rewards().ItemRewardData({daily.item()})}, true);
    Saves().Save(true);
}

void GiftDialogCtrl::GiftClick() {
    GameManager& game = Game();
    if (game.hunshi < lotteryPrice) return Dialogs().Dialog("魂石数量不足");
    // Which prize it is comes out of the draw, and all but a bundle of resources may need an entry of their own.
    if (!game.HasEmptyBeibaoItem()) return Dialogs().Dialog(noRoom);
    GiftReward();
}

void GiftDialogCtrl::GiftReward() {
    const int roll = GameUtils::Range(1, 100);
    const LotteryBand& band = *std::ranges::find_if(lotteryBands, [&](const LotteryBand& b) { return roll <= b.upTo; });
    Rewards().GetReward({band.prize()}, true);
    Game().AddHunshi(-lotteryPrice);
    Saves().Save(true);
}

void GiftDialogCtrl::CloudSave() {
    Dialogs().Confirm(
        "是否要上传存档？", [this](int index) { CloudSaveUp(index); }, 0);
}

void GiftDialogCtrl::CloudSaveUp(int /*index*/) {
    Saves().CloudSave();
}

void GiftDialogCtrl::Join() {
    Platform::Get().links.Open(Param::chatLink);
}

}  // namespace kelvarin
