#pragma once

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "world/WorldTest.h"

namespace kelvarin {

/// A new game with an empty inventory, and ways to fill it with stacks and pieces of the test tables.
class ItemsTest : public WorldTest {
protected:
    ItemsTest() {
        Begin();
        Game().items.clear();
        Game().SetResource(ResourceType::金钱, 0);
    }

    static constexpr std::string_view beibao = "PromptLayer/BeibaoDialog/";
    static constexpr std::string_view itemDialog = "PromptLayer/ItemDialog/";
    static constexpr std::string_view grid = "PromptLayer/BeibaoDialog/Content/ScrollView/Viewport/Content";

    static void AddStack(int itemId, int count, bool locked = false) {
        Game().items.push_back({itemId, Items().GetItemType(itemId), 0, count, locked});
    }

    /// A piece in the inventory with that many sockets, the gems set in the first of them, and its strengthening.
    static int AddPiece(int itemId, ItemLevel level, int sockets = 0, std::vector<int> gems = {}, int qianghua = 0,
                        bool locked = false) {
        const int equipId = MakePiece(itemId, level, sockets, std::move(gems), qianghua);
        Game().AddEquipItem(equipId);
        Game().GetEquipConllection(equipId)->isLock = locked;
        return equipId;
    }

    /// The same piece known to the game but in no inventory, as one that is worn. A gem 0 leaves its socket empty.
    static int MakePiece(int itemId, ItemLevel level, int sockets = 0, std::vector<int> gems = {}, int qianghua = 0) {
        EquipItem piece = Items().CreateEquipItem(itemId, level);
        piece.slotDatas.clear();
        piece.qianghuaLevel = qianghua;
        const int equipId = Items().AddEquipItem(std::move(piece));
        for (int socket = 0; socket < sockets; ++socket) Items().Dakong(equipId);
        for (std::size_t gem = 0; gem < gems.size(); ++gem)
            if (gems[gem] != 0) Items().Xiangqian(equipId, gems[gem], static_cast<int>(gem));
        return equipId;
    }

    /// Lets the prompt box, which covers the screen while it shows, go away.
    static void PromptGone() { Drive::Wait(1.5f); }

    static void OpenBeibao() {
        Dialogs().ShowBeibao();
        Drive::Step();
    }
    static void Tap(std::string_view dialog, std::string_view path) { Drive::Tap(fmt::format("{}{}", dialog, path)); }
    static bool Shown(std::string_view dialog, std::string_view path) {
        const std::string full = fmt::format("{}{}", dialog, path);
        const Node* node = Drive::Find(full.ends_with('/') ? full.substr(0, full.size() - 1) : full);
        return node && node->IsActiveInHierarchy();
    }
    static std::string ItemReads(std::string_view path) { return Reads(fmt::format("{}{}", itemDialog, path)); }
    /// The entry that visible cell i of the inventory grid shows; none for an empty cell.
    static std::optional<ItemCollection> Cell(int i) {
        return Drive::Visible(fmt::format("{}/[{}]", grid, i)).GetComponent<ItemItem>()->Entry();
    }
    static int CellsShown() {
        int shown = 0;
        for (const auto& cell : Drive::Find(grid)->Children()) shown += cell->IsActive() ? 1 : 0;
        return shown;
    }
    static void TapCell(int i) {
        Drive::Tap(fmt::format("{}/[{}]", grid, i));
        Drive::Step();
    }
};

}  // namespace kelvarin
