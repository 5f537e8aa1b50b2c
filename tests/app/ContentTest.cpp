/*
 * Holds the game's tables to the rules that play depends on. Row helpers name a row for a failure
 * message, SkillsNamedBy and BuffsOf collect what a skill or a piece leads to, and the tests check
 * references, pictures, models, walking distances, balance and progress. Some tests play instead
 * of reading: Fight and Wins run battles, and Opening::Walk takes a game forward and tells in
 * which round each place opens. Sources and Met build on that walk to ask whether what the player
 * needs, or what the rules offer, is ever within reach.
 */
#include "app/ContentTest.h"

#include <ranges>

#include "battle/BattleManager.h"
#include "battle/effects/AnimationManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/skills/BuffManager.h"
#include "engine/assets/Sprite.h"
#include "engine/draw/Bitmap.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/Param.h"

namespace kelvarin {
namespace {

using enum AttrType;

// These are ids of the role table. The fights below build their armies from them, so renumbering
// those roles changes what the balance tests measure.
constexpr int swordsman = 6;
constexpr int archer = 7;
constexpr int knight = 8;

// What a failure calls a row: its table, its id and its name.

template <class Record>
std::string RowName(std::string_view table, const Table<Record>& records, int id, std::string Record::*name) {
    // Find gives null for an id that is not there, so a message about a broken reference can still
    // be built. The member pointer picks the column that holds the name.
    const Record* record = records.Find(id);
    return fmt::format("{} {} {}", table, id, record ? record->*name : "(which is not there)");
}

std::string CityRow(int id) {
    return RowName("city", Cities().cityDatas, id, &CityData::cityName);
}

std::string BuildingRow(int id) {
    return RowName("building", Cities().buildItemDatas, id, &BuildItemData::buildItemName);
}

std::string TansuoRow(int id) {
    return RowName("exploration", Cities().tansuoDatas, id, &TansuoData::tansuoName);
}

std::string ChallengeRow(int id) {
    return RowName("challenge", Cities().challengeDatas, id, &ChallengeData::challengeName);
}

std::string RoleRow(int id) {
    return RowName("role", Roles().roleDatas, id, &RoleData::roleName);
}

std::string ItemRow(int id) {
    return RowName("item", Items().itemDatas, id, &ItemData::itemName);
}

std::string SkillRow(int id) {
    // Contains comes before SkillName because this is also called when the missing skill is the
    // very thing to report.
    return fmt::format("skill {} {}", id,
                       Skills().SkillDatas().Contains(id) ? Skills().SkillName(id) : "(which is not there)");
}

/// One line each.
std::string Lines(const std::vector<std::string>& lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

/// Whatever kind a skill is of.
const SkillData& Base(const AnySkillData& skill) {
    // Each alternative has SkillData as its base. The written return type makes the lambda hand
    // out a reference into the variant and not a copy, so the result is good only while the skill
    // passed in exists.
    return std::visit([](const auto& data) -> const SkillData& { return data; }, skill);
}

/// The passives of a passive skill; none for another kind.
std::span<const Passive> PassivesOf(const AnySkillData& skill) {
    // The span views the passives inside the skill and owns nothing, so the skill has to outlive
    // it. get_if gives null for another kind, which falls through to the empty span.
    if (const auto* passive = std::get_if<PassiveSkillData>(&skill)) return passive->passives;
    return {};
}

/// The buffs that a skill gives when it lands, and those that its passives give.
std::vector<BuffData> BuffsOf(const AnySkillData& skill) {
    std::vector<BuffData> buffs;
    std::visit(
        [&](const auto& data) {
            // Whether a kind of skill has buffDatas is decided when the code is compiled. A new
            // kind with such a member is covered without a change here, and one without it leaves
            // the list empty.
            if constexpr (requires { data.buffDatas; }) buffs = data.buffDatas;
        },
        skill);
    for (const Passive& passive : PassivesOf(skill))
        buffs.insert(buffs.end(), passive.buffDatas.begin(), passive.buffDatas.end());
    return buffs;
}

/// The skills that a passive casts, grants or upgrades to.
std::vector<int> SkillsNamedBy(const Passive& passive) {
    using enum PassiveType;
    // Which field holds an id depends on the kind: skillId for the two that cast, value for 附加技能,
    // and both for 升级技能. Other kinds go to the empty default, so that their plain numbers are not
    // taken for skill ids.
    switch (passive.passiveType) {
        case 触发技能:
        case 阵亡后释放技能: return {passive.skillId};
        case 附加技能: return {passive.value};
        case 升级技能: return {passive.value, passive.skillId};
        default: return {};
    }
}

/// The same for a fixed passive of a piece of equipment, whose bounds hold the skill ids of 附加技能 and 升级技能.
std::vector<int> SkillsNamedBy(const EquipFixPassive& fixed) {
    using enum PassiveType;
    // An 升级技能 with the bounds 5 and 9 names the skills 5 and 9. For 附加技能 the lower bound is
    // enough, because another test requires both bounds to be equal.
    switch (fixed.passiveType) {
        case 触发技能:
        case 阵亡后释放技能: return {fixed.skillId};
        case 附加技能: return {fixed.minValue};
        case 升级技能: return {fixed.minValue, fixed.maxValue};
        default: return {};
    }
}

bool IsEquipment(const ItemData& item) {
    return Items().IsEquip(item.itemType);
}

/// The classes that the hero can take: what certificates and the rebirths on offer give, and 勇者.
std::set<int> HeroClasses() {
    // The starting class is put in by hand, so it counts even if no certificate or rebirth leads
    // to it. A set, because a certificate and a rebirth may give the same class.
    std::set<int> classes{Param::defaultPlayerRoleId};
    for (const auto& [id, item] : Items().itemDatas)
        if (item.itemType == ItemType::转职证) classes.insert(item.itemValue);
    for (const RaceType race : Races().raceTypes) classes.insert(Races().RaceData(race).defaultRoleId);
    return classes;
}

/// The roles that a building lets the player recruit.
std::set<int> Recruits() {
    std::set<int> recruits;
    for (const auto& [id, building] : Cities().buildItemDatas)
        recruits.insert(building.roleIds.begin(), building.roleIds.end());
    return recruits;
}

// Follows the ids in each table to the table that they point into: from cities to places, from
// stages to roles, from places to items, and from skills to roles, projectiles, effects and
// further skills. The helpers use EXPECT, so one run lists the broken references together, each
// with the row that holds it.
TEST_F(ContentTest, EverythingThatARowNamesIsThere) {
    const auto expectRole = [](int roleId, const std::string& where) {
        EXPECT_TRUE(Roles().roleDatas.Contains(roleId)) << where << " names role " << roleId;
    };
    const auto expectItem = [](int itemId, const std::string& where) {
        EXPECT_TRUE(Items().HasItem(itemId)) << where << " names item " << itemId;
    };
    const auto expectSkill = [](int skillId, const std::string& where) {
        EXPECT_TRUE(Skills().SkillDatas().Contains(skillId)) << where << " names skill " << skillId;
    };
    const auto expectThrow = [](int throwId, const std::string& where) {
        EXPECT_TRUE(Throws().throwDatas.Contains(throwId)) << where << " names projectile " << throwId;
    };
    // An item of a drop list has to be of the kind that the list draws.
    const auto expectKind = [](int itemId, auto isKind, std::string_view kind, const std::string& where) {
        // HasItem stands first, so itemDatas is not asked for an item that is missing. A missing
        // item and one of the wrong kind give the same message.
        EXPECT_TRUE(Items().HasItem(itemId) && isKind(Items().itemDatas[itemId]))
            << where << " drops " << ItemRow(itemId) << " as " << kind;
    };
    for (const auto& [id, city] : Cities().cityDatas) {
        for (const int tansuoId : city.tansuoIds)
            EXPECT_TRUE(Cities().tansuoDatas.Contains(tansuoId)) << CityRow(id) << " lists exploration " << tansuoId;
        for (const int challengeId : city.challengeIds)
            EXPECT_TRUE(Cities().challengeDatas.Contains(challengeId))
                << CityRow(id) << " lists challenge " << challengeId;
    }
    for (const auto& [id, building] : Cities().buildItemDatas)
        for (const int roleId : building.roleIds) expectRole(roleId, BuildingRow(id));
    for (const auto& [id, place] : Cities().tansuoDatas) {
        EXPECT_GE(place.tansuoItemDatas.size(), 2u) << TansuoRow(id);
        for (const TansuoItemData& stage : place.tansuoItemDatas) {
            EXPECT_FALSE(stage.armies.empty()) << TansuoRow(id) << " has a stage without enemies: " << stage.desc;
            for (const Armies& group : stage.armies) expectRole(group.roleId, TansuoRow(id));
        }
        for (const int itemId : place.equipIds) expectKind(itemId, IsEquipment, "equipment", TansuoRow(id));
        for (const int itemId : place.proveIds)
            expectKind(
                itemId, [](const ItemData& item) { return item.itemType == ItemType::转职证; }, "a certificate",
                TansuoRow(id));
        for (const int itemId : place.materialIds)
            expectKind(
                itemId, [](const ItemData& item) { return item.itemType == ItemType::材料; }, "a material",
                TansuoRow(id));
        // A drop whose list is empty could draw nothing.
        EXPECT_TRUE(place.equipRate == 0 || !place.equipIds.empty()) << TansuoRow(id) << " drops no equipment";
        EXPECT_TRUE(place.proveRate == 0 || !place.proveIds.empty()) << TansuoRow(id) << " drops no certificate";
        EXPECT_TRUE(place.cailiaoRate == 0 || !place.materialIds.empty()) << TansuoRow(id) << " drops no material";
    }
    for (const auto& [id, challenge] : Cities().challengeDatas) {
        EXPECT_FALSE(challenge.battleData.armies.empty()) << ChallengeRow(id) << " has no enemies";
        for (const Armies& group : challenge.battleData.armies) {
            expectRole(group.roleId, ChallengeRow(id));
            // The preview shows the level, so the table says it.
            EXPECT_GT(group.level, 0) << ChallengeRow(id) << " leaves the level of role " << group.roleId << " open";
        }
        for (const BattleRewardItemData& reward : challenge.battleData.battleRewardItemDatas)
            expectItem(reward.itemId, ChallengeRow(id));
    }
    for (const auto& [id, role] : Roles().roleDatas) {
        for (const int skillId : role.skills) expectSkill(skillId, RoleRow(id));
        // Only a positive throwId is a reference. A role with 0 has no projectile, and there is
        // nothing to look up.
        if (role.throwId > 0) expectThrow(role.throwId, RoleRow(id));
    }
    for (const auto& [id, skill] : Skills().SkillDatas()) {
        if (const auto* call = std::get_if<CallSkillData>(&skill)) {
            EXPECT_FALSE(call->roles.empty()) << SkillRow(id) << " summons nobody";
            for (const CallRole& summon : call->roles) expectRole(summon.roleId, SkillRow(id));
        }
        std::visit(
            [&, &id = id](const auto& data) {
                // Kinds of skill without an animationId are passed over at compile time. Among the
                // others, an id that is not positive means that no effect plays.
                if constexpr (requires { data.animationId; }) {
                    if (data.animationId > 0) {
                        EXPECT_NO_THROW(Animations().GetAnimationData(data.animationId))
                            << SkillRow(id) << " plays effect " << data.animationId;
                    }
                }
            },
            skill);
        for (const Passive& passive : PassivesOf(skill)) {
            for (const int skillId : SkillsNamedBy(passive)) expectSkill(skillId, SkillRow(id));
            if (passive.ballistic && passive.ballistic->throwId > 0)
                expectThrow(passive.ballistic->throwId, SkillRow(id));
            // The lines above accept a passive without projectile data. This check demands the
            // data from the kinds that cannot do without it.
            if (passive.NeedsBallistic()) {
                EXPECT_TRUE(passive.ballistic)
                    << SkillRow(id) << " has a passive " << Index(passive.passiveType) << " without its projectiles";
            }
        }
        if (const auto* halo = std::get_if<HaloSkillData>(&skill)) {
            EXPECT_FALSE(halo->haloData.haloItems.empty()) << SkillRow(id) << " is a halo of nothing";
            for (const int roleId : halo->haloData.roleIds) expectRole(roleId, SkillRow(id));
            // An implication written as an or: either the halo counts something other than named
            // units, or its list of roles has entries.
            EXPECT_TRUE(halo->haloData.haloTarget != HaloTarget::指定单位 || !halo->haloData.roleIds.empty())
                << SkillRow(id) << " counts the units that it names, and names none";
        }
    }
    for (const auto& [id, item] : Items().itemDatas) {
        for (const EquipFixPassive& fixed : item.fixPassives) {
            for (const int skillId : SkillsNamedBy(fixed)) expectSkill(skillId, ItemRow(id));
            if (fixed.throwId > 0) expectThrow(fixed.throwId, ItemRow(id));
        }
        // A certificate leads to a hero class, which has its own model and portrait.
        if (item.itemType == ItemType::转职证) {
            expectRole(item.itemValue, ItemRow(id));
            // Contains keeps IsHero from being asked about a role that the line above has already
            // reported as missing.
            EXPECT_TRUE(Roles().roleDatas.Contains(item.itemValue) && Roles().IsHero(item.itemValue))
                << ItemRow(id) << " leads to " << RoleRow(item.itemValue) << ", which is no hero";
        }
    }
    for (const auto& [race, data] : Races().raceDatas) {
        const std::string where = fmt::format("race {} {}", Index(race), data.raceName);
        // A disabled race may leave its role open. Once it names one, the role is held to the same
        // rules as for a race on offer.
        if (!data.isDisabled || data.defaultRoleId > 0) {
            expectRole(data.defaultRoleId, where);
            EXPECT_TRUE(Roles().roleDatas.Contains(data.defaultRoleId) && Roles().IsHero(data.defaultRoleId) &&
                        Roles().GetRaceType(data.defaultRoleId) == race)
                << where << " makes the hero " << RoleRow(data.defaultRoleId) << ", no hero of that race";
        }
        for (const ItemContainer& price : data.itemContainers) expectItem(price.itemId, where);
    }
}

// Relies on the sprite lookups throwing when a picture is missing. EXPECT_NO_THROW turns that into
// a failure that names the row, and the loop goes on to the next.
TEST_F(ContentTest, EveryPictureAndEffectThatARowNamesIsThere) {
    for (const auto& [id, item] : Items().itemDatas) EXPECT_NO_THROW(Items().ItemUISprite(id)) << ItemRow(id);
    for (const auto& [id, skill] : Skills().SkillDatas()) {
        EXPECT_NO_THROW(Skills().GetSkillSprite(id)) << SkillRow(id);
        // The health bars show each buff and halo that a unit has.
        for (const BuffData& buff : BuffsOf(skill))
            EXPECT_NO_THROW(Buffs().LoadBuffSprite(buff.buffType))
                << SkillRow(id) << " gives buff " << Index(buff.buffType);
        if (const auto* halo = std::get_if<HaloSkillData>(&skill)) {
            EXPECT_NO_THROW(Buffs().LoadHaloSprite(halo->haloData.spriteIndex)) << SkillRow(id);
        }
    }
    for (const auto& [race, data] : Races().raceDatas) EXPECT_NO_THROW(Races().GetRaceSprite(race)) << data.raceName;
    for (const auto& [id, projectile] : Throws().throwDatas) EXPECT_NO_THROW(Throws().GetThrowSprite(id)) << id;
    const EnumSprites<BattleEnvType> battlegrounds("Textures/BattleBackground");
    for (const auto& [id, place] : Cities().tansuoDatas)
        EXPECT_NO_THROW(battlegrounds[place.battleEnvType]) << TansuoRow(id);
    for (const auto& [id, challenge] : Cities().challengeDatas)
        EXPECT_NO_THROW(battlegrounds[challenge.battleEnvType]) << ChallengeRow(id);
    for (const auto& [name, world] : Maps().mapDatas) {
        // A world that is not open is not held to having a layout. For an open one the ASSERT is
        // needed, because the lines below read through the optional.
        if (!world.ableOpen) continue;
        const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData(name);
        ASSERT_TRUE(map.has_value()) << "the open map " << name << " has no layout";
        EXPECT_NO_THROW(Resources::Get().LoadSprite("Textures/Map/" + map->background)) << name;
        for (const BuildSaveData& marker : map->buildDatas)
            EXPECT_NO_THROW(Resources::Get().LoadSprite(marker.buildSprite)) << name << " " << marker.buildSprite;
    }
    // Each effect plays its template, and does what its skill does at a frame that its clip reaches.
    for (const auto& [id, effect] : Animations().AnimationDatas()) {
        const std::string path = "Prefabs/Animation/Skill/" + effect.animationName;
        // Stays null when Instantiate throws. The rest of the round is then skipped, so a missing
        // template costs one failure and not the whole run.
        Node* node = nullptr;
        EXPECT_NO_THROW(node = &Instantiate(path, Scene::Get().Root())) << "effect " << id << " " << path;
        if (!node) continue;
        auto* animation = node->GetComponent<Animation>();
        EXPECT_NE(node->GetComponent<AnimationPlayer>(), nullptr) << path;
        ASSERT_NE(animation, nullptr) << path;
        // Length times rate is the number of frames. A clip of half a second at 60 frames a second
        // has 30, so actionFrame may be 0 to 29, while 30 would lie past its end.
        const Clip& clip = *animation->DefaultState().clip;
        EXPECT_THAT(effect.actionFrame,
                    testing::AllOf(testing::Ge(0), testing::Lt(ToInt(clip.length * clip.frameRate))))
            << "effect " << id << " " << effect.animationName;
        node->Destroy();
    }
}

TEST_F(ContentTest, EachAchievementNamesWhatIsThereIsReportedByPlayAndPays) {
    for (const auto& [achieveId, data] : Achieves().achieveDatas) {
        // Nothing in play reports an item got, and a kind that the game does not know is never tested.
        EXPECT_TRUE(IsKnown(data.achieveType) && data.achieveType != AchieveType::获得物品) << data.achieveName;
        // achieveData is a variant, and only its int form is an id. The kind of the achievement
        // tells which table the id belongs to: challenges and explorations for the two named
        // kinds, roles for the others.
        if (const int* target = std::get_if<int>(&data.achieveData)) {
            switch (data.achieveType) {
                case AchieveType::挑战成功:
                    EXPECT_TRUE(Cities().challengeDatas.Contains(*target)) << data.achieveName;
                    break;
                case AchieveType::探索成功:
                    EXPECT_TRUE(Cities().tansuoDatas.Contains(*target)) << data.achieveName;
                    break;
                default: EXPECT_TRUE(Roles().roleDatas.Contains(*target)) << data.achieveName;
            }
        }
        EXPECT_FALSE(Achieves().AchieveText(achieveId).empty()) << data.achieveName;
        EXPECT_GT(data.hunshi, 0) << data.achieveName;
    }
}

TEST_F(ContentTest, EachExchangePaysWithWhatTheInventoryHoldsForWhatIsThere) {
    for (const auto& [duihuanId, trade] : Duihuan().DuihuanDatas()) {
        // ASSERT, because the checks below ask for the kind of both items and need them to be
        // there.
        ASSERT_TRUE(Items().HasItem(trade.duihuanItemId) && Items().HasItem(trade.needItemId)) << duihuanId;
        // Resources, soul stones and pieces never lie in the inventory as a stack, so they could never be paid.
        EXPECT_FALSE(Items().IsResource(trade.needItemId) || Items().IsEquip(trade.needItemId)) << duihuanId;
        EXPECT_GT(trade.count, 0) << duihuanId;
    }
}

TEST_F(ContentTest, EveryRoleHasAModelThatStrikesWithinItsClipsAndAPortrait) {
    for (const auto& [key, role] : Roles().roleDatas) {
        Node& unit = Roles().LoadRolePrefab(role.roleId).Instantiate(Scene::Get().Root());
        Node* model = unit.Find("Model");
        ASSERT_NE(model, nullptr) << role.roleName;
        auto* clips = model->GetComponent<Animation>();
        ASSERT_NE(clips, nullptr) << role.roleName;
        // The map's Player plays its model's clips by these same four names, so a model that lacks
        // one is caught here and not while walking.
        for (const char* clip : {"Idle", "Move", "Atk", "Skill"}) EXPECT_NO_THROW(clips->State(clip)) << role.roleName;
        for (const char* anchor : {"Point/Bow", "Point/Blood", "Point/Header", "Point/Body", "Point/Foot"})
            EXPECT_NE(unit.Find(anchor), nullptr) << role.roleName << " " << anchor;
        // Counts a clip's frames as length times rate. The strike has to fall strictly inside:
        // with 40 frames, 1 to 39 pass, while 0 and 40 fail.
        const auto frames = [&](const char* name) {
            const Clip& clip = *clips->State(name).clip;
            return ToInt(clip.length * clip.frameRate);
        };
        EXPECT_THAT(role.damageFrame, testing::AllOf(testing::Gt(0), testing::Lt(frames("Atk")))) << role.roleName;
        EXPECT_THAT(role.skillFrame, testing::AllOf(testing::Gt(0), testing::Lt(frames("Skill")))) << role.roleName;
        unit.Destroy();
        EXPECT_NO_THROW(Roles().GetUISprite(role.roleId)) << role.roleName;
    }
}

/// What a picture covers around its pivot, in world units, leaving out the empty margin of its canvas.
Rect InkBounds(const Sprite& sprite) {
    // Kept by sprite id, so a part that several models share is drawn once. This holds as long as
    // an id is not given to another picture during the run.
    static std::map<std::uint32_t, Rect> known;
    if (const auto found = known.find(sprite.Id()); found != known.end()) return found->second;
    return known[sprite.Id()] = [&] {
        constexpr int side = 64;
        const Bitmap bitmap = Bitmap::FromSvg(sprite.Svg(), {side, side});
        // low starts at the far corner and high at the near one, so the first pixel with ink sets
        // both, and each later one can only widen the box.
        Vec2 low{side, side};
        Vec2 high{0, 0};
        // Alpha up to 40 counts as empty, so faint edges do not widen the box. high takes x + 1
        // and y + 1 because a pixel reaches to the start of the next one.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (bitmap.At(x, y).a > 40) low = glm::min(low, Vec2(x, y)), high = glm::max(high, Vec2(x + 1, y + 1));
        const Rect whole = sprite.WorldBounds();
        // Used to turn cells into world units. For a picture that reaches from -1 to 1 across,
        // size.x is 2, and ink in columns 16 to 48 of the 64 covers -0.5 to 0.5.
        const Vec2 size = whole.max - whole.min;
        // The bitmap counts rows down from the top, the world up from the bottom.
        return Rect{{whole.min.x + size.x * low.x / side, whole.max.y - size.y * high.y / side},
                    {whole.min.x + size.x * high.x / side, whole.max.y - size.y * low.y / side}};
    }();
}

/// The box that a unit's figure covers in its resting pose, without its shadow, and with its weapon or without.
Rect FigureBox(Node& unit, bool withWeapon) {
    // Empty until the first part is counted. Starting from a zero box instead would pull the
    // origin into the figure.
    std::optional<Rect> box;
    for (SpriteRenderer* part : unit.At("Model").GetComponentsInChildren<SpriteRenderer>()) {
        const std::string& name = part->GetNode().name;
        if (name == "Shadow" || (name == "Weapon" && !withWeapon) || !part->sprite) continue;
        // The ink box is taken through the part's own transform, so that parts placed, turned or
        // scaled by their parents can be joined into one box.
        const Rect bounds = part->GetNode().WorldTransform().Bounds(InkBounds(*part->sprite));
        box = box ? Rect{glm::min(box->min, bounds.min), glm::max(box->max, bounds.max)} : bounds;
    }
    // A unit without a counted part gives an empty box, whose height of 0 fails the size check of
    // the test below.
    return box.value_or(Rect{});
}

TEST_F(ContentTest, EveryRoleHasItsAnchorsOnItsFigureAndASensibleSize) {
    for (const auto& [key, role] : Roles().roleDatas) {
        Node& unit = Roles().LoadRolePrefab(role.roleId).Instantiate(Scene::Get().Root());
        // A spear or a staff may stand above the head; the name and the bar go over the head.
        const Rect box = FigureBox(unit, false);
        // Two boxes are needed. The unarmed one places the name, the bar and the body point, while
        // the armed one bounds the point where shots leave, which may lie at the end of a staff.
        const Rect armed = FigureBox(unit, true);
        const auto at = [&](std::string_view anchor) { return unit.At(fmt::format("Point/{}", anchor)).position; };
        const std::string what = fmt::format("{} {}: the figure covers {:.2f} to {:.2f} across and up to {:.2f}",
                                             role.roleId, role.roleName, box.min.x, box.max.x, box.max.y);
        // A common figure stands about 0.65 high, a boss up to twice that, and the castle's hound a little more.
        EXPECT_THAT(box.max.y, testing::AllOf(testing::Gt(0.25f), testing::Le(1.5f))) << what;
        EXPECT_THAT(at("Foot"), IsNear(0, 0)) << what;
        // The name and the health bar sit just above the head, the bar over the name.
        EXPECT_THAT(at("Header").y, testing::AllOf(testing::Ge(box.max.y - 0.1f), testing::Le(box.max.y + 0.12f)))
            << what;
        // For a figure 0.65 high, the header may stand from 0.55 to 0.77, the blood point from the
        // header up to 0.85, and the body point from about 0.16 to 0.46.
        EXPECT_THAT(at("Blood").y, testing::AllOf(testing::Ge(at("Header").y), testing::Le(box.max.y + 0.2f))) << what;
        EXPECT_THAT(at("Body").y, testing::AllOf(testing::Ge(0.25f * box.max.y), testing::Le(0.7f * box.max.y)))
            << what;
        // Shots leave from the figure, or just ahead of the staff or the muzzle, not from the air beside it.
        const Vec2 bow = at("Bow");
        // The margin of 0.08 applies sideways only. Upwards the armed figure is the limit, and
        // downwards the ground at 0.
        EXPECT_TRUE(bow.x >= armed.min.x - 0.08f && bow.x <= armed.max.x + 0.08f && bow.y >= 0 && bow.y <= armed.max.y)
            << what << "; armed, " << armed.min.x << " to " << armed.max.x << " and up to " << armed.max.y
            << "; the bow is at " << bow.x << ", " << bow.y;
        unit.Destroy();
    }
}

TEST_F(ContentTest, TheHeroIsTheLastBraveAndTheDummyHarmsNoOne) {
    const RoleData& hero = Roles().roleDatas[22];
    EXPECT_EQ(hero.roleName, "勇者");
    EXPECT_EQ(hero.raceType, RaceType::人类);
    EXPECT_THAT(hero.skills, ElementsAre(22));

    // The city screen's dummy button fights role 71 at level 200 for as long as the player likes.
    Games::BeginNew();
    battle->BattleBegin({.battleType = BattleType::木桩,
                         .battleEnvType = BattleEnvType::室外,
                         .armies = {{.roleId = 71, .count = 1, .level = 200}}});
    Drive::Wait(30);
    ASSERT_EQ(battle->Units(Camp::我方).size(), 1u);
    const BattleRole& yongzhe = *battle->Units(Camp::我方).front();
    // Full health after the long wait shows that the dummy does no harm, and its own lost health
    // in the next check shows that the two really fought. Without that second check a hero who
    // never reached it would pass too.
    EXPECT_EQ(yongzhe.hp, yongzhe.maxHp);
    EXPECT_LT(battle->Units(Camp::敌方).front()->hp, battle->Units(Camp::敌方).front()->maxHp);
    EXPECT_FALSE(battle->IsOver());
    battle->BattleEnd();
    EXPECT_EQ(Roles().GetRoleAttr(71, 200, true).atk, 0);
    EXPECT_LE(Roles().GetExperience(71), 1);
}

TEST_F(ContentTest, ANewGameBuildsItsFirstBuildingForNothing) {
    const auto offered = [] { return Cities().GetBuildList(); };
    ASSERT_THAT(offered(), ElementsAre(1));
    // ConsumeResourVerify returns the objection to a purchase, so an empty text means that a new
    // game can pay for building 1 with what it starts with.
    EXPECT_EQ(Game().ConsumeResourVerify(Cities().GetAllConsumeResource(1, 1)), "");
    EXPECT_EQ(Game().renkou, 0);
    EXPECT_THAT(Cities().GetTansuoList(1), ElementsAre(1));
}

TEST_F(ContentTest, TheHeroAloneWinsTheFirstExplorationHoweverItsPointsAreSpent) {
    const std::vector<std::vector<AttrType>> spendings = {{},
                                                          {力量, 力量, 力量, 力量, 力量},
                                                          {敏捷, 敏捷, 敏捷, 敏捷, 敏捷},
                                                          {智力, 智力, 智力, 智力, 智力},
                                                          {力量, 敏捷, 智力, 智力, 力量}};
    const TansuoData& first = Cities().tansuoDatas[1];
    ASSERT_EQ(first.tansuoCount, 2);
    for (const auto& spending : spendings) {
        for (size_t stage = 0; stage < first.tansuoItemDatas.size(); ++stage) {
            // A new game for each stage, so that points, levels and wounds from the fight before
            // do not count in this one. The points are spent before the fight begins.
            Games::BeginNew();
            for (const AttrType point : spending) Roles().RoleAddPoint(*Game().player, point);
            const Outcome outcome = Fight(Stage(1, stage));
            // Each run draws two stages: 20 to 40 seconds of fighting in all.
            EXPECT_TRUE(outcome.won) << spending.size() << " points, stage " << stage;
            EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Ge(10), testing::Le(20)))
                << spending.size() << " points, stage " << stage;
        }
    }
}

TEST_F(ContentTest, TheCampPaysForThreeSwordsmenWithinFiveMinutes) {
    // Only the camp's own income counts here: the first exploration's bundles come on top.
    Game().AddBuilt(1);
    // Recorded as done without being fought, so that what depends on the first exploration can
    // open while its rewards stay out of the count.
    Game().TansuoSuccess(1);
    std::vector<float> recruited;
    // Each round plays one second of frames and then tries to spend. Something affordable in the
    // middle of a second is bought at its end, so the times are whole seconds.
    for (int second = 1; second <= 300; ++second) {
        // The main scene gathers once a frame.
        for (int frame = 0; frame < Drive::framesPerSecond; ++frame) {
            Drive::Step();
            Caiji().Update();
        }
        // Building 2 is tried before 3, so it goes first when the money would do for either. Each
        // price is verified before it is taken, and a building that stands is passed over.
        for (const int buildingId : {2, 3}) {
            const ResourceConsume price = Cities().GetAllConsumeResource(1, buildingId);
            if (!Game().IsBuilt(buildingId) && Game().ConsumeResourVerify(price).empty()) {
                Game().ConsumeResource(price);
                Game().AddBuilt(buildingId);
            }
        }
        const ResourceConsume price = Roles().RoleResourceConsume(swordsman);
        // A recruit needs building 3, room in the population and the price, and at most one joins
        // in a second. The price is taken before the role is added.
        if (Game().IsBuilt(3) && Game().GetExistingRenkou() < Game().renkou &&
            Game().ConsumeResourVerify(price).empty()) {
            Game().ConsumeResource(price);
            Game().AddRole(swordsman);
            recruited.push_back(ToFloat(second));
        }
    }
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), ElementsAre(swordsman));
    // Exactly three. The loop runs for the full 300 seconds and does not stop at the third, so a
    // fourth recruit would fail the test as well.
    ASSERT_EQ(recruited.size(), 3u);
    EXPECT_LE(recruited[0], 180);
}

