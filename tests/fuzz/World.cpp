/*
 * Keeps one signed-in game alive across fuzz inputs and brings it back to the seed save between
 * them, reloading the scene only when the saved state differs.
 */
#include "fuzz/World.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "save/SaveManager.h"
#include "support/Drive.h"

namespace kelvarin::Fuzz {

World::World()
    : accounts(FakeAccounts::Install()),
      server(Server::Install()),
      seed(Files::Read(std::filesystem::path(SEED_SAVES) / "mid-game.json").value()) {
    // Set before the start, so that the sign-in finds its answer.
    accounts.current = AccountService::Answer{Account{"player1", "union1", "安娜"}};
    application.Start();
    Drive::Step();
    Enter();
    _seedForm = SaveForm();
}

void World::Enter() {
    std::ofstream(Saves().FileName(), std::ios::binary) << seed;
    Scene::Get().Load("Scenes/Main");
    Drive::Step(2);
    Deliver();
    server.held.clear();
    TakeWarnings();
}

void World::Reset() {
    // Late replies of the previous input land now, before the comparison, and not in the next
    // input.
    Deliver();
    server.held.clear();
    if (SaveForm() != _seedForm) {
        Enter();
        // Taken anew, so that later inputs compare with what this load gave; otherwise a lasting
        // difference would reload the scene every time.
        _seedForm = SaveForm();
    }
    if (Node* prompts = Drive::Find("PromptLayer"))
        for (const auto& dialog : prompts->Children()) dialog->SetActive(false);
    TakeWarnings();
}

void World::Deliver() {
    Platform::Get().inbox.Deliver();
}

}  // namespace kelvarin::Fuzz
