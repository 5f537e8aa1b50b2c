/*
 * Puts the game together over one data folder and runs it. The constructor turns the options into
 * the engine's configuration, locks the data folder and picks the server, then seeds the random
 * numbers and registers the components. Start loads the boot scene, and RunInWindow adds a display
 * and loops until the end.
 */
#include "app/Application.h"

#include <chrono>
#include <random>

#include "BuildSettings.h"
#include "app/Components.h"
#include "engine/MainLoop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/draw/Bitmap.h"
#include "framework/Param.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

EngineConfig MakeConfig(const Options& options, const std::filesystem::path& extraAssets) {
    EngineConfig config{
        .assetFolders = Application::AssetFolders(),
        .font = BuildSettings::font,
        .dataFolder = options.dataFolder.empty() ? System::PreferenceFolder("Kelvarin") : options.dataFolder,
        .drawingLayers = {"Default", "SkillLow", "Role", "SkillHeight"},
    };
    if (!extraAssets.empty()) config.assetFolders.insert(config.assetFolders.begin(), extraAssets);
    return config;
}

// Also stores the domain in Param, from which Boot builds the address of its version check. The
// server is built in only when neither the options nor the build settings name a domain.
Platform::Server ChooseServer(const Options& options) {
    Param::domain = options.server.empty() ? BuildSettings::domain : options.server;
    return Param::domain.empty() ? Platform::Server::BuiltIn : Platform::Server::Remote;
}

}  // namespace

std::vector<std::filesystem::path> Application::AssetFolders() {
    return {System::ExecutableFolder() / "assets", System::ExecutableFolder() / "generated"};
}

// The members are built in the order the class declares them: the lock reads the data folder out
// of the engine's configuration, so the engine has to stay declared before it.
Application::Application(const Options& options, const std::filesystem::path& extraAssets)
    : _windowSize(options.size),
      _engine(MakeConfig(options, extraAssets)),
      _lock(_engine.Config().dataFolder),
      _platform(ChooseServer(options)) {
    // Tests whether a seed was given, not its value, so a seed of 0 counts too.
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    if (_windowSize) Screen::Get().SetPixelSize(*_windowSize);
    RegisterComponents(ComponentRegistry::Get());
}

Application::~Application() {
    // The body runs before any member is destroyed, so the engine and the folder's lock last until
    // the writing is done.
    Saves().FinishWriting();
}

void Application::Start() {
    Scene::Get().LoadNow("Scenes/Boot");
}

void Application::RunInWindow() {
    Display display = Display::Open("凯尔瓦林", _windowSize);
    display.SetIcon(Bitmap::FromSvg(Resources::Get().LoadSprite("Textures/UI/WindowIcon").Svg(), {64, 64}));
    const auto started = std::chrono::steady_clock::now();
    // Kept so that frames stepped before the loop do not enter the rate: from 100 to 3700 in 60 s
    // is 60.0 a second.
    const std::uint64_t firstFrame = Time::Frame();
    MainLoop loop(_engine, display);
    loop.Run();

    // How smoothly it ran, for whoever watches the log.
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    const auto frames = static_cast<float>(Time::Frame() - firstFrame);
    Log::Info("the game ends after {:.0f} frames in {:.1f} s: {:.1f} a second", frames, seconds, frames / seconds);
    Log::Info("the longest frame took {:.0f} ms", loop.LongestFrame() * 1000);
}

}  // namespace kelvarin