TEST_F(ContentTest, EachFightAsksForTheArmyThatItsTextPromises) {
    // Each pairing is fought four times, because chance plays a part. EQ with runs asks for four
    // wins out of four, EQ with 0 for none, and LT only for one defeat at least. The second
    // argument of Wins is the level of the army.
    const int runs = 4;
    const std::vector<int> hero;
    const std::vector<int> swordsmen = {swordsman, swordsman, swordsman};
    const std::vector<int> withArchers = {swordsman, swordsman, swordsman, archer, archer, archer};
    const std::vector<int> withKnight = {swordsman, swordsman, swordsman, archer, archer, archer, knight};
    const auto anyStage = [](int tansuoId) {
        // The stage is drawn when the returned function is called, so the runs can meet different
        // stages. The capture is by value because tansuoId is gone once anyStage has returned.
        return [=] { return Stage(tansuoId, static_cast<size_t>(Random::Int(0, 2))); };
    };
    // The wolf run and the mill are for the first troops; the hero alone often falls.
    EXPECT_LT(Wins(runs, 1, hero, [] { return Stage(2, 1); }), runs);
    EXPECT_EQ(Wins(runs, 1, {swordsman, swordsman}, anyStage(2)), runs);
    EXPECT_EQ(Wins(runs, 1, swordsmen, anyStage(3)), runs);
    EXPECT_EQ(Wins(runs, 1, swordsmen, [] { return Challenge(1); }), runs);
    // A fresh hero with three swordsmen is no match for the patrol, which falls to archers a few levels on.
    EXPECT_EQ(Wins(runs, 1, swordsmen, [] { return Challenge(2); }), 0);
    EXPECT_EQ(Wins(runs, 3, withArchers, [] { return Challenge(2); }), runs);
    // The warlord is too much for the army that beat the patrol: he wants the knight too, and some levels.
    EXPECT_EQ(Wins(runs, 3, withArchers, [] { return Challenge(3); }), 0);
    EXPECT_EQ(Wins(runs, 8, withKnight, [] { return Challenge(3); }), runs);
}

