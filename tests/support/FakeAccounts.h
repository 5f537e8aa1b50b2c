#pragma once

#include <fmt/ranges.h>

#include "engine/core/Failure.h"
#include "platform/Platform.h"
#include "platform/account/AccountService.h"

namespace kelvarin {

/// An account service that answers as the test says. Without an answer it keeps the game waiting, as a slow store
/// would. Answers come in a later frame, as real ones do.
class FakeAccounts : public AccountService {
public:
    /// What `CurrentAccount` and `Login` answer; nothing for no answer at all.
    std::optional<Answer> current;
    std::optional<Answer> login;
    /// Whether `Login` cannot even begin.
    bool loginThrows = false;
    /// What the game asked for, in order: "init", "current", "login SCOPES", "compliance UNIONID", "update".
    std::vector<std::string> calls;
    Options options;
    OnCompliance onCompliance;
    /// What declining the update prompt does.
    std::function<void()> declineUpdate;

    /// Puts a new one in the place of the platform's, and returns it.
    static FakeAccounts& Install() {
        auto fake = std::make_unique<FakeAccounts>();
        FakeAccounts& installed = *fake;
        Platform::Get().accounts = std::move(fake);
        return installed;
    }

    void Init(const Options& given) override {
        options = given;
        calls.emplace_back("init");
    }
    void CurrentAccount(OnAnswer onAnswer) override {
        calls.emplace_back("current");
        Reply(current, std::move(onAnswer));
    }
    void Login(const std::vector<std::string>& scopes, OnAnswer onAnswer) override {
        if (loginThrows) throw Failure("the store is not installed");
        calls.push_back(fmt::format("login {}", fmt::join(scopes, " ")));
        Reply(login, std::move(onAnswer));
    }
    void RegisterComplianceCallback(OnCompliance callback) override { onCompliance = std::move(callback); }
    void StartCompliance(std::string_view unionId) override { calls.push_back(fmt::format("compliance {}", unionId)); }
    void ShowUpdatePrompt(std::function<void()> onCancel) override {
        calls.emplace_back("update");
        declineUpdate = std::move(onCancel);
    }

private:
    static void Reply(const std::optional<Answer>& answer, OnAnswer onAnswer) {
        if (answer) Platform::Get().inbox.Post(std::bind_front(std::move(onAnswer), *answer));
    }
};

}  // namespace kelvarin
