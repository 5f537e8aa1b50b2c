/*
 * Redeems a gift code: posts it with the player's open id, reads the server's reply and gives what
 * it lists. The reply is split, parsed and checked in full before the first entry is given, so a
 * refused entry at the end stops those before it as well. What passes goes through
 * `RewardManager::GetReward`, apart from experience, which goes straight to the game. A status
 * other than 200 carries a message that is shown to the player.
 */
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/core/Log.h"
#include "framework/HttpUtils.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/WithAccount.h"

namespace kelvarin {

namespace {

using enum RewardType;

constexpr int statusOk = 200;
/// In bytes. It leaves room for a hundred entries.
constexpr size_t longestReply = 2000;

/// "kind&a&b".
struct GiftEntry {
    RewardType kind;
    int a, b;
};

/// "200#entry$entry", or another status and a message for the player.
struct GiftReply {
    // Set only for a status other than 200. It is a view into the reply's body, so the body has to
    // outlive it.
    std::optional<std::string_view> refusal;
    std::vector<GiftEntry> entries;
};

// What the numbers mean depends on the kind: `b` is a quality for equipment, a count for items and
// an amount for experience.
bool CanBeGiven(const GiftEntry& entry) {
    const auto [kind, a, b] = entry;
    switch (kind) {
        case 英雄: return Roles().roleDatas.Contains(a);
        case 装备: return Items().HasItem(a) && Items().IsEquip(a) && IsKnown(ItemLevel{b});
        case 物品: return Items().HasItem(a) && !Items().IsEquip(a) && b > 0;
        case 技能: return Skills().SkillDatas().Contains(a);
        // Both kinds of experience share one check. An amount of 0 is let through, a negative one
        // is not.
        case 玩家经验:
        case 部队经验: return Roles().roleDatas.Contains(a) && b >= 0;
        default: return true;
    }
}

// All three fields must be there and be numbers, even where the kind uses fewer: "4&7" is refused,
// while "4&7&0" is read as kind 4 with 7 and 0.
std::optional<GiftEntry> ReadEntry(std::string_view text) {
    const auto fields = Split(text, '&');
    if (fields.size() != 3) return std::nullopt;
    const auto kind = ParseNumber<int>(fields[0]);
    const auto a = ParseNumber<int>(fields[1]);
    const auto b = ParseNumber<int>(fields[2]);
    if (!kind || !a || !b) return std::nullopt;
    return GiftEntry{RewardType{*kind}, *a, *b};
}

std::optional<GiftReply> ReadReply(std::string_view body) {
    if (body.size() > longestReply) return std::nullopt;
    const auto fields = Split(body, '#');
    const auto status = ParseNumber<int>(fields[0]);
    if (!status || fields.size() < 2) return std::nullopt;
    if (*status != statusOk) return GiftReply{.refusal = fields[1]};

    GiftReply reply;
    for (const std::string_view text : Split(fields[1], '$')) {
        const auto entry = ReadEntry(text);
        if (!entry || !CanBeGiven(*entry)) return std::nullopt;
        reply.entries.push_back(*entry);
    }
    return reply;
}

/// Experience is given at once and not shown. The items are gathered into one reward, which comes last.
void Give(const std::vector<GiftEntry>& entries) {
    std::vector<RewardData> rewards;
    std::vector<ItemContainer> items;
    for (const auto& [kind, a, b] : entries) {
        switch (kind) {
            case 英雄: rewards.push_back(Rewards().HeroRewardData(a)); break;
            case 装备: rewards.push_back(Rewards().EquipRewardData(a, ItemLevel{b})); break;
            case 物品: items.push_back({a, b}); break;
            case 广免: rewards.push_back(Rewards().NoAdRewardData()); break;
            case 技能: rewards.push_back(Rewards().SkillRewardData(a)); break;
            case 玩家经验: Game().AddPlayerExperience(a, ToFloat(b)); break;
            case 部队经验: Game().AddArmyExperience(a, ToFloat(b)); break;
        }
    }
    rewards.push_back(Rewards().ItemRewardData(std::move(items)));
    Rewards().GetReward(rewards, true);
}

}  // namespace

void RewardManager::GetGift(std::string code, std::function<void()> given) const {
    WithAccount([this, code = std::move(code), given = std::move(given)](const Account& account) {
        // The reply comes later, so its callback holds its own copy of `given` and does not lean
        // on the outer one.
        HttpUtils::Post(Param::domain + "/Kelvarin/GiftCode", {{"open_id", account.openId}, {"code", code}},
                        [this, given](const std::optional<std::string>& err, const std::optional<std::string>& body) {
                            if (GiftCallBack(err, body) && given) given();
                        });
    });
}

// Without `err` there has to be a body.
bool RewardManager::GiftCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body) const {
    if (err) {
        Log::Warning("the gift code was not redeemed: {}", *err);
        return false;
    }
    const std::optional<GiftReply> reply = ReadReply(*body);
    if (!reply) {
        // The body may have been refused for its length, so the log gets no more than its first
        // 2000 bytes.
        Log::Warning("the reply to a gift code makes no sense: {}", body->substr(0, longestReply));
        return false;
    }
    Log::Info("the reply to a gift code: {}", *body);
    if (reply->refusal) {
        Messenger::Get().Dialog(*reply->refusal);
        return false;
    }
    Give(reply->entries);
    return true;
}

}  // namespace kelvarin
