#pragma once

#include <array>

#include "data/rewards/VideoReward.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The free bonuses in one place: a gift code, four gifts a day for a video each, a lottery for soul stones, the
/// upload of the save and the players' chat group. Each opening asks the server for the day, which renews the gifts
/// when it is a new one. Every gift is saved at once.
class GiftDialogCtrl : public UICtrl {
public:
    /// The gifts of the day.
    enum class GiftType { 无, 魂石, 宝石, 转职证, 强化符文 };

    /// What the lottery costs, in soul stones.
    static constexpr int lotteryPrice = 500;

    void Init() override;
    void Show() override;
    void Update() override;

    void GiftCodeSubmit();
    void HunshiClick() { DailyClick(GiftType::魂石); }
    void QianghuaClick() { DailyClick(GiftType::强化符文); }
    void BaoshiClick() { DailyClick(GiftType::宝石); }
    void ZhengmingClick() { DailyClick(GiftType::转职证); }
    void GiftClick();
    void CloudSave();
    void Join();

private:
    /// One gift of the day as the dialog shows it.
    struct DailyRow {
        Text* desc = nullptr;
        Node* button = nullptr;
        /// Says that today's are taken.
        Node* got = nullptr;
    };

    void DailyClick(GiftType gift);
    /// Gives the gift that a video has paid for.
    void Grant(GiftType gift);
    void GiftReward();
    void CloudSaveUp(int index);
    void RefreshRows();

    InputField* _inputField = nullptr;
    std::array<DailyRow, 4> _rows;
    Node* _group = nullptr;
    VideoReward _video;
    /// The gift that the video on its way is for.
    GiftType _giftType = GiftType::无;
};

}  // namespace kelvarin
