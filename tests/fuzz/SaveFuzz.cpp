// A save file, as the game loads it from the data folder and as it arrives from the cloud.
//
// Whatever the text, reading it ends in a save or in a refusal. A save that is accepted is the same when written again
// and read back, its live state saves again, and the file and the cloud accept exactly the same texts.

#include <fstream>

#include "engine/core/Files.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventText.h"
#include "fuzz/Stage.h"
#include "save/JsonSave.h"
#include "save/SaveManager.h"
#include "support/Games.h"

namespace kelvarin::Fuzz {
namespace {

/// Keeps what the cloud's download ends in.
class Arrivals : public Object {
public:
    bool heard = false;
    std::optional<Save> save;

    Arrivals() { Events().AddListener(EventText::LoadCloudSave, {this, &Arrivals::Hear}); }

private:
    void Hear(std::string_view /*eventName*/, Payload udata) {
        heard = true;
        const Save* arrived = udata.As<Save>();
        save = arrived ? std::optional(*arrived) : std::nullopt;
    }
};

struct SaveStage : Stage {
    SaveStage() {
        Games::StartRules();
        Games::BeginNew();
        arrivals.emplace();
    }
    Told told;
    std::optional<Arrivals> arrivals;
};

void ExpectWritesAgain(const Save& save) {
    Expect(JsonSaveToSave(SaveToJsonSave(save)) == save, "a save reads back as it was written");
}

}  // namespace
}  // namespace kelvarin::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvarin;
    using namespace kelvarin::Fuzz;
    static SaveStage& stage = *new SaveStage;
    const std::string text(AsText(data, size));

    stage.ClearDataFolder();
    std::ofstream(Saves().FileName(), std::ios::binary) << text;
    const std::optional<Save> local = Saves().Load();
    if (local) {
        ExpectWritesAgain(*local);
        Expect(Saves().Save(true), "the game saves again after loading a save");
        const Save written = JsonSaveToSave(*Files::Read(Saves().FileName()));
        Expect(written == Saves().GetSave(true), "the save file holds the live state");
    } else {
        Expect(!Saves().HasSave() || std::filesystem::exists(Saves().FileName().string() + ".unreadable-1"),
               "an unreadable save is set aside");
    }

    stage.arrivals->heard = false;
    stage.arrivals->save.reset();
    Saves().CloudLoadCallBack(std::nullopt, text);
    if (text == "Null" || text == "Loaded") return 0;
    Expect(stage.arrivals->heard, "the download is answered");
    Expect(stage.arrivals->save.has_value() == local.has_value(), "the file and the cloud accept the same saves");
    if (!stage.arrivals->save) return 0;
    Expect(*stage.arrivals->save == *local, "the file and the cloud read a save alike");
    Expect(Saves().CloudToLocalSave(*stage.arrivals->save), "a downloaded save replaces the local one");
    return 0;
}