TEST_F(ContentTest, TheFirstPiecesDoNotWinTheWolfKingForTheHeroAlone) {
    // What the first two explorations drop most: a sword, a wolf vest and straw shoes, all of the lowest quality.
    const auto geared = [] {
        // The pieces are put on by the same function that hands over the challenge, so the hero is
        // geared whenever the fight is asked for. The member pointer names the slot, and the slot
        // takes what AddEquipItem returns.
        for (const auto& [slot, itemId] :
             {std::pair{&Role::wuqi, 10061}, {&Role::fangju, 10064}, {&Role::xiezi, 10066}})
            (*Game().player).*slot = Items().AddEquipItem(Items().CreateEquipItem(itemId, ItemLevel::普通));
        return Challenge(1);
    };
    EXPECT_EQ(Wins(6, 1, {}, geared), 0);
}

TEST_F(ContentTest, EveryBuildingExplorationAndChallengeOpensInTurn) {
    // Every prerequisite names what is there,
    const auto expectThere = [](const Prerequisites& wants, const std::string& what) {
        // An id of 0 or less means that nothing is waited for. The same holds for the exploration
        // and the challenge below.
        EXPECT_TRUE(wants.preBuildId <= 0 || Cities().buildItemDatas.Contains(wants.preBuildId))
            << what << " waits for building " << wants.preBuildId;
        EXPECT_TRUE(wants.preTansuoId <= 0 || Cities().tansuoDatas.Contains(wants.preTansuoId))
            << what << " waits for exploration " << wants.preTansuoId;
        EXPECT_TRUE(wants.preChallengeId <= 0 || Cities().challengeDatas.Contains(wants.preChallengeId))
            << what << " waits for challenge " << wants.preChallengeId;
    };
    for (const auto& [id, building] : Cities().buildItemDatas) expectThere(building, BuildingRow(id));
    for (const auto& [id, place] : Cities().tansuoDatas) expectThere(place, TansuoRow(id));
    for (const auto& [id, challenge] : Cities().challengeDatas) expectThere(challenge, ChallengeRow(id));

    // each place is in the list of one city,
    std::map<int, std::vector<int>> tansuoCities, challengeCities;
    for (const auto& [id, city] : Cities().cityDatas) {
        for (const int tansuoId : city.tansuoIds) tansuoCities[tansuoId].push_back(id);
        for (const int challengeId : city.challengeIds) challengeCities[challengeId].push_back(id);
    }
    // The square brackets make an empty list for a place that no city names. Size 0 and size 2
    // therefore both fail, and the message shows the cities, if there are any.
    for (const int id : Cities().tansuoDatas.Keys())
        EXPECT_EQ(tansuoCities[id].size(), 1u)
            << TansuoRow(id) << " is listed by the cities " << fmt::format("{}", fmt::join(tansuoCities[id], ", "));
    for (const int id : Cities().challengeDatas.Keys())
        EXPECT_EQ(challengeCities[id].size(), 1u) << ChallengeRow(id) << " is listed by the cities "
                                                  << fmt::format("{}", fmt::join(challengeCities[id], ", "));

    // and a new game that builds all that it may and wins every fight that is open opens them all.
    const Opening opening = Opening::Walk();
    // Explains a place that did not open by naming the prerequisites that the walk never reached.
    // If it reached them all, the remaining cause is that no city has the place in its list.
    const auto waitsFor = [&](const Prerequisites& wants) {
        std::vector<std::string> missing;
        if (wants.preBuildId > 0 && !opening.buildings.contains(wants.preBuildId))
            missing.push_back(BuildingRow(wants.preBuildId));
        if (wants.preTansuoId > 0 && !opening.tansuos.contains(wants.preTansuoId))
            missing.push_back(TansuoRow(wants.preTansuoId));
        if (wants.preChallengeId > 0 && !opening.challenges.contains(wants.preChallengeId))
            missing.push_back(ChallengeRow(wants.preChallengeId));
        return missing.empty() ? std::string("no city lists it")
                               : "it waits for " + fmt::format("{}", fmt::join(missing, " and "));
    };
    for (const auto& [id, building] : Cities().buildItemDatas)
        EXPECT_TRUE(opening.buildings.contains(id)) << BuildingRow(id) << " never opens: " << waitsFor(building);
    for (const auto& [id, place] : Cities().tansuoDatas)
        EXPECT_TRUE(opening.tansuos.contains(id)) << TansuoRow(id) << " never opens: " << waitsFor(place);
    for (const auto& [id, challenge] : Cities().challengeDatas)
        EXPECT_TRUE(opening.challenges.contains(id)) << ChallengeRow(id) << " never opens: " << waitsFor(challenge);
    // And with them everyone that a building offers,
    EXPECT_THAT(Cities().GetZhaomuRoleIds(), testing::IsSupersetOf({swordsman, archer, knight}));
    // and every window of a city, in a city that has its button.
    EXPECT_TRUE(Cities().AbleTransfer() && Cities().AbleConvert() && Cities().AbleDuanzao() &&
                Cities().AbleChuansong());
    // Opening::Walk also leaves its mark on Game(), so these checks and the ones above read the
    // state in which the walk ended.
    EXPECT_GE(Game().shopLevel, 1);
    EXPECT_TRUE(Game().marketOpen);
    // A pointer to member picks one button flag in turn. It is enough that one city has the
    // button, but each of the six has to be found somewhere.
    for (bool CityBtnContainer::*button :
         {&CityBtnContainer::shangdianBtn, &CityBtnContainer::fuhuoBtn, &CityBtnContainer::convertBtn,
          &CityBtnContainer::transferBtn, &CityBtnContainer::duanzaoBtn, &CityBtnContainer::chuansongBtn})
        EXPECT_TRUE(std::ranges::any_of(Cities().cityDatas,
                                        [&](const auto& entry) { return entry.second.cityBtnContainer.*button; }));
}

