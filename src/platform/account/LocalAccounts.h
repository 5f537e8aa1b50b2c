#pragma once

#include <filesystem>

#include "platform/Inbox.h"
#include "platform/account/AccountService.h"

namespace kelvarin {

/// An account that is a profile in the data folder, made with random ids at the first login. It asks nothing of the
/// player and sets no limit by age.
class LocalAccounts : public AccountService {
public:
    LocalAccounts(Inbox& inbox, std::filesystem::path profileFile) : _inbox(inbox), _file(std::move(profileFile)) {}

    void Init(const Options&) override;
    void CurrentAccount(OnAnswer onAnswer) override;
    void Login(const std::vector<std::string>& scopes, OnAnswer onAnswer) override;
    void RegisterComplianceCallback(OnCompliance callback) override { _onCompliance = std::move(callback); }
    void StartCompliance(std::string_view unionId) override;
    void ShowUpdatePrompt(std::function<void()> onCancel) override;

private:
    void MakeProfile();

    Inbox& _inbox;
    std::filesystem::path _file;
    std::optional<Account> _account;
    OnCompliance _onCompliance;
};

}  // namespace kelvarin
