#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/Camera.h"
#include "platform/account/AccountService.h"

namespace kelvarin {

/// The one component of the first scene. It starts the account and video services, builds what every later scene
/// relies on (the camera, the canvas, and "GameRoot" with the services and the player's state), has the content tables
/// read, and then signs the player in and opens the title screen. A refused sign-in ends the game.
///
/// The sign-in answers in later frames. If the first scene is replaced before then, as a test's own scene does, it
/// goes no further.
class Boot : public Component {
public:
    int targetFrameRate = 60;

    void Configure(Attributes& attributes) override;
    void Awake() override;

    /// The answer to the version check: a newer version than this one offers the update, which the player may decline.
    static void UpdateGameCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body);

private:
    void InitQuelm() const;
    static void InitVantorSDK();
    void Init() const;
    void Login();
    void UserLogin();
    static void StartAccount(const Account& account);
    static void EnterGame();
    static Camera& LoadCamera();
    static void LoadCanvas();

    std::string_view _quelmClientId;
    std::string_view _quelmClientToken;
};

}  // namespace kelvarin