TEST_F(ContentTest, EachCertificateTurnsTheHeroIntoAClassOfTheRaceThatMayUseIt) {
    for (const auto& [key, item] : Items().itemDatas) {
        if (item.itemType != ItemType::转职证) continue;
        ASSERT_TRUE(Roles().roleDatas.Contains(item.itemValue)) << item.itemName;
        EXPECT_TRUE(Roles().IsHero(item.itemValue)) << item.itemName;
    }
    const struct {
        int itemId;
        int roleId;
        RaceType race;
    } certificates[] = {{40011, 11, RaceType::人类}, {40012, 12, RaceType::人类}, {40013, 13, RaceType::妖精}};
    for (const auto& certificate : certificates) {
        EXPECT_EQ(Items().TransferRoleId(certificate.itemId), certificate.roleId);
        EXPECT_EQ(Roles().GetRaceType(certificate.roleId), certificate.race) << certificate.roleId;
    }

    // The class window lists what the hero's race may use: a 勇者 the two human classes, an elf its own.
    const auto offered = [] {
        std::vector<int> ids;
        for (const ItemCollection& entry : Game().TransferItems()) ids.push_back(entry.itemId);
        return ids;
    };
    for (const auto& certificate : certificates) Game().AddItem(certificate.itemId, 1);
    EXPECT_THAT(offered(), ElementsAre(40011, 40012));
    // Role 13 belongs to another race than the starting hero, so the list changes from the two
    // human certificates to the elf's, although all three were added above. The filter looks at
    // the race and not only at what is held.
    Game().Transfer(13);
    EXPECT_THAT(offered(), ElementsAre(40013));
}

TEST_F(ContentTest, EachClassPlaysOtherwiseThanTheHeroAndTheOthers) {
    std::set<std::tuple<AtkType, DefType, bool>> ways;
    for (const int roleId : {22, 11, 12, 13}) {
        const RoleData& role = Roles().roleDatas[roleId];
        // insert reports false in second when the same set of attack type, armour type and use of
        // projectiles is already there. Two classes that agree in all three fail, while a
        // difference in one is enough.
        EXPECT_TRUE(ways.insert({role.atkType, role.defType, role.throwId > 0}).second) << role.roleName;
        EXPECT_EQ(role.uiSprite, role.roleName);
        EXPECT_TRUE(role.modelName.empty()) << role.roleName;
    }
    // Each is strong enough to be worth the certificate: at level 10, with the points spent, the hero alone brings down
    // the wolf king's pack in any of them.
    for (const int roleId : {11, 12, 13}) {
        // Army comes first because it sets the hero up anew. The class change, the level and the
        // attributes then build on that state, and the points are spent last.
        Army(10, {});
        Game().Transfer(roleId);
        Game().SetPlayerLevel(10);
        Game().ResetPlayerAttr(*Game().player);
        // Spends the points in turn: point 0 goes to 力量, 1 to 智力, 2 to 敏捷 and 3 to 力量 again. The
        // loop ends when no point is left, so it needs RoleAddPoint to use one up on each call.
        for (int point = 0; Game().PlayerPoint() > 0; ++point)
            Roles().RoleAddPoint(*Game().player, std::array{力量, 智力, 敏捷}[point % 3]);
        EXPECT_TRUE(Fight(Challenge(1)).won) << Roles().RoleName(roleId);
    }
}

TEST_F(ContentTest, TheHeroCanBeRebornAsAnElfAndBackForWhatTheFightsDrop) {
    ASSERT_NE(Races().DefaultRaceType(), RaceType::人类) << "a 勇者 has no race to be reborn into";
    for (const RaceType race : Races().raceTypes) {
        const RaceData& data = Races().RaceData(race);
        ASSERT_TRUE(Roles().roleDatas.Contains(data.defaultRoleId)) << data.raceName;
        EXPECT_EQ(Roles().GetRaceType(data.defaultRoleId), race) << data.raceName;
        EXPECT_TRUE(Roles().IsHero(data.defaultRoleId)) << data.raceName;
        EXPECT_NO_THROW(Races().GetRaceSprite(race)) << data.raceName;
        // Each item of the price drops in some exploration.
        for (const ItemContainer& price : data.itemContainers)
            EXPECT_TRUE(std::ranges::any_of(Cities().tansuoDatas,
                                            [&](const auto& entry) {
                                                return entry.second.cailiaoRate > 0 &&
                                                       Contains(entry.second.materialIds, price.itemId);
                                            }))
                << data.raceName << " costs item " << price.itemId;
    }
    EXPECT_EQ(Races().RaceData(RaceType::妖精).defaultRoleId, 13);
    // Has to come before the loop below, because what DefaultRaceType and NextRaceType offer
    // depends on the race that the hero has now.
    Game().Transfer(Races().RaceData(RaceType::妖精).defaultRoleId);
    // An elf is offered the other open races, 人类 among them.
    std::set<RaceType> offered;
    // Follows the ring of races until one turns up a second time, when insert reports false.
    // Watching for any repeat, and not only for the first race, ends the loop even if the ring
    // does not lead back to its start.
    for (RaceType race = Races().DefaultRaceType(); offered.insert(race).second;) race = Races().NextRaceType(race);
    EXPECT_TRUE(offered.contains(RaceType::人类));
    EXPECT_EQ(Races().RaceData(RaceType::人类).defaultRoleId, 22);
}

TEST_F(ContentTest, ARestockAtTheFirstShopLevelAlwaysFillsTheShelves) {
    Game().AddBuilt(79);
    ASSERT_EQ(Game().shopLevel, 1);
    std::set<ItemType> kinds;
    // The stock is random, so many restocks are needed to see the rare kinds and to trust that
    // none fails. ASSERT stops at the first bad one and spares a long list of equal failures.
    for (int restock = 0; restock < 2000; ++restock) {
        ASSERT_NO_THROW(Game().RefreshShopItems());
        ASSERT_EQ(Game().shopItems.size(), size_t{Param::defaultShopCount});
        for (const ShopItem& good : Game().shopItems) {
            ASSERT_TRUE(Items().HasItem(good.itemId)) << good.itemId;
            const ItemData& item = Items().itemDatas[good.itemId];
            // Pieces of any slot are counted as 武器, since the check at the end only asks whether
            // equipment was offered at all.
            kinds.insert(Items().IsEquip(item.itemType) ? ItemType::武器 : item.itemType);
            EXPECT_EQ(good.equipItem.has_value(), Items().IsEquip(item.itemType)) << item.itemName;
            // The first shop sells the lowest grade, for soul stones that the first fights bring.
            if (good.equipItem) {
                EXPECT_LE(item.itemValue, 1) << item.itemName;
            }
            EXPECT_THAT(good.hunshi, testing::AllOf(testing::Gt(0), testing::Le(1000))) << item.itemName;
        }
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({ItemType::材料, ItemType::宝石, ItemType::武器, ItemType::转职证}));
}

TEST_F(ContentTest, TheCampIsInSightOfTheStartAndTheTownAShortWalkAway) {
    const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData(Maps().defaultMapName);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->background, "神魔界");
    // A hundred pixels make one world unit, so the 16 by 20 expected below is a picture of 1600 by
    // 2000.
    const Vec2 size = Resources::Get().LoadSprite("Textures/Map/" + map->background).Size() / 100.0f;
    EXPECT_EQ(size, Vec2(16, 20));

    // Walks answers whether a point is blocked and how far it is to a box. The start is tested
    // first, because a walk from inside a wall would say nothing about the markers.
    Walks walks(*map, size);
    EXPECT_FALSE(walks.Blocked(map->defaultPoint));
    std::map<int, float> walk;
    for (const BuildSaveData& marker : map->buildDatas) {
        ASSERT_TRUE(marker.cityObject.has_value());
        EXPECT_TRUE(Cities().cityDatas.Contains(*marker.cityObject));
        EXPECT_NO_THROW(Resources::Get().LoadSprite(marker.buildSprite)) << marker.buildSprite;
        // The map shows a marker at three tenths of its size, and the box in which the hero enters with it.
        const float scale = 0.3f;
        walk[*marker.cityObject] =
            walks.Distance(map->defaultPoint, marker.pos + marker.offset * scale, marker.size * scale);
    }
    ASSERT_TRUE(walk.contains(1) && walk.contains(2));
    // The camera shows about 5.6 units across and 10 up; the hero walks one a second.
    const Vec2 camp = map->buildDatas[0].pos - map->defaultPoint;
    // Half of the visible 5.6 by 10 is 2.8 and 5. With the hero in the middle of the picture, a
    // camp within these distances is in view.
    EXPECT_LT(std::abs(camp.x), 2.8f);
    EXPECT_LT(std::abs(camp.y), 5);
    EXPECT_THAT(walk[1], testing::AllOf(testing::Gt(0.5f), testing::Lt(4)));
    // At one unit a second the distances read as seconds: the town lies 8 to 15 seconds further
    // than the camp.
    EXPECT_THAT(walk[2] - walk[1], testing::AllOf(testing::Ge(8), testing::Le(15)));
}

