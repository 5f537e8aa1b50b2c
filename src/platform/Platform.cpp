#include "platform/Platform.h"

#include "engine/Engine.h"
#include "platform/account/LocalAccounts.h"
#include "platform/http/CurlTransport.h"
#include "platform/server/LocalTransport.h"
#include "platform/video/LocalVideo.h"
#include "platform/video/VideoCard.h"

namespace kelvarin {

Platform::Platform(Server server) {
    const std::filesystem::path& dataFolder = Engine::Get().Config().dataFolder;
    if (server == Server::BuiltIn) {
        http = std::make_unique<LocalTransport>(inbox, LocalServer(dataFolder / "server"));
    } else {
        http = std::make_unique<CurlTransport>(inbox);
    }
    accounts = std::make_unique<LocalAccounts>(inbox, dataFolder / "profile.json");
    videos = std::make_unique<LocalVideo>(inbox);

    ComponentRegistry::Get().Register<VideoCard>();
    Engine::Get().onPoll.Add(this, &Platform::Poll);
}

/// In this order even a request that is answered at once completes in a later frame than it was sent in.
void Platform::Poll() {
    inbox.Deliver();
    http->Poll();
}

}  // namespace kelvarin
