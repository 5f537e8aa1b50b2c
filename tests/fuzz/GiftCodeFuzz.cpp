// A gift code as the player types it into the gift dialog and submits it.
//
// The first byte says whether the new player's gift was taken already; the rest is typed. The new player's code is
// judged at home and gives its gift once; every other code that is not empty goes to the server exactly as the field
// holds it, in one request, and changes nothing before the server answers.

#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "dialogs/GiftDialogCtrl.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "framework/Param.h"
#include "fuzz/World.h"
#include "platform/http/Form.h"
#include "support/Drive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvarin;
    using namespace kelvarin::Fuzz;
    static World& world = *new World;
    if (size == 0) return 0;
    const bool taken = data[0] & 1;
    const std::string typed(AsText(data + 1, size - 1));

    world.Reset();
    // The seed's own value comes back afterwards, so that the next input needs no new scene.
    struct Restore {
        bool seed = Game().ControlValue(ControlFlags::NewPlayerGiftTaken);
        ~Restore() { Game().SetControlValue(ControlFlags::NewPlayerGiftTaken, seed); }
    } restore;
    Game().SetControlValue(ControlFlags::NewPlayerGiftTaken, taken);
    Dialogs().GiftShow();
    World::Deliver();
    world.server.held.clear();

    // As the keyboard types into the field, without the frame around it.
    auto& field = Drive::Visible("PromptLayer/GiftDialog/Content/InputField/Field").Get<InputField>();
    field.SetText("");
    field.Insert(typed);
    const std::string code = field.GetText();
    Expect(Utf8::Encode(Utf8::Decode(code)) == code, "the field holds sound text");
    const std::string before = SaveForm();

    Drive::Find("PromptLayer/GiftDialog")->Get<GiftDialogCtrl>().GiftCodeSubmit();
    World::Deliver();
    if (code.empty()) {
        Expect(world.server.held.empty() && SaveForm() == before, "an empty field does nothing");
        return 0;
    }
    if (EqualsIgnoringCase(code, Param::keyCode)) {
        Expect(world.server.held.empty(), "nothing is sent for the new player's code");
        Expect(Game().ControlValue(ControlFlags::NewPlayerGiftTaken), "the new player's gift is taken");
        if (taken) Expect(SaveForm() == before, "the new player's gift comes once");
        return 0;
    }
    Expect(world.server.held.size() == 1, "a code is sent once");
    const HttpRequest& sent = world.server.held.front().request;
    Expect(sent.url.ends_with("/Kelvarin/GiftCode"), "a code goes to the gift codes");
    Expect(sent.body && DecodeForm(*sent.body) == Form{{"open_id", "player1"}, {"code", code}},
           "the code goes as it was typed");
    Expect(SaveForm() == before, "nothing is given before the server answers");
    Expect(Game().ControlValue(ControlFlags::NewPlayerGiftTaken) == taken, "a server code is no new player's gift");
    return 0;
}