TEST_F(ContentTest, EachOpenWorldHasItsTownsOnItsMapWithinWalkingOfWhereTheHeroArrives) {
    EXPECT_EQ(Maps().defaultMapName, "神魔界");
    // Kept over all the worlds, so that the test finds a city that stands twice, even on two maps,
    // and at the end one that stands nowhere.
    std::set<int> placed;
    for (const auto& [name, world] : Maps().mapDatas) {
        if (!world.ableOpen) continue;
        const std::optional<MapObject> map = LoadDataManager::Instance().LoadMapData(name);
        ASSERT_TRUE(map.has_value()) << name;
        const Vec2 size = Resources::Get().LoadSprite("Textures/Map/" + map->background).Size() / 100.0f;
        Walks walks(*map, size);
        EXPECT_FALSE(walks.Blocked(map->defaultPoint)) << name;
        ASSERT_FALSE(map->buildDatas.empty()) << name;
        // As long as the map's diagonal, so that a marker inside the map takes its place. If none
        // were nearer, the sight check at the end would fail.
        Vec2 nearest = size;
        for (const BuildSaveData& marker : map->buildDatas) {
            ASSERT_TRUE(marker.cityObject.has_value()) << name;
            const int cityId = *marker.cityObject;
            const std::string where = fmt::format("{}: the marker of {}", name, CityRow(cityId));
            EXPECT_TRUE(Cities().cityDatas.Contains(cityId)) << where;
            EXPECT_EQ(Cities().CityToArea(cityId), name) << where;
            EXPECT_TRUE(placed.insert(cityId).second) << "city " << cityId << " stands twice";
            EXPECT_NO_THROW(Resources::Get().LoadSprite(marker.buildSprite)) << marker.buildSprite;
            // The map lies centred on the origin, so on one of 16 by 20 a marker may stand up to 8
            // to either side and up to 10 above or below.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(marker.pos), size / 2.0f))) << where << " is off the map";
            const float scale = 0.3f;
            // A negative distance means that no way was found. The target is the marker's box at
            // the size at which the map shows it, and not the marker's middle.
            EXPECT_GE(walks.Distance(map->defaultPoint, marker.pos + marker.offset * scale, marker.size * scale), 0)
                << where << " cannot be walked to";
            // Teleport puts the hero on the marker itself, from where the way back has to be open too.
            EXPECT_FALSE(walks.Blocked(marker.pos)) << where << " stands in a wall";
            EXPECT_GE(walks.Distance(marker.pos, map->defaultPoint, Vec2(0.5f)), 0)
                << "the hero whom teleport puts on " << where << " cannot walk away";
            if (glm::length(marker.pos - map->defaultPoint) < glm::length(nearest))
                nearest = marker.pos - map->defaultPoint;
        }
        // Whoever arrives sees a town.
        EXPECT_LT(std::abs(nearest.x), 2.8f) << name;
        EXPECT_LT(std::abs(nearest.y), 5) << name;
    }
    // Teleport puts the hero on the city's own marker, so every city stands on the map of its world.
    for (const int cityId : Cities().cityDatas.Keys())
        EXPECT_TRUE(placed.contains(cityId))
            << CityRow(cityId) << " stands on no open map of " << Cities().CityToArea(cityId);
}

/// The socket stones, strengthening stones and gems of each quality.
ByLevel<std::vector<int>> StonesByQuality() {
    // Index(itemLevel) serves as a place in this array, so items whose quality is outside the
    // enumeration are left out first.
    ByLevel<std::vector<int>> stones;
    for (const auto& [id, item] : Items().itemDatas)
        if (Items().IsBaoshi(item.itemType) && IsKnown(item.itemLevel)) stones[Index(item.itemLevel)].push_back(id);
    return stones;
}

/// The round of `opening` from which a player can have each item, by every way that the game hands items out: the
/// drops of explorations and the rewards of challenges once they are open, the shop by its level, the gift dialog's
/// daily gems (稀有 and better, from the start), combining three stones into one of the next quality once the forge
/// stands, and exchanges for what can be had.
std::map<int, int> Sources(const Opening& opening, bool withShop) {
    std::map<int, int> from;
    // Keeps the earliest round of each item and tells whether the entry changed. An item given in
    // round 4 stays there when it is given again in round 6, and moves to 2 when round 2 gives it.
    // The loop at the end relies on this answer.
    const auto give = [&](int itemId, int round) {
        const auto [at, added] = from.try_emplace(itemId, round);
        if (added) return true;
        if (round >= at->second) return false;
        at->second = round;
        return true;
    };
    const ByLevel<std::vector<int>> stones = StonesByQuality();
    const auto giveStones = [&](size_t quality, int round) {
        // Gathered with |= and not with ||, which would stop calling give after the first change
        // and leave the other stones of the quality out.
        bool gave = false;
        for (const int id : stones[quality]) gave |= give(id, round);
        return gave;
    };
    for (const auto& [id, round] : opening.tansuos) {
        const TansuoData& place = Cities().tansuoDatas[id];
        if (place.equipRate > 0)
            for (const int itemId : place.equipIds) give(itemId, round);
        if (place.proveRate > 0)
            for (const int itemId : place.proveIds) give(itemId, round);
        if (place.cailiaoRate > 0)
            for (const int itemId : place.materialIds) give(itemId, round);
        // The six rates are put in the order of the qualities, so a place in the array is a
        // quality. One with a rate of 0 is never drawn there and gives no stone.
        const ByLevel<int> weights{place.level1Rate, place.level2Rate, place.level3Rate,
                                   place.level4Rate, place.level5Rate, place.level6Rate};
        for (size_t quality = 0; quality < weights.size(); ++quality) {
            if (weights[quality] <= 0) continue;
            if (place.qianghuaRate > 0) give(Items().GetQianghuaItemId(ItemLevel(quality)), round);
            if (place.baoshiRate > 0) giveStones(quality, round);
        }
    }
    for (const auto& [id, round] : opening.challenges)
        for (const BattleRewardItemData& reward : Cities().challengeDatas[id].battleData.battleRewardItemDatas)
            if (reward.rate > 0) give(reward.itemId, round);
    if (withShop) {
        // GetShopLevelRate reads the level from Game(), so the loop sets the level of each round
        // there. The old one is kept and put back, or the callers that follow would see a shop of
        // the last round.
        const int shopLevel = Game().shopLevel;
        for (size_t round = 0; round < opening.shopLevels.size(); ++round) {
            Game().shopLevel = opening.shopLevels[round];
            if (Game().shopLevel <= 0) continue;
            const ByLevel<int> weights = Game().GetShopLevelRate();
            for (const auto& [id, item] : Items().itemDatas) {
                // A certificate needs a weight at its own quality or above. With the weights 0, 0,
                // 0, 5, 0, 0, one of quality 2 is on offer, because the drawn quality 3 allows it,
                // while one of quality 4 is not.
                const bool offered = (item.itemType == ItemType::材料 && id <= ItemIds::LastCommonMaterial) ||
                                     // A certificate of at most the drawn quality.
                                     (item.itemType == ItemType::转职证 && id != ItemIds::YongzheProve &&
                                      std::any_of(weights.begin() + static_cast<std::ptrdiff_t>(Index(item.itemLevel)),
                                                  weights.end(), [](int weight) { return weight > 0; }));
                if (offered) give(id, static_cast<int>(round));
            }
            for (size_t quality = 0; quality < weights.size(); ++quality)
                if (weights[quality] > 0) giveStones(quality, static_cast<int>(round));
        }
        Game().shopLevel = shopLevel;
    }
    for (const ItemLevel quality : {ItemLevel::稀有, ItemLevel::珍贵, ItemLevel::绝世, ItemLevel::传说})
        giveStones(Index(quality), 0);
    const int forge = opening.Built(BuildFunctionType::锻造);
    // Repeats until a pass changes nothing, because one way can open another, as when an exchange
    // brings a stone that the forge then combines. It comes to an end, since give reports only new
    // items and earlier rounds, and neither can go on for ever.
    for (bool changed = true; changed;) {
        changed = false;
        // Built gives a negative number when no such building opens, and combining is then left
        // out.
        if (forge >= 0)
            for (size_t quality = 0; quality + 1 < stones.size(); ++quality) {
                std::optional<int> earliest;
                for (const int id : stones[quality])
                    if (const auto at = from.find(id); at != from.end())
                        earliest = std::min(earliest.value_or(at->second), at->second);
                // Both the stones and the forge are needed, so the later of the two rounds counts.
                // Stones of quality 2 from round 3 and a forge from round 5 give quality 3 from
                // round 5. As the loop goes upwards, the next quality can follow in the same pass.
                if (earliest) changed |= giveStones(quality + 1, std::max(*earliest, forge));
            }
        for (const auto& [id, trade] : Duihuan().DuihuanDatas())
            if (const auto at = from.find(trade.needItemId); at != from.end())
                changed |= give(trade.duihuanItemId, at->second);
    }
    return from;
}

TEST_F(ContentTest, EachCostHasASourceThatOpensBeforeItIsNeeded) {
    const Opening opening = Opening::Walk();
    // Two answers to the same question: anyWay counts the shop, and inTheWorld leaves it out. The
    // second is for goods of the shop itself, which would otherwise be their own source.
    const std::map<int, int> anyWay = Sources(opening, true);
    const std::map<int, int> inTheWorld = Sources(opening, false);
    const int forge = opening.Built(BuildFunctionType::锻造);
    ASSERT_GE(forge, 0) << "no building that opens brings the forge";
    const int end = opening.LastBoss();

    struct Cost {
        int itemId;
        std::string need;
        /// The round by which the player needs it.
        int round;
        // Refers to one of the two maps above and copies nothing, so the list of costs may not
        // outlive them.
        const std::map<int, int>& sources;
    };
    std::vector<Cost> costs;
    // The forge can ask for its stones as soon as it stands, so their deadline is its own round.
    // Rebirths and exchanges have until the last boss. A quality without a row in the forge's
    // tables adds no cost.
    for (const ItemLevel quality :
         {ItemLevel::普通, ItemLevel::高级, ItemLevel::稀有, ItemLevel::珍贵, ItemLevel::绝世, ItemLevel::传说}) {
        if (const QianghuaData* row = Duanzao().qianghuaDatas.Find(quality))
            costs.push_back(
                {row->itemId, fmt::format("strengthening a {} piece takes it", Name(quality)), forge, anyWay});
        if (const QianghuaData* row = Duanzao().dakongDatas.Find(quality))
            costs.push_back({row->itemId, fmt::format("punching a {} piece takes it", Name(quality)), forge, anyWay});
    }
    costs.push_back({ItemIds::Charm, "strengthening without the risk of losing a level takes it", forge, anyWay});
    for (const RaceType race : Races().raceTypes)
        for (const ItemContainer& price : Races().RaceData(race).itemContainers)
            costs.push_back({price.itemId, "a rebirth as " + Races().RaceName(race) + " takes it", end, anyWay});
    for (const auto& [id, trade] : Duihuan().DuihuanDatas())
        costs.push_back({trade.needItemId, fmt::format("exchange {} for {} takes it", id, ItemRow(trade.duihuanItemId)),
                         end, anyWay});
    // What the shop sells as materials is what the fights drop by the handful.
    for (const auto& [id, item] : Items().itemDatas)
        if (item.itemType == ItemType::材料 && id <= ItemIds::LastCommonMaterial)
            costs.push_back({id, "the shop sells it, so a fight should give it too", end, inTheWorld});

    // Collects the findings for a single message. An item needed by round 5 passes with a source
    // in round 5 and is listed with one in round 6.
    std::vector<std::string> late;
    for (const Cost& cost : costs) {
        const auto source = cost.sources.find(cost.itemId);
        if (source == cost.sources.end()) {
            late.push_back(
                fmt::format("{}: {} by round {}, but nothing gives it", ItemRow(cost.itemId), cost.need, cost.round));
        } else if (source->second > cost.round) {
            late.push_back(fmt::format("{}: {} by round {}, but it comes first in round {}", ItemRow(cost.itemId),
                                       cost.need, cost.round, source->second));
        }
    }
    EXPECT_TRUE(late.empty()) << Lines(late);
}

