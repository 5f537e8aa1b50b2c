#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Service.h"

namespace kelvarin {

using ConfirmCallBack = std::function<void(int index)>;

/// How the rules speak to the player without knowing any window. Whoever owns the dialogs implements it.
class Messenger : public Service<Messenger> {
public:
    /// A message that stays until it is tapped away.
    virtual void Dialog(std::string_view content) = 0;
    /// A short notice that closes by itself.
    virtual void Prompt(std::string_view content) = 0;
    /// A toast line.
    virtual void Text(std::string_view log) = 0;
    /// A question. Yes calls `callBack(index)`.
    virtual void Confirm(std::string_view text, ConfirmCallBack callBack, int index) = 0;

protected:
    ~Messenger() = default;
};

}  // namespace kelvarin
