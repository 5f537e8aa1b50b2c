#pragma once

#include <string>
#include <vector>

#include "engine/assets/Xml.h"

namespace kelvarin {

/// How one property of one node changes during a clip.
struct Track {
    /// Position and rotation are added to the node's resting pose; scale and opacity multiply it.
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };
    enum class Ease { Smooth, Linear, Step };

    /// The value that the track reaches at one frame.
    struct Key {
        float frame;
        float value;
    };

    /// Index into `ClipSet::paths`.
    size_t target = 0;
    Property property = Property::X;
    Ease ease = Ease::Smooth;
    /// At least one, in order of their frames.
    std::vector<Key> keys;

    float ValueAt(float frame) const;
};

/// A keyframed movement of the parts of a cut-out figure or an effect.
struct Clip {
    std::string name;
    /// Seconds at speed 1.
    float length = 1;
    float frameRate = 12;
    bool loop = false;
    std::vector<Track> tracks;
};

/// The clips of one file. The first is the default clip.
struct ClipSet {
    /// The nodes that the clips move, as paths below the animated node.
    std::vector<std::string> paths;
    std::vector<Clip> clips;
};

ClipSet ReadClips(const XmlElement& root);

}  // namespace kelvarin
