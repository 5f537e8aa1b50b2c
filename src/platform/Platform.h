#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "platform/Inbox.h"
#include "platform/Links.h"
#include "platform/account/AccountService.h"
#include "platform/http/HttpTransport.h"
#include "platform/video/RewardedVideo.h"

namespace kelvarin {

/// Everything outside the game that it talks to. A port, or a test, puts its own services in place of these.
class Platform : public Service<Platform>, public Object {
public:
    enum class Server { BuiltIn, Remote };

    /// Needs the engine running.
    explicit Platform(Server server);

    Inbox inbox;
    Links links;
    std::unique_ptr<HttpTransport> http;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<RewardedVideo> videos;

private:
    void Poll();
};

}  // namespace kelvarin