/// What a player meets in a game that opens everything: the roles on either side and their skills, and what
/// equipment and gems can give.
struct Met {
    std::set<int> roles;
    std::set<int> skills;
    std::set<int> throws;
    std::set<SkillType> skillKinds;
    std::set<AtkType> atkTypes;
    std::set<DefType> defTypes;
    std::set<BuffType> buffs;
    std::set<HaloType> haloTypes;
    std::set<HaloTarget> haloTargets;
    std::set<HaloWay> haloWays;
    std::set<PassiveType> passives;
    std::set<ThrowType> flights;
    std::set<AchieveType> achievements;

    // Roles lead to skills through Meet, and skills to summoned roles and further skills through
    // Learn, so naming the starting points is enough. Skills and roles that only closed places use
    // do not get in this way, and show up as unmet.
    explicit Met(const Opening& opening) {
        // The enemies of every place, whom the buildings let join, and the hero in each class,
        for (const auto& [id, round] : opening.tansuos)
            for (const TansuoItemData& stage : Cities().tansuoDatas[id].tansuoItemDatas)
                for (const Armies& group : stage.armies) Meet(group.roleId);
        for (const auto& [id, round] : opening.challenges)
            for (const Armies& group : Cities().challengeDatas[id].battleData.armies) Meet(group.roleId);
        for (const auto& [id, round] : opening.buildings)
            for (const int roleId : Cities().buildItemDatas[id].roleIds) Meet(roleId);
        for (const int roleId : HeroClasses()) Meet(roleId);
        // and what every piece of equipment may have.
        for (const auto& [id, item] : Items().itemDatas) {
            if (IsEquipment(item)) {
                for (const EquipFixPassive& fixed : item.fixPassives) {
                    passives.insert(fixed.passiveType);
                    for (const int skillId : SkillsNamedBy(fixed)) Learn(skillId);
                    Shoot(fixed.passiveType, fixed.throwId);
                }
                // A random passive counts as met when it can be rolled for this kind of piece,
                // whether or not a roll ever brings it.
                for (const PassiveType random : Items().GetRandomPassiveTypes(item.itemType, item.isActor))
                    passives.insert(random);
                // A weapon may come with a debuff for its hits.
                if (item.itemType == ItemType::武器) passives.insert(PassiveType::附加BUFF);
            }
            if (item.itemType == ItemType::宝石) {
                // A kind from 血精石 to 月光石 stands for one passive. Any other kind draws from the
                // random list, so the whole of that list counts as met.
                const auto kind = static_cast<BaoshiType>(item.itemValue);
                if (kind >= BaoshiType::血精石 && kind <= BaoshiType::月光石) {
                    passives.insert(Items().BaoshiTypeToPassiveType(kind));
                } else {
                    for (const PassiveType mystery : Items().GetRandomPassiveTypes()) passives.insert(mystery);
                }
            }
        }
        // Comes after the roles, skills and equipment, which put the ids into throws. Run earlier,
        // it would miss the flights of those still to come.
        for (const int throwId : throws)
            if (Throws().throwDatas.Contains(throwId)) flights.insert(Throws().GetThrowData(throwId).throwType);
        for (const auto& [id, achievement] : Achieves().achieveDatas) achievements.insert(achievement.achieveType);
    }

private:
    void Meet(int roleId) {
        // insert reports false for a role met before, and the return then ends the round. Without
        // it, a summoner whose summons can summon it again would keep Meet and Learn calling each
        // other for ever.
        if (!Roles().roleDatas.Contains(roleId) || !roles.insert(roleId).second) return;
        const RoleData& role = Roles().roleDatas[roleId];
        atkTypes.insert(role.atkType);
        defTypes.insert(role.defType);
        if (role.throwId > 0) throws.insert(role.throwId);
        for (const int skillId : role.skills) Learn(skillId);
    }

    void Learn(int skillId) {
        // The skill is marked before its links are followed, so two skills that name each other
        // are each visited once. An id that is not in the table is left to the test of references.
        if (!Skills().SkillDatas().Contains(skillId) || !skills.insert(skillId).second) return;
        const AnySkillData& skill = Skills().SkillDatas()[skillId];
        skillKinds.insert(Base(skill).skillType);
        if (const auto* damage = std::get_if<DamageSkillData>(&skill)) atkTypes.insert(damage->damageType);
        for (const BuffData& buff : BuffsOf(skill)) buffs.insert(buff.buffType);
        if (const auto* call = std::get_if<CallSkillData>(&skill))
            for (const CallRole& summon : call->roles) Meet(summon.roleId);
        if (const auto* halo = std::get_if<HaloSkillData>(&skill)) {
            for (const HaloItem& item : halo->haloData.haloItems) haloTypes.insert(item.haloType);
            haloTargets.insert(halo->haloData.haloTarget);
            haloWays.insert(halo->haloData.haloWay);
        }
        for (const Passive& passive : PassivesOf(skill)) {
            passives.insert(passive.passiveType);
            for (const int named : SkillsNamedBy(passive)) Learn(named);
            Shoot(passive.passiveType, passive.ballistic ? passive.ballistic->throwId : 0);
        }
    }

    /// The projectiles of a passive. Without one of its own, the automatic attacks and heals fire the magic bolt, and
    /// the fallen hand their strength on with the light of 传承; split shots are the shooter's own.
    void Shoot(PassiveType kind, int throwId) {
        using enum PassiveType;
        if (kind == 神圣攻击) atkTypes.insert(AtkType::神圣攻击);
        if (kind == 神圣护甲) defTypes.insert(DefType::神圣护甲);
        // Projectiles 25 and 12 are fixed by number here and below, and
        // TheItemsThatTheRulesNameAreThere checks that the table has both.
        if (kind == 阵亡后属性转移) throws.insert(25);
        if (throwId > 0) {
            throws.insert(throwId);
        } else if (kind == 自动攻击 || kind == 自动治疗) {
            throws.insert(12);
        }
    }
};

/// A line that lists the values of an enumeration that `met` lacks, by number and by name where they have one; none
/// when it lacks none.
template <class Enum>
void Unmet(std::vector<std::string>& missing, std::string_view what, const std::set<Enum>& met,
           std::initializer_list<Enum> except = {}) {
    std::vector<std::string> values;
    // Counts through the enumeration and not through the rows, so a value added there is asked for
    // without a change here. This needs values that run from 0 without a gap.
    for (size_t value = 0; value < enumCount<Enum>; ++value) {
        const auto kind = static_cast<Enum>(value);
        if (met.contains(kind) || std::ranges::find(except, kind) != except.end()) continue;
        // An enumeration without a table of names is listed by number alone. The choice is made at
        // compile time, so Name is not instantiated for it.
        if constexpr (enumNames<Enum>.empty()) {
            values.push_back(std::to_string(value));
        } else {
            values.push_back(fmt::format("{} {}", value, Name(kind)));
        }
    }
    if (!values.empty()) missing.push_back(fmt::format("{}: {}", what, fmt::join(values, ", ")));
}

TEST_F(ContentTest, EveryMechanicIsMetByARowThatThePlayerMeets) {
    const Met met(Opening::Walk());
    // All the enumerations write into one list, so a single failure shows the whole gap. The
    // exceptions are values that no row could make the player meet.
    std::vector<std::string> missing;
    Unmet(missing, "skill kinds", met.skillKinds);
    Unmet(missing, "flights", met.flights);
    Unmet(missing, "attack types", met.atkTypes);
    Unmet(missing, "armour types", met.defTypes);
    Unmet(missing, "buff kinds", met.buffs);
    Unmet(missing, "halo types", met.haloTypes);
    Unmet(missing, "halo targets", met.haloTargets);
    Unmet(missing, "halo ways", met.haloWays);
    // 增加魔法 does nothing, and nothing in play reports an item got.
    Unmet(missing, "passive kinds", met.passives, {PassiveType::增加魔法});
    Unmet(missing, "achievement kinds", met.achievements, {AchieveType::获得物品});
    EXPECT_TRUE(missing.empty()) << "Nothing that the player meets has these\n" << Lines(missing);
}

TEST_F(ContentTest, TheContentHasTheSizeOfTheWholeGame) {
    // A table is walked as pairs of id and row, so the test gets the second of each pair.
    const auto count = [](const auto& table, auto test) {
        return std::ranges::count_if(table, [&](const auto& entry) { return test(entry.second); });
    };
    const auto all = [](const auto&) { return true; };
    const std::set<int> classes = HeroClasses();
    const std::set<int> recruits = Recruits();
    const auto heroes =
        std::ranges::count_if(recruits, [](int id) { return Roles().roleDatas.Contains(id) && Roles().IsHero(id); });
    const auto troops =
        std::ranges::count_if(recruits, [](int id) { return Roles().roleDatas.Contains(id) && !Roles().IsHero(id); });
    std::set<BattleLevel> levels;
    std::set<BattleEnvType> grounds;
    for (const auto& [id, place] : Cities().tansuoDatas) {
        levels.insert(place.battleLevel);
        grounds.insert(place.battleEnvType);
    }
    for (const auto& [id, challenge] : Cities().challengeDatas) {
        levels.insert(challenge.battleLevel);
        grounds.insert(challenge.battleEnvType);
    }
    // Each line sets what the tables have against the least that is asked, and growing beyond it
    // is fine. For battle levels and battlegrounds the least is the size of the enumeration, so no
    // value may go unused.
    const struct {
        std::string_view what;
        ptrdiff_t has, least;
    } sizes[] = {
        {"explorations of two or more stages",
         count(Cities().tansuoDatas, [](const TansuoData& place) { return place.tansuoItemDatas.size() >= 2; }), 45},
        {"challenges", count(Cities().challengeDatas, all), 45},
        {"bosses", count(Cities().challengeDatas, [](const ChallengeData& challenge) { return challenge.isBoss; }), 15},
        {"battle levels in use", std::ssize(levels), enumCount<BattleLevel>},
        {"battlegrounds in use", std::ssize(grounds), enumCount<BattleEnvType>},
        {"roles", count(Roles().roleDatas, all), 110},
        {"hero classes", std::ssize(classes), 24},
        {"recruitable heroes", heroes, 18},
        {"troop kinds", troops, 24},
        {"races open for rebirth", std::ssize(Races().raceTypes), 6},
        {"skills", count(Skills().SkillDatas(), all), 150},
        {"buildings", count(Cities().buildItemDatas, all), 110},
        {"equipment rows", count(Items().itemDatas, IsEquipment), 80},
        {"achievements", count(Achieves().achieveDatas, all), 80},
        {"exchanges", count(Duihuan().DuihuanDatas(), all), 15},
    };
    for (const auto& size : sizes) EXPECT_GE(size.has, size.least) << size.what;
    EXPECT_EQ(Experience().MaxLevel(), 400);

    std::vector<int> cityIds;
    // Leaves out 8, which gives the 21 ids 1 to 7 and 9 to 22. The ids of the table are sorted
    // before the comparison, so their order there does not matter.
    for (int id = 1; id <= 22; ++id)
        if (id != 8) cityIds.push_back(id);
    std::vector<int> hasIds = Cities().cityDatas.Keys();
    std::ranges::sort(hasIds);
    EXPECT_EQ(hasIds, cityIds) << "cities are 1 to 7, 9 to 15 and 16 to 22";
    // Role ids run from 1 without a gap.
    std::vector<std::string> gaps;
    const int last = std::ranges::max(Roles().roleDatas.Keys());
    for (int id = 1; id <= last; ++id) {
        if (Roles().roleDatas.Contains(id)) continue;
        // Runs on to the end of the gap, so that missing ids 5, 6 and 7 are reported once, as "5
        // to 7". Setting id to the end makes the outer loop go on behind the gap. The last id is
        // there, so the search cannot pass it.
        int to = id;
        while (to + 1 <= last && !Roles().roleDatas.Contains(to + 1)) ++to;
        gaps.push_back(to == id ? std::to_string(id) : fmt::format("{} to {}", id, to));
        id = to;
    }
    EXPECT_THAT(gaps, IsEmpty()) << "role ids that are missing below " << last << ": "
                                 << fmt::format("{}", fmt::join(gaps, ", "));
}

