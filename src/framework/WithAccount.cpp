/*
 * Splits the platform's answer two ways: an account goes on to `then`, a missing one becomes a
 * message dialog.
 */
#include "framework/WithAccount.h"

#include "framework/Messenger.h"
#include "platform/Platform.h"

namespace kelvarin {

void WithAccount(std::function<void(const Account&)> then) {
    Platform::Get().accounts->CurrentAccount([then = std::move(then)](const AccountService::Answer& answer) {
        answer.account ? then(*answer.account) : Messenger::Get().Dialog("账号信息获取失败");
    });
}

}  // namespace kelvarin
