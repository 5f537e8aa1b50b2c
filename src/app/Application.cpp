#include "app/Application.h"

#include <random>

#include "BuildSettings.h"
#include "app/Components.h"
#include "engine/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "framework/Param.h"

namespace kelvarin {

namespace {

EngineConfig MakeConfig(const Options& options, const std::filesystem::path& extraAssets) {
    EngineConfig config{
        .assetFolders = {System::ExecutableFolder() / "assets"},
        .font = BuildSettings::font,
        .dataFolder = options.dataFolder.empty() ? System::PreferenceFolder("Kelvarin") : options.dataFolder,
        .drawingLayers = {"Default", "SkillLow", "Role", "SkillHeight"},
    };
    if (!extraAssets.empty()) config.assetFolders.insert(config.assetFolders.begin(), extraAssets);
    return config;
}

Platform::Server ChooseServer(const Options& options) {
    Param::domain = options.server.empty() ? BuildSettings::domain : options.server;
    return Param::domain.empty() ? Platform::Server::BuiltIn : Platform::Server::Remote;
}

}  // namespace

Application::Application(const Options& options, const std::filesystem::path& extraAssets)
    : _windowSize(options.size),
      _engine(MakeConfig(options, extraAssets)),
      _lock(_engine.Config().dataFolder),
      _platform(ChooseServer(options)) {
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    if (_windowSize) Screen::Get().SetPixelSize(*_windowSize);
    RegisterComponents(ComponentRegistry::Get());
}

void Application::Start() {
    Scene::Get().LoadNow("Scenes/Boot");
}

void Application::RunInWindow() {
    Display display = Display::Open("凯尔瓦林", _windowSize);
    MainLoop(_engine, display).Run();
}

}  // namespace kelvarin