TEST_F(ContentTest, TheBuildingsOpenEveryWindowFillThePopulationAndRaiseTheShopToItsTop) {
    const auto withFunction = [](BuildFunctionType function) {
        return Cities().buildItemDatas.KeysWhere(
            [&](const BuildItemData& building) { return building.buildFunctionType == function; });
    };
    // A building that is not there reads as 无, so the checks below fail with their message and do
    // not look into a missing row.
    const auto function = [](int id) {
        const BuildItemData* building = Cities().buildItemDatas.Find(id);
        return building ? building->buildFunctionType : BuildFunctionType::无;
    };
    EXPECT_EQ(function(79), BuildFunctionType::商店等级) << "building 79 opens the shop";
    EXPECT_EQ(function(104), BuildFunctionType::开启市场) << "building 104 opens the market";
    const struct {
        std::string_view name;
        BuildFunctionType function;
    } named[] = {{"工会分部", BuildFunctionType::转职},
                 {"转生宫殿", BuildFunctionType::转生},
                 {"传送魔法阵", BuildFunctionType::传送}};
    for (const auto& [name, expected] : named) {
        const std::vector<int> ids = Cities().buildItemDatas.KeysWhere(
            [&name = name](const BuildItemData& building) { return building.buildItemName == name; });
        // ASSERT, because ids.front() on an empty list is undefined. Two buildings of one name
        // fail as well, since it would be open which of them was meant.
        ASSERT_EQ(ids.size(), 1u) << name;
        EXPECT_EQ(function(ids.front()), expected) << name;
    }
    EXPECT_FALSE(withFunction(BuildFunctionType::锻造).empty()) << "no building opens the forge";
    // Each world raises the population, and they reach the most that there is, and the shop's best stock.
    int population = 0;
    for (const int id : withFunction(BuildFunctionType::提供人口))
        population += Cities().buildItemDatas[id].buildFunctionValue;
    // Exactly the cap and not at least: the functions of the buildings are added up here, and the
    // walk below has to bring the game to the same number.
    EXPECT_EQ(population, Param::maxPopulation);
    EXPECT_EQ(withFunction(BuildFunctionType::商店等级).size(), 10u) << "buildings that raise the shop's level";
    // Called for what it does to Game(), which the two checks below read. What it returns is not
    // needed here.
    Opening::Walk();
    EXPECT_EQ(Game().renkou, Param::maxPopulation);
    EXPECT_EQ(Game().shopLevel, 10);
}

TEST_F(ContentTest, TheItemsThatTheRulesNameAreThere) {
    const auto expectItem = [](int id, ItemType type, int value, ItemLevel quality, std::string_view what) {
        // Find and the ASSERT on it keep a missing row from being read. An ASSERT inside a lambda
        // leaves only the lambda, so the items after it are still tested.
        const ItemData* item = Items().itemDatas.Find(id);
        ASSERT_NE(item, nullptr) << "item " << id << ", " << what << ", is not there";
        EXPECT_EQ(item->itemType, type) << ItemRow(id) << " is to be " << what;
        EXPECT_EQ(item->itemValue, value) << ItemRow(id) << " is to be " << what;
        EXPECT_EQ(item->itemLevel, quality) << ItemRow(id) << " is to be " << what;
    };
    EXPECT_TRUE(Items().HasItem(ItemIds::Charm)) << "the charm";
    for (int id = 1; id <= ItemIds::LastCommonMaterial; ++id)
        EXPECT_TRUE(Items().HasItem(id) && Items().GetItemType(id) == ItemType::材料)
            << "item " << id << " is to be a material that the shop sells";
    for (size_t quality = 0; quality < enumCount<ItemLevel>; ++quality) {
        const auto level = ItemLevel(quality);
        // The ids of the bundles form a grid with ten to a resource. Resource 2 at quality 4 lies
        // 24 above FirstBundle, so the table may not shift single rows.
        for (int resource = 0; resource < 4; ++resource)
            expectItem(ItemIds::FirstBundle + 10 * resource + static_cast<int>(quality), ItemType::资源, resource,
                       level, "a bundle of resources");
        expectItem(ItemIds::FirstHunshi + static_cast<int>(quality), ItemType::魂石, 0, level, "soul stones");
    }
    expectItem(ItemIds::YongzheProve, ItemType::转职证, Param::defaultPlayerRoleId, ItemLevel::普通,
               "the certificate of 勇者");

    // A strengthening stone, a socket stone and a gem of every kind at each quality, and the forge's tables name them.
    std::set<std::tuple<ItemType, int, ItemLevel>> stones;
    for (const auto& [id, item] : Items().itemDatas)
        if (Items().IsBaoshi(item.itemType))
            stones.insert({item.itemType, item.itemType == ItemType::宝石 ? item.itemValue : 0, item.itemLevel});
    for (size_t quality = 0; quality < enumCount<ItemLevel>; ++quality) {
        const auto level = ItemLevel(quality);
        EXPECT_TRUE(stones.contains({ItemType::强化, 0, level})) << "a strengthening stone of " << Name(level);
        EXPECT_TRUE(stones.contains({ItemType::打孔, 0, level})) << "a socket stone of " << Name(level);
        for (int kind = static_cast<int>(BaoshiType::血精石); kind <= static_cast<int>(BaoshiType::神秘宝石); ++kind)
            EXPECT_TRUE(stones.contains({ItemType::宝石, kind, level}))
                << "a gem of kind " << kind << " of " << Name(level);
        // Both tables have the same kind of row, so one loop checks them. The stone asked for has
        // to be of the right type and of the same quality as the piece, which a swapped id would
        // not be.
        for (const auto& [table, type] :
             {std::pair{&Duanzao().qianghuaDatas, ItemType::强化}, std::pair{&Duanzao().dakongDatas, ItemType::打孔}}) {
            const QianghuaData* row = table->Find(level);
            ASSERT_NE(row, nullptr) << "the forge has no price for a piece of " << Name(level);
            EXPECT_TRUE(Items().HasItem(row->itemId) && Items().GetItemType(row->itemId) == type &&
                        Items().GetItemLevel(row->itemId) == level)
                << "the forge asks for " << ItemRow(row->itemId) << " for a piece of " << Name(level);
        }
    }

    // Equipment of every grade that the shop can offer, and only the exchange has the finale's.
    std::set<int> grades;
    // The kinds that a fixed passive may have. One that needs a skillId or projectiles as well,
    // such as 触发技能, is not among them, because a kind and a value do not describe it.
    const std::set<PassiveType> plain = {PassiveType::增加力量,
                                         PassiveType::增加敏捷,
                                         PassiveType::增加智力,
                                         PassiveType::提高力量属性百分比,
                                         PassiveType::提高敏捷属性百分比,
                                         PassiveType::提高体魄属性百分比,
                                         PassiveType::增加血量,
                                         PassiveType::增加攻击力,
                                         PassiveType::增加攻击力百分比,
                                         PassiveType::增加防御力,
                                         PassiveType::增加防御力百分比,
                                         PassiveType::增加移动速度,
                                         PassiveType::增加攻击速度,
                                         PassiveType::闪避,
                                         PassiveType::命中,
                                         PassiveType::暴击,
                                         PassiveType::吸血,
                                         PassiveType::附加技能,
                                         PassiveType::升级技能};
    for (const auto& [id, item] : Items().itemDatas) {
        if (!IsEquipment(item)) continue;
        // Pieces from the exchange are left out of the grades, so they cannot hide a grade that
        // the shop lacks.
        if (!item.isDuihuan) grades.insert(item.itemValue);
        EXPECT_TRUE(item.itemValue <= 6 || item.isDuihuan)
            << ItemRow(id) << " of grade " << item.itemValue << " is to be had by exchange only";
        EXPECT_FALSE(item.fixPassives.empty()) << ItemRow(id);
        // Strengthening carries over only the kind and the value of most fixed passives.
        for (const EquipFixPassive& fixed : item.fixPassives) {
            EXPECT_TRUE(plain.contains(fixed.passiveType))
                << ItemRow(id) << " has a fixed passive of kind " << Index(fixed.passiveType);
            EXPECT_TRUE(fixed.passiveType != PassiveType::附加技能 || fixed.minValue == fixed.maxValue)
                << ItemRow(id) << " grants one skill, in both bounds";
        }
    }
    for (int grade = 1; grade <= 6; ++grade)
        EXPECT_TRUE(grades.contains(grade)) << "no equipment of grade " << grade << " is for sale";
    // TheFirstPiecesDoNotWinTheWolfKingForTheHeroAlone arms the hero with this item, so that test
    // means what it says only while 10061 is a weapon that adds attack.
    const ItemData* sword = Items().itemDatas.Find(10061);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->itemType, ItemType::武器);
    ASSERT_FALSE(sword->fixPassives.empty());
    EXPECT_EQ(sword->fixPassives.front().passiveType, PassiveType::增加攻击力);
    // Met::Shoot names 12 and 25 by number, so a table without them would break what it collects.
    for (const int throwId : {1, 12, 25})
        EXPECT_TRUE(Throws().throwDatas.Contains(throwId)) << "projectile " << throwId;
}

