/*
 * Holds a Save to the rules in SaveFields.h and throws a Failure at the first breach. Checker
 * walks the fields through SaveFields::Visit and descends into lists, maps and records, while
 * Within builds the path to the faulty value. After the fields of a record have passed, CheckWhole
 * compares them with each other, so inner records are settled before the record that holds them,
 * and the Save itself comes last.
 */
#include <unordered_set>

#include "data/cities/MapManager.h"
#include "save/JsonSave.h"
#include "save/SaveFields.h"

namespace kelvarin {

namespace {

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw Failure("{}", otherwise);
}

// What has to hold between the fields of a record, once each is sound by itself

void CheckWhole(const auto&) {}

// Preferred to the empty template above for exactly this type. A record that needs a check across
// its fields gets such an overload, and it has to stand before Checker.
void CheckWhole(const Passive& passive) {
    Require(passive.ballistic || !passive.NeedsBallistic(), "it lacks its projectiles");
}

void CheckWhole(const SlotData& slot) {
    // Item 0 is an empty slot and needs no passive.
    Require(slot.itemId == 0 || slot.passive, "the gem lacks its passive");
}

void CheckWhole(const ItemCollection& entry) {
    Require(entry.itemType == Items().GetItemType(entry.itemId), "the type is not the item's");
    Require(!Items().IsResource(entry.itemId), "a resource is no entry");
    // A piece of equipment has an id of its own and a count of 1, so a count of 2 fails. Anything
    // else is a stack with equipId 0. The item is known to exist by now, since the rule for itemId
    // has already passed.
    Require(Items().IsEquip(entry.itemType) ? entry.equipId > 0 && entry.count == 1 : entry.equipId == 0,
            "it is neither one piece nor a stack");
}

void CheckWhole(const ShopItem& good) {
    Require(Items().IsEquip(good.itemId) ? good.equipItem && good.equipItem->itemId == good.itemId : !good.equipItem,
            "the piece is not the item's");
}

/// A piece that is referred to but missing is no reason to lose a game: loading drops the reference.
void CheckEquipment(const Save& save) {
    // save.equipId is the next id to hand out, so with 12 there the pieces may go up to 11. A
    // piece numbered 12 would share its id with the next new one.
    for (const auto& [equipId, piece] : save.equipItems)
        if (piece.equipId != equipId || equipId >= save.equipId) throw Failure("the piece {} has a wrong id", equipId);

    // Shared by the hero, the other roles and the item list, so a piece that is worn and also
    // listed is caught too.
    std::unordered_set<int> held;
    const auto hold = [&](int equipId) {
        if (!held.insert(equipId).second) throw Failure("the piece {} is in two places", equipId);
    };
    std::ranges::for_each(save.playerSaveData.WornEquipIds(), hold);
    for (const RoleSaveData& role : save.roleSaveDatas) std::ranges::for_each(role.WornEquipIds(), hold);

    std::unordered_set<int> stacked;
    for (const ItemCollection& entry : save.items) {
        // CheckWhole for the entry has made sure that 0 means a stack, and stacks are told apart
        // by item.
        if (entry.equipId == 0) {
            if (!stacked.insert(entry.itemId).second) throw Failure("the item {} has two stacks", entry.itemId);
            continue;
        }
        hold(entry.equipId);
        const auto piece = save.equipItems.find(entry.equipId);
        if (piece != save.equipItems.end() && piece->second.itemId != entry.itemId)
            throw Failure("the piece {} is listed as another item", entry.equipId);
    }
}

void CheckWhole(const Save& save) {
    // The field walk is over at this point, so the path has to be added by hand.
    Within("mapName", [&] { Require(Maps().mapDatas.Contains(save.mapName), "there is no such map"); });
    CheckEquipment(save);
}

/// Holds each field of a record to its rule.
struct Checker {
    void operator()(std::string_view name, const auto& member, const auto& rule) const {
        Within(name, [&] { Check(member, rule); });
    }

    template <class T>
    void Check(const T& value, const Rule& rule) const {
        if constexpr (SaveFields::Number<T>) {
            CheckNumber(value, rule);
        } else if constexpr (std::is_enum_v<T>) {
            if (!IsKnown(value)) throw Failure("{} is unknown", static_cast<int>(value));
        } else if constexpr (requires { SaveFields::Visit(*this, value); }) {
            // The rule passed in is not used for a record: its fields bring their own.
            SaveFields::Visit(*this, value);
            CheckWhole(value);
        } else {
            // A field of another type, such as double, stops the build here instead of going
            // unchecked.
            static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::string>);
        }
    }

    template <class T>
    void Check(const std::optional<T>& record, const Rule& rule) const {
        // An empty optional passes whatever the rule says; mayBeAbsent is not consulted here.
        if (record) Check(*record, rule);
    }

    template <class T>
    void Check(const std::vector<T>& list, const Rule& rule) const {
        // Comes first, so that an overlong list is not walked. For ids, the set below drops
        // repeats: 4, 7, 4 leaves two of three and fails.
        Require(list.size() <= rule.longest, "it is too long");
        for (size_t i = 0; i < list.size(); ++i) Within(i, [&] { Check(list[i], rule); });
        if constexpr (std::is_same_v<T, int>)
            Require(!rule.distinct || std::unordered_set(list.begin(), list.end()).size() == list.size(),
                    "an id stands twice");
    }

    void Check(const SaveFields::Map auto& map, const MapRule& rule) const {
        // The limit on the number of entries is taken from the key's rule, not the value's.
        // Entries are named by position, as in the written list: "/playerLevels/0/value".
        Require(map.size() <= rule.key.longest, "it is too long");
        for (size_t i = 0; const auto& entry : map) {
            Within(i++, [&] {
                (*this)("key", entry.first, rule.key);
                (*this)(rule.valueName, entry.second, rule.value);
            });
        }
    }

    /// Written so that what is not a number fails.
    static void CheckNumber(double number, const Rule& rule) {
        if (rule.zeroIsNone && number <= 0) return;
        // Comparisons with NaN are false, so the negated form refuses it, where testing for "below
        // min or above max" would let it through. The range also comes before isKnown, which is
        // thus not asked about a level of 0.
        if (!(number >= rule.min && number <= rule.max)) throw Failure("{} is out of range", number);
        if (rule.isKnown && !rule.isKnown(static_cast<int>(number))) throw Failure("{} is unknown", number);
    }
};

}  // namespace

void CheckSave(const Save& save) {
    Checker().Check(save, {});
}

}  // namespace kelvarin
