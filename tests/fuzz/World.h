#pragma once

#include "fuzz/Stage.h"
#include "support/FakeAccounts.h"

namespace kelvarin::Fuzz {

/// The main scene of a game some hours in, signed in, with its dialogs, over a server that answers as the target says.
class World : public Stage {
public:
    World();

    /// Takes the game back to the seed save when anything has changed it since, and hides every dialog.
    void Reset();
    /// Delivers what waits in the inbox, as the next frame would.
    static void Deliver();

    FakeAccounts& accounts;
    Server& server;
    const std::string seed;

private:
    void Enter();

    std::string _seedForm;
};

}  // namespace kelvarin::Fuzz
