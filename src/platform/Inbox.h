#pragma once

#include <functional>
#include <vector>

namespace kelvarin {

/// Replies on their way to the game. The platform's services put them here instead of calling back, so that a reply
/// never arrives inside the call that asked for it.
class Inbox {
public:
    void Post(std::function<void()> reply) { _replies.push_back(std::move(reply)); }

    /// Hands over the replies, in order. One that is posted meanwhile waits for the next time.
    void Deliver();

private:
    std::vector<std::function<void()>> _replies;
};

}  // namespace kelvarin
