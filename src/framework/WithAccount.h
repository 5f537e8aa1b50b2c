#pragma once

#include <functional>

#include "platform/account/AccountService.h"

namespace kelvarin {

/// Asks the platform who is signed in and goes on with that account, in a later frame. When nobody is, it tells the
/// player instead.
void WithAccount(std::function<void(const Account&)> then);

}  // namespace kelvarin
