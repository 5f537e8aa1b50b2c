#pragma once

#include <queue>
#include <string>
#include <vector>

#include "data/rewards/RewardData.h"
#include "framework/Messenger.h"

namespace kelvarin::Playthrough {

/// Stands in for the dialogs: what the rules tell the player is kept, and every question is answered yes.
class Quiet : public Messenger, public RewardPresenter {
public:
    void Dialog(std::string_view content) override { Keep(content); }
    void Prompt(std::string_view content) override { Keep(content); }
    void Text(std::string_view log) override { Keep(log); }
    void Confirm(std::string_view text, ConfirmCallBack callBack, int index) override {
        Keep(text);
        if (callBack) callBack(index);
    }
    void RewardDialog(std::queue<RewardData> /*rewards*/) override {}

    /// The last lines, for a test to look at.
    std::vector<std::string> lines;

private:
    void Keep(std::string_view line) {
        if (lines.size() >= 50) lines.erase(lines.begin());
        lines.emplace_back(line);
    }
};

}  // namespace kelvarin::Playthrough
