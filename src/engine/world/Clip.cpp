/*
 * Reads clip sets from XML and works out the value of a track at a frame. ReadClips goes through
 * the clips, ReadClip through their moves, and ReadMove adds one track per animated property. All
 * clips of a set share one list of paths, which tracks refer to by index.
 */
#include "engine/world/Clip.h"

#include <algorithm>

#include "engine/assets/Attributes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

constexpr std::string_view propertyNames[] = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};
constexpr std::string_view easeNames[] = {"smooth", "linear", "step"};

/// "frame:value frame:value ..."
std::vector<Track::Key> ParseKeys(std::string_view text) {
    std::vector<Track::Key> keys;
    for (const std::string_view word : Words(text)) {
        const auto sides = Split(word, ':');
        const auto frame = ParseNumber<float>(sides.front());
        const auto value = ParseNumber<float>(sides.back());
        // A word without a colon has the same front and back, so only the count of sides catches
        // it.
        if (sides.size() != 2 || !frame || !value) throw Failure("expected frame:value, not \"{}\"", word);
        // Frames must strictly rise: ValueAt divides by the distance between two neighbouring
        // keys.
        if (!keys.empty() && *frame <= keys.back().frame) throw Failure("the key \"{}\" is out of order", word);
        keys.push_back({*frame, *value});
    }
    if (keys.empty()) throw Failure("expected at least one key");
    return keys;
}

/// One `<Move>` names a node and holds a list of keys for each property that changes.
void ReadMove(const XmlElement& element, Clip& clip, std::vector<std::string>& paths) {
    element.ExpectTag("Move");
    Attributes attributes(element);
    const auto path = attributes.Require<std::string>("path");
    // A path not seen before gets the old length of the list as its index, which is where
    // push_back then puts it.
    const auto target = static_cast<size_t>(std::ranges::find(paths, path) - paths.begin());
    if (target == paths.size()) paths.push_back(path);

    auto ease = Track::Ease::Smooth;
    attributes.Read("ease", ease, easeNames);
    // The index is cast to Property, so propertyNames must keep the order of that enum.
    for (size_t property = 0; property < std::size(propertyNames); ++property) {
        attributes.ReadWith(propertyNames[property], [&](std::string_view keys) {
            clip.tracks.push_back({target, static_cast<Track::Property>(property), ease, ParseKeys(keys)});
        });
    }
    attributes.RejectUnread();
}

Clip ReadClip(const XmlElement& element, std::vector<std::string>& paths) {
    element.ExpectTag("Clip");
    Attributes attributes(element);
    Clip clip{attributes.Require<std::string>("name"), attributes.Require<float>("length")};
    attributes.Read("frameRate", clip.frameRate);
    attributes.Read("loop", clip.loop);
    attributes.RejectUnread();
    // Animation divides by the length, so zero must not get through.
    if (clip.length <= 0 || clip.frameRate <= 0) element.place.Fail("length and frameRate must be above 0");

    for (const XmlElement& move : element.children) ReadMove(move, clip, paths);
    return clip;
}

}  // namespace

float Track::ValueAt(float frame) const {
    // Finds the first key after the frame. Before the first key its value holds, and from the last
    // key on, the last value holds.
    const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || ease == Ease::Step) return last.value;

    const float t = (frame - last.frame) / (next->frame - last.frame);
    // Between the keys 0:0 and 10:20, frame 2.5 has t = 0.25. Linear gives 5; Smooth eases t to
    // 0.15625 and gives 3.125.
    return glm::mix(last.value, next->value, ease == Ease::Smooth ? t * t * (3 - 2 * t) : t);
}

ClipSet ReadClips(const XmlElement& root) {
    root.ExpectTag("Clips");
    ClipSet set;
    Attributes attributes(root);
    // Has to come before the clips are read, because it replaces the whole set. The base's paths
    // stay at the front, so the targets of inherited tracks remain valid.
    attributes.ReadWith("base", [&](std::string_view path) { set = Resources::Get().LoadClips(path); });
    attributes.RejectUnread();

    for (const XmlElement& element : root.children) {
        Clip clip = ReadClip(element, set.paths);
        // A clip with a known name replaces the earlier one entirely but keeps its place, so
        // overriding the first clip leaves it the default.
        Clip* inherited = FindBy(set.clips, &Clip::name, clip.name);
        (inherited ? *inherited : set.clips.emplace_back()) = std::move(clip);
    }
    if (set.clips.empty()) root.place.Fail("expected at least one clip");
    return set;
}

}  // namespace kelvarin