TEST_F(ContentTest, TheRetiredSkillsAreKeptFromTheRollAsAreTheEnemiesOwn) {
    // A skill on this list is not given to the hero by chance. The test checks both directions:
    // what must stay in the roll, and what must stay out of it.
    const auto ignored = [](int id) { return Contains(Skills().IgnoreSkillIds(), id); };
    // Loading an old save puts 71 and 14 in place of 68 and 100.
    for (const int id : {14, 71})
        EXPECT_TRUE(Skills().SkillDatas().Contains(id) && !ignored(id)) << "skill " << id << " is an ordinary one";
    for (const int id : {68, 100})
        EXPECT_TRUE(Skills().SkillDatas().Contains(id) && ignored(id)) << "skill " << id << " is kept from the roll";

    // A class teaches the hero its skills, which an ignored skill would not be.
    const std::set<int> classes = HeroClasses();
    const std::set<int> recruits = Recruits();
    for (const int roleId : classes) {
        const RoleData* role = Roles().roleDatas.Find(roleId);
        // A role that is missing gives an empty list and is passed over here.
        // EachHeroClassHasItsModelAndPortraitByItsName reports it.
        for (const int skillId : role ? role->skills : std::vector<int>{})
            EXPECT_FALSE(ignored(skillId)) << RoleRow(roleId) << " would teach " << SkillRow(skillId);
    }

    // What only enemies summon, and what only bosses do, would spoil the hero's first draw.
    std::set<int> fieldedOutsideBosses;
    // Only explorations and challenges without a boss are entered. A role that is missing from
    // this set is fielded by boss fights alone, or by nobody.
    for (const auto& [id, place] : Cities().tansuoDatas)
        for (const TansuoItemData& stage : place.tansuoItemDatas)
            for (const Armies& group : stage.armies) fieldedOutsideBosses.insert(group.roleId);
    for (const auto& [id, challenge] : Cities().challengeDatas)
        if (!challenge.isBoss)
            for (const Armies& group : challenge.battleData.armies) fieldedOutsideBosses.insert(group.roleId);
    // Turns the role table round: from a skill to the roles that have it. A skill that no role has
    // does not appear and is not judged below.
    std::map<int, std::vector<int>> holders;
    for (const auto& [id, role] : Roles().roleDatas)
        for (const int skillId : role.skills) holders[skillId].push_back(id);
    for (const auto& [skillId, roleIds] : holders) {
        if (!Skills().SkillDatas().Contains(skillId) || ignored(skillId)) continue;
        // True when neither a hero class nor a recruit is among the holders, so that the player
        // sees the skill on the other side only.
        const bool theirs =
            std::ranges::none_of(roleIds, [&](int id) { return classes.contains(id) || recruits.contains(id); });
        const bool summons = Skills().GetSkillType(skillId) == SkillType::Call;
        // True when no holder stands in an ordinary fight. One ordinary enemy with the skill is
        // enough to make it false, and then a skill that does not summon may stay in the roll.
        const bool bosses = std::ranges::none_of(roleIds, [&](int id) { return fieldedOutsideBosses.contains(id); });
        // Both parts have to come together: the skill belongs to enemies alone, and it is a summon
        // or a boss's. A summon that a recruit also has passes.
        EXPECT_FALSE(theirs && (summons || bosses))
            << SkillRow(skillId) << " belongs to enemies alone, and is " << (summons ? "a summon" : "a boss's");
    }

    // A revival caster casts nothing else.
    for (const auto& [id, role] : Roles().roleDatas) {
        const auto revives = std::ranges::count_if(role.skills, [](int skillId) {
            return Skills().SkillDatas().Contains(skillId) && Skills().GetSkillType(skillId) == SkillType::Reborn;
        });
        const auto casts = std::ranges::count_if(role.skills, [](int skillId) {
            return Skills().SkillDatas().Contains(skillId) && Skills().IsActiveSkill(skillId);
        });
        // The revival is itself among the casts, so a role that revives has to count exactly one.
        // A revival beside a heal makes two and fails. Passives do not count.
        EXPECT_TRUE(revives == 0 || casts == 1) << RoleRow(id) << " revives and casts something else";
    }
}

TEST_F(ContentTest, EachHeroClassHasItsModelAndPortraitByItsName) {
    for (const int roleId : HeroClasses()) {
        const RoleData* role = Roles().roleDatas.Find(roleId);
        ASSERT_NE(role, nullptr) << RoleRow(roleId);
        EXPECT_TRUE(role->isHero) << RoleRow(roleId);
        // The class may leave modelName empty or repeat its own name. Any other value would give
        // it the model of someone else.
        EXPECT_TRUE(role->modelName.empty() || role->modelName == role->roleName) << RoleRow(roleId);
        EXPECT_EQ(role->uiSprite, role->roleName) << RoleRow(roleId);
    }
}

TEST_F(ContentTest, AKillAmongTheHighestBandsStillMovesTheExperienceOfALevel399Unit) {
    // The smallest share of a kill: one of population 1 beside a full army and the hero.
    const float share = 1.0f / ToFloat(Param::maxPopulation + Param::playerRenkou);
    // The largest amount to which experience is still added, and so the hardest case: the bigger a
    // float is, the wider the gap to the next one.
    const auto total = ToFloat(Experience().GetNextExperience(Experience().MaxLevel() - 1));
    const auto expectMoves = [&](BattleLevel band, const Armies& group, const std::string& where) {
        // Bands below 灾害SS are not held to this. A role that is missing is left to the test of
        // references, since its experience could not be looked up.
        if (band < BattleLevel::灾害SS || !Roles().roleDatas.Contains(group.roleId)) return;
        // A group may set its own experience and level. Where it leaves 0, the role's experience
        // and the lowest level of the band are taken instead.
        const int worth = group.experience > 0 ? group.experience : Roles().GetExperience(group.roleId);
        const int level = group.level > 0 ? group.level : RoleManager::EnemyLevelBand(band).min;
        const float gained = BattleManager::GetExperience(
            ToFloat(worth) * (1 + BattleManager::ExperienceBonus(band)) * share, Experience().MaxLevel() - 1, level);
        // Added as floats on purpose, because the rounding is what is tested. At 16,777,216 a
        // float plus 1 stays the same, while plus 2 moves it, so a small gain on a big total can
        // vanish.
        const float after = total + gained;
        EXPECT_NE(after, total) << where << ": " << RoleRow(group.roleId) << " of level " << level << " is worth "
                                << worth << ", a share of " << fmt::format("{:.3g}", gained);
    };
    for (const auto& [id, place] : Cities().tansuoDatas)
        for (const TansuoItemData& stage : place.tansuoItemDatas)
            for (const Armies& group : stage.armies) expectMoves(place.battleLevel, group, TansuoRow(id));
    for (const auto& [id, challenge] : Cities().challengeDatas)
        for (const Armies& group : challenge.battleData.armies)
            expectMoves(challenge.battleLevel, group, ChallengeRow(id));
}

/// The numbers that a text writes in figures, and those of them that count seconds.
struct Figures {
    std::vector<double> all;
    std::vector<double> seconds;

    // Reads the text from left to right, one figure at a time. From "造成30点伤害，冷却8秒" it takes 30 and
    // 8 into all, and 8 into seconds as well, because 秒 follows it directly. A minus sign is not
    // read, so callers compare absolute amounts.
    explicit Figures(std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            const size_t start = text.find_first_of("0123456789", at);
            if (start == std::string_view::npos) break;
            size_t end = text.find_first_not_of("0123456789.", start);
            if (end == std::string_view::npos) end = text.size();
            // Points are allowed inside a figure, so one that ends a sentence, as in "30.", comes
            // along with it. The loop below cuts it off and leaves 2.5 whole.
            std::string_view figure = text.substr(start, end - start);
            while (figure.ends_with('.')) figure.remove_suffix(1);
            const double value = std::stod(std::string(figure));
            all.push_back(value);
            if (text.substr(end).starts_with("秒")) seconds.push_back(value);
            at = end;
        }
    }

    static bool Holds(const std::vector<double>& figures, double value) {
        // The tables hold floats, which seldom equal the written decimal exactly, so a little play
        // is allowed: 1.5 matches 1.5, while 1.51 is too far off.
        return std::ranges::any_of(figures, [&](double figure) { return std::abs(figure - value) < 0.005; });
    }
};

TEST_F(ContentTest, EachSkillTextStatesItsNumbersAndAFreeBuildingSaysSo) {
    std::vector<std::string> untrue;
    // Notes a text that leaves its number out and goes on, so that one run lists them all with the
    // row, the number and the text.
    const auto expect = [&](bool holds, std::string_view row, std::string_view text, std::string_view what,
                            double value) {
        if (!holds) untrue.push_back(fmt::format("{} does not say {} {:g}: {}", row, what, value, text));
    };
    for (const auto& [id, skill] : Skills().SkillDatas()) {
        const std::string_view text = Base(skill).skillDesc;
        const Figures figures(text);
        const std::string row = SkillRow(id);
        // A skill that only a death or a trigger casts starts afresh each time, so its cooldown never shows.
        const bool carried = !Contains(Skills().IgnoreSkillIds(), id) ||
                             std::ranges::any_of(Roles().roleDatas, [&id = id](const auto& entry) {
                                 return Contains(entry.second.skills, id);
                             });
        // The cooldown is looked for among the seconds only, so a damage of 8 cannot pass for a
        // cooldown of 8 seconds.
        const auto expectCooldown = [&](float cd) {
            if (carried) expect(Figures::Holds(figures.seconds, cd), row, text, "its cooldown in seconds,", cd);
        };
        // The base of a blow or a heal, or the share of attack when it has none.
        const auto expectAmount = [&](const HpSkillData& hp) {
            // Compared without its sign, since the text writes the bare amount. The share of
            // attack is asked for only when the base is 0, and a skill with neither has nothing to
            // state.
            if (hp.damage != 0) {
                expect(Figures::Holds(figures.all, std::abs(hp.damage)), row, text, "its amount,", hp.damage);
            } else if (hp.atkAddition != 0) {
                expect(Figures::Holds(figures.all, hp.atkAddition), row, text, "its share of attack,", hp.atkAddition);
            }
        };
        if (const auto* damage = std::get_if<DamageSkillData>(&skill)) {
            expectCooldown(damage->cd);
            expectAmount(*damage);
        } else if (const auto* heal = std::get_if<RecoverSkillData>(&skill)) {
            expectCooldown(heal->cd);
            expectAmount(*heal);
        } else if (const auto* buff = std::get_if<BuffSkillData>(&skill)) {
            expectCooldown(buff->cd);
            for (const BuffData& each : buff->buffDatas) {
                // A stun, a root and an immunity are as strong as they are long.
                using enum BuffType;
                if (each.buffType == 晕眩 || each.buffType == 定身 || each.buffType == 魔法免疫) {
                    expect(Figures::Holds(figures.seconds, each.duration), row, text, "how long it lasts,",
                           each.duration);
                } else {
                    expect(Figures::Holds(figures.all, std::abs(each.value)), row, text, "its amount,", each.value);
                }
            }
        }
    }
    for (const auto& [id, building] : Cities().buildItemDatas) {
        const std::string_view text = building.buildItemDesc;
        // Only these two costs are looked at. When both are 0 the text has to contain 免费, and npos
        // means that it does not.
        if (building.consumeJinqian == 0 && building.consumeMucai == 0 && text.find("免费") == std::string_view::npos)
            untrue.push_back(fmt::format("{} does not say that it is free: {}", BuildingRow(id), text));
    }
    EXPECT_TRUE(untrue.empty()) << Lines(untrue);
}

/// Draws a fight of each place, with an army of the place's level, and the hero in each of its classes, into
/// shots/content beside the executable, for the eye.
TEST_F(ContentTest, ShotsOfEachPlace) {
    const auto shoot = [&](const BattleData& data, const std::string& name, int heroClass = 22) {
        int level = 5;
        // The army takes the level of the strongest group, but at least 5. Groups of level 12 and
        // 30 meet an army of 30, and groups that leave their level at 0 meet one of 5.
        for (const Armies& group : data.armies) level = std::max(level, group.level);
        Army(level, {swordsman, swordsman, archer, archer, knight});
        // Has to come after Army, which sets the hero up. Class 22 is the one that he starts with,
        // so no change is made for it.
        if (heroClass != 22) Game().Transfer(heroClass);
        Game().showDamage = true;
        // Projectiles still in the air from the fight before would otherwise show in this picture.
        battle->RemoveAllThrows();
        battle->BattleBegin(data);
        Shots::Save("content", name, 2.5f);
        battle->BattleEnd();
    };
    for (const int id : Cities().tansuoDatas.Keys())
        for (size_t stage = 0; stage < Cities().tansuoDatas[id].tansuoItemDatas.size(); ++stage)
            shoot(Stage(id, stage), fmt::format("tansuo{}-{}", id, stage));
    for (const int id : Cities().challengeDatas.Keys()) shoot(Challenge(id), fmt::format("challenge{}", id));
    shoot({.battleType = BattleType::木桩, .armies = {{.roleId = 71, .count = 1, .level = 200}}}, "muzhuang");
    // The hero in each class that a certificate or a rebirth gives, in front of the army.
    for (const auto& [key, item] : Items().itemDatas)
        if (item.itemType == ItemType::转职证 && item.itemValue != 22)
            shoot(Challenge(1), fmt::format("class{}", item.itemValue), item.itemValue);
}

}  // namespace
}  // namespace kelvarin
