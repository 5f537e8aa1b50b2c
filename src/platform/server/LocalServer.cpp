/*
 * Answers the game's requests from files in one folder. The constructor turns the gift code table
 * into ready reply text. `Handle` then picks the answer by path, and whatever concerns an account
 * first passes a check of its id, before a file is touched. Accounts are not kept in memory: a
 * request reads what it needs from disk, and a changed record is written back before success is
 * reported.
 */
#include "platform/server/LocalServer.h"

#include <algorithm>
#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

constexpr int newestVersionCode = 42;
constexpr std::string_view giftCodeTable = "Datas/Server/GiftCodes.json";
constexpr int noAdsRewardKind = 3;

constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int serverError = 500;

/// What the server keeps of an account beside its cloud save: whether it is free of ads, and the gift codes used.
struct AccountRecord {
    bool noAds = false;
    std::set<std::string> usedCodes;
    /// The day of the last cloud load.
    std::int64_t loadDay = -1;

    // Each of these members has to be in the file. If one is missing, the conversion throws and
    // `ReadRecord` starts the record afresh.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(AccountRecord, noAds, usedCodes, loadDay)
};

/// The server's days begin at midnight in UTC+8.
std::int64_t Today() {
    // At 57599 seconds the sum is 86399, which is day 0; one second later, at 16:00 UTC, day 1
    // begins.
    return (Clock::UnixTime() + std::int64_t{8} * 3600) / 86400;
}

// Gives the first field of that name. One that is absent looks the same as an empty one. The view
// points into the form, which must outlive it.
std::string_view Field(const Form& form, std::string_view name) {
    const auto field = std::ranges::find(form, name, &Form::value_type::first);
    return field == form.end() ? std::string_view() : field->second;
}

/// An id becomes a file name, so it may hold nothing that leads anywhere.
bool IsAccountId(std::string_view id) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    return !id.empty() && id.size() <= 64 && id.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

/// An account's two files in the server's folder, its record and its cloud save, each read and written whole.
class LocalServer::AccountFiles {
public:
    AccountFiles(const std::filesystem::path& folder, std::string_view id)
        : _record(folder / fmt::format("{}.json", id)), _save(folder / fmt::format("{}.save", id)) {}

    // An account with no file yet gets a default record. So does one whose file cannot be parsed,
    // and the next `WriteRecord` replaces that file.
    AccountRecord ReadRecord() const {
        const auto text = Files::Read(_record);
        try {
            if (text) return nlohmann::json::parse(*text).get<AccountRecord>();
        } catch (const nlohmann::json::exception& failure) {
            Log::Warning("the account's record is unreadable and starts afresh: {}", failure.what());
        }
        return {};
    }
    bool WriteRecord(const AccountRecord& record) const {
        return Files::WriteAtomically(_record, nlohmann::json(record).dump());
    }

    std::optional<std::string> ReadSave() const { return Files::Read(_save); }
    bool WriteSave(std::string_view content) const { return Files::WriteAtomically(_save, content); }

private:
    std::filesystem::path _record;
    std::filesystem::path _save;
};

LocalServer::LocalServer(std::filesystem::path folder) : _folder(std::move(folder)) {
    using Reward = std::array<int, 3>;
    using Table = std::map<std::string, std::vector<Reward>>;
    try {
        for (const auto& [code, rewards] : nlohmann::json::parse(Assets::Get().Read(giftCodeTable)).get<Table>()) {
            GiftCode& gift = _giftCodes.emplace_back(GiftCode{code});
            for (const auto& [kind, a, b] : rewards) {
                // Rewards {1, 2, 3} and {3, 0, 1} become "1&2&3$3&0&1", and the kind 3 in the
                // second also sets `grantsNoAds`.
                gift.rewards += fmt::format("{}{}&{}&{}", gift.rewards.empty() ? "" : "$", kind, a, b);
                gift.grantsNoAds |= kind == noAdsRewardKind;
            }
        }
    } catch (const nlohmann::json::exception& failure) {
        throw Failure("{}: {}", giftCodeTable, failure.what());
    }
}

LocalServer::Response LocalServer::Handle(std::string_view path, const Form& form) const {
    // These two need no account, so they are answered before the id is looked at.
    if (path == "/Kelvarin/VersionCode") return {std::to_string(newestVersionCode)};
    if (path == "/Common/Time") return {std::to_string(Clock::UnixTime())};

    const std::string_view id = Field(form, "open_id");
    if (!IsAccountId(id)) return {.status = badRequest};
    const AccountFiles account(_folder, id);

    if (path == "/Common/Login") return Login(account);
    if (path == "/Kelvarin/GiftCode") return Redeem(account, Field(form, "code"));
    if (path == "/Cloud/Load") return LoadCloud(account);
    // By now the id has been accepted, so an unknown path with a bad id gets 400, not 404.
    if (path != "/Cloud/Save") return {.status = notFound};

    const std::string_view content = Field(form, "content");
    // An empty or absent content is refused, so it cannot replace a good save with nothing.
    if (content.empty()) return {.status = badRequest};
    return account.WriteSave(content) ? Response{"Success"} : Response{.status = serverError};
}

LocalServer::Response LocalServer::Login(const AccountFiles& account) {
    // The format `:d` writes the flag as 1 or 0, as in "200#1#1700000000".
    return {fmt::format("200#{:d}#{}", account.ReadRecord().noAds, Clock::UnixTime())};
}

// Hands out the save on the first load of a day and answers "Loaded" for the rest of that day. The
// day is stored before the save goes out, so a failed write does not use it up. With no save, the
// day is not used up either.
LocalServer::Response LocalServer::LoadCloud(const AccountFiles& account) {
    const auto save = account.ReadSave();
    if (!save) return {"Null"};
    AccountRecord record = account.ReadRecord();
    if (std::exchange(record.loadDay, Today()) == Today()) return {"Loaded"};
    return account.WriteRecord(record) ? Response{*save} : Response{.status = serverError};
}

LocalServer::Response LocalServer::Redeem(const AccountFiles& account, std::string_view code) const {
    const auto gift =
        std::ranges::find_if(_giftCodes, [&](const GiftCode& g) { return EqualsIgnoringCase(g.code, Trim(code)); });
    if (gift == _giftCodes.end()) return {"404#礼包码不存在"};

    AccountRecord record = account.ReadRecord();
    // The code is stored as the table spells it, so typing it in other letter case does not redeem
    // it again.
    if (!record.usedCodes.insert(gift->code).second) return {"409#该礼包码已经使用过了"};
    record.noAds |= gift->grantsNoAds;
    // The rewards go out only once the code is stored as used; after a failed write it can be
    // tried again. Refusals also travel with HTTP status 200, and the number before the '#' tells
    // them apart.
    return {account.WriteRecord(record) ? "200#" + gift->rewards : "500#兑换失败，请稍后再试"};
}

}  // namespace kelvarin
