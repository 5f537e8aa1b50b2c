#pragma once

#include "data/Content.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardData.h"
#include "framework/Messenger.h"
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"
#include "support/Games.h"

namespace kelvarin {

using testing::FieldsAre;

/// Stands in for the dialogs, and keeps what they were given.
class Listener : public Messenger, public RewardPresenter, public Object {
public:
    /// "dialog: ...", "prompt: ...", "toast: ...", "confirm: ...", and the names of the events that it listens to.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }
    /// What the reward dialog was last opened with.
    std::optional<std::vector<RewardData>> rewards;

    void Listen(std::string_view eventName) { Events().AddListener(eventName, {this, &Listener::Hear}); }

    void Dialog(std::string_view content) override { Note("dialog", content); }
    void Prompt(std::string_view content) override { Note("prompt", content); }
    void Text(std::string_view log) override { Note("toast", log); }
    void Confirm(std::string_view text, ConfirmCallBack, int) override { Note("confirm", text); }
    void RewardDialog(std::queue<RewardData> queue) override {
        for (rewards.emplace(); !queue.empty(); queue.pop()) rewards->push_back(queue.front());
    }

private:
    void Note(std::string_view kind, std::string_view text) { _lines.push_back(fmt::format("{}: {}", kind, text)); }
    void Hear(std::string_view eventName, Payload udata) {
        const int* id = udata.As<int>();
        _lines.push_back(id ? fmt::format("{} {}", eventName, *id) : std::string(eventName));
    }

    std::vector<std::string> _lines;
};

/// A new game over the tables in tests/tables, with no window.
class RulesTest : public EngineTest {
protected:
    RulesTest() {
        RestoreTables();
        Games::StartRules();
        Games::BeginNew();
    }

    void RestoreTables() const {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(Games::TestTables(), assetFolder.Path(), recursive | overwrite_existing);
    }

    /// Gives a table these rows instead, from its line 2, and reads all content again.
    void ReplaceTable(const std::string& name, const std::string& rows) const {
        WriteAsset("Datas/Csv/" + name + ".csv", "header\n" + rows);
        LoadContent();
    }

    /// A piece that is in play, but neither worn nor in the inventory.
    static int Piece(EquipItem piece) { return Items().AddEquipItem(std::move(piece)); }

    static void FillInventory() {
        while (Game().HasEmptyBeibaoItem()) Game().AddEquipItem(Piece({10003}));
    }

    /// How often each result comes up, in percent.
    template <class Draw>
    static auto Shares(Draw draw, int draws = 20000) {
        std::map<decltype(draw()), double> shares;
        for (int i = 0; i < draws; ++i) shares[draw()] += 100.0 / draws;
        return shares;
    }

    Listener heard;
};

/// Matches an entry of `Shares`.
template <class T>
auto Share(T value, double percent) {
    return testing::Pair(value, testing::DoubleNear(percent, 0.5 + percent / 40));
}

template <class Map>
auto KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace kelvarin
