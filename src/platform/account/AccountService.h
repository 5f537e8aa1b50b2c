#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin {

/// Who is signed in: the store's ids for the player and the name to show.
struct Account {
    std::string openId;
    std::string unionId;
    std::string name;
};

/// What the store that the game came from provides: the player's account, age compliance and the update prompt.
class AccountService {
public:
    /// How the game is registered with the store, and which of its account features it offers.
    struct Options {
        std::string_view clientId;
        std::string_view clientToken;
        bool offersAccountSwitch = false;
        bool usesAgeRanges = false;
    };

    /// With neither an account nor a failure, nobody is signed in, or the player cancelled.
    struct Answer {
        std::optional<Account> account;
        std::optional<std::string> failure;
    };
    using OnAnswer = std::function<void(const Answer&)>;
    using OnCompliance = std::function<void(int code, std::string_view message)>;

    virtual ~AccountService() = default;

    virtual void Init(const Options& options) = 0;

    /// These two answer later, never inside the call.
    virtual void CurrentAccount(OnAnswer onAnswer) = 0;
    virtual void Login(const std::vector<std::string>& scopes, OnAnswer onAnswer) = 0;

    virtual void RegisterComplianceCallback(OnCompliance callback) = 0;
    virtual void StartCompliance(std::string_view unionId) = 0;

    /// Tells the player of a newer version. `onCancel` runs if they keep to this one.
    virtual void ShowUpdatePrompt(std::function<void()> onCancel) = 0;
};

}  // namespace kelvarin
