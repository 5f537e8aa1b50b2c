#pragma once

#include "engine/scene/Node.h"
#include "engine/world/Clip.h"

namespace kelvarin {

/// Where one clip of an `Animation` stands.
struct AnimationState {
    const Clip* clip = nullptr;
    /// 0 at the start and 1 at the end. A looping clip counts on past 1.
    float normalizedTime = 0;
    float speed = 1;
};

/// Plays the clips of one file on the nodes below its own, one clip at a time.
class Animation : public Component {
public:
    /// Starts a clip from its beginning, at the speed that its state has.
    void Play(std::string_view clipName) { Start(State(clipName)); }
    void Play() { Start(DefaultState()); }
    /// Leaves the pose as it is.
    void Stop() { _playing = false; }
    /// False once a clip that does not loop has ended.
    bool IsPlaying() const { return _playing; }

    /// Throws for a name that is not one of the clips.
    AnimationState& State(std::string_view clipName);
    AnimationState& DefaultState() { return _states.at(0); }

    void Configure(Attributes& attributes) override;
    void Awake() override;
    void Animate() override;

private:
    /// A node that clips move, and its pose in the template.
    struct Part {
        Ref<Node> node;
        Vec2 position;
        Vec2 scale;
        float rotation;
        float opacity;

        void Apply(Track::Property property, float value) const;
        void Rest(Track::Property property) const;
    };

    void Start(AnimationState& state);
    void Pose() const;

    const ClipSet* _clips = nullptr;
    std::vector<AnimationState> _states;
    std::vector<Part> _parts;
    AnimationState* _current = nullptr;
    bool _playing = false;
    bool _autoPlay = false;
};

}  // namespace kelvarin
