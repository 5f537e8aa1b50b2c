/*
 * Signs the player in at the game server and keeps that server's time. Each request is a post
 * whose callback finds the state again through `Game()` and hands the reply to `LoadUser` or
 * `LoadTime`. Both read the reply through `ServerNumber` and `ServerTime` before they write a
 * field, so an unreadable reply leaves the earlier values standing.
 */
#include "data/player/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/HttpUtils.h"
#include "framework/Messenger.h"
#include "framework/Param.h"

namespace kelvarin {

namespace {

constexpr int loginAccepted = 200;

/// Enough of a reply to recognise it in the log, however long it is.
std::string Excerpt(std::string_view text) {
    // A text of 40 bytes is quoted whole; one of 41 is cut to its first 40 and gets its full size
    // added.
    constexpr size_t longest = 40;
    if (text.size() <= longest) return fmt::format("\"{}\"", text);
    return fmt::format("\"{}...\" ({} bytes)", text.substr(0, longest), text.size());
}

}  // namespace

// The three values are kept even when an id is empty, so a refused call still replaces who was
// signed in before.
void GameManager::UserInfoInit(std::string openId, std::string unionId, std::string name) {
    _openId = std::move(openId);
    _unionId = std::move(unionId);
    _name = std::move(name);
    if (_openId.empty() || _unionId.empty()) return Messenger::Get().Dialog("获取信息失败");
    LoadUserInfo();
}

void GameManager::LoadUserInfo() const {
    const Form form{{"open_id", _openId}, {"union_id", _unionId}, {"name", _name}};
    HttpUtils::Post(Param::domain + "/Common/Login", form,
                    [](const auto& err, const auto& body) { Game().LoadUser(err, body); });
}

/// The reply is "200#flag#time" for a player who may play, where a flag of 1 means no ads; any other status comes with
/// a message for the player in place of the flag.
void GameManager::LoadUser(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) return Log::Warning("the login at the game server failed: {}", *err);
    // For example, "200#1#1700000000" splits into three fields and ends with `_isVip` true and
    // `_time` 1700000000.
    const std::vector<std::string_view> fields = Split(*body, '#');
    const std::optional<int> status = GameUtils::ServerNumber(fields[0], "the login's status");
    if (!status) return;

    if (*status != loginAccepted) {
        if (fields.size() < 2) return Log::Warning("the game server refused the login and gave no reason");
        return Messenger::Get().Dialog(fields[1]);
    }
    if (fields.size() < 3) return Log::Warning("the login's reply is cut short: {}", Excerpt(*body));
    // Both fields are read before either is judged, so two bad fields leave two warnings, and one
    // bad field keeps the other from being stored.
    const std::optional<int> noAds = GameUtils::ServerNumber(fields[1], "the login's no-ad flag");
    const std::optional<int> time = GameUtils::ServerTime(fields[2]);
    if (!noAds || !time) return;

    _isVip = *noAds == 1;
    _time = *time;
}

void GameManager::AskServerTime() const {
    HttpUtils::Post(Param::domain + "/Common/Time", Form{},
                    [](const auto& err, const auto& body) { Game().LoadTime(err, body); });
}

void GameManager::LoadTime(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) return Log::Warning("the server's time did not come: {}", *err);
    const std::optional<int> time = GameUtils::ServerTime(*body);
    if (!time) return;
    // The new time goes in as an argument, because `Time()` still gives the old one until the next
    // line.
    ResetReward(*time);
    SetTime(*time);
}

std::optional<int> GameUtils::ServerNumber(std::string_view text, std::string_view what) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) Log::Warning("{} is not a whole number: {}", what, Excerpt(text));
    return number;
}

std::optional<int> GameUtils::ServerTime(std::string_view text) {
    const std::optional<int> time = ServerNumber(text, "the server's time");
    // An empty result has already been logged by `ServerNumber`; only a number of 0 or less goes
    // on to the second warning.
    if (!time || *time > 0) return time;
    Log::Warning("the server's time is {}, which cannot be", *time);
    return std::nullopt;
}

}  // namespace kelvarin
