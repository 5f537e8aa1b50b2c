#include "platform/account/LocalAccounts.h"

#include <random>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/account/UpdatePrompt.h"

namespace kelvarin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, openId, unionId, name)

namespace {

/// Not from the game's random source: two players who start with one seed are still two accounts.
std::string RandomId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

void LocalAccounts::Init(const Options&) {
    const auto text = Files::Read(_file);
    if (!text) return;
    try {
        _account = nlohmann::json::parse(*text).get<Account>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("{} is unreadable", _file.string());
    }
}

void LocalAccounts::CurrentAccount(OnAnswer onAnswer) {
    _inbox.Post(std::bind_front(std::move(onAnswer), Answer{_account}));
}

void LocalAccounts::Login(const std::vector<std::string>&, OnAnswer onAnswer) {
    if (!_account) MakeProfile();
    CurrentAccount(std::move(onAnswer));
}

void LocalAccounts::MakeProfile() {
    _account = Account{RandomId(), RandomId(), "冒险者"};

    // What is left of an unreadable profile may still lead its owner to their cloud save.
    std::error_code absent;
    std::filesystem::rename(_file, fmt::format("{}.unreadable-{}", _file.string(), _account->openId.substr(0, 6)),
                            absent);

    if (!Files::WriteAtomically(_file, nlohmann::json(*_account).dump(2)))
        Log::Warning("the new profile lasts only until the game is closed");
}

void LocalAccounts::StartCompliance(std::string_view) {
    if (_onCompliance) _inbox.Post(std::bind_front(_onCompliance, 0, " no limit by age applies"));
}

void LocalAccounts::ShowUpdatePrompt(std::function<void()> onCancel) {
    OpenUpdatePrompt(BuildSettings::updateLink, std::move(onCancel));
}

}  // namespace kelvarin
