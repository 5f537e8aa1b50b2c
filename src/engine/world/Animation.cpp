/*
 * Poses nodes from keyframed clips, always relative to the pose they had at Awake. Configure finds
 * the clip set, Awake builds one state per clip and one part per path, Start picks a state, and
 * Animate advances it and calls Pose on every frame while playing.
 */
#include "engine/world/Animation.h"

#include "engine/assets/Resources.h"

namespace kelvarin {

void Animation::Configure(Attributes& attributes) {
    attributes.ReadWith("clips", [this](std::string_view path) { _clips = &Resources::Get().LoadClips(path); });
    attributes.Read("autoPlay", _autoPlay);
}

void Animation::Awake() {
    if (!_clips) throw Failure("{} has an Animation without clips", GetNode().Path());
    // _current points into _states, so the list must not grow once a clip has started.
    for (const Clip& clip : _clips->clips) _states.push_back({&clip});
    for (const std::string& path : _clips->paths) {
        Node& node = At(path);
        // Parts keep the order of the paths, because Track::target indexes both. The resting pose
        // has to be taken before the first clip moves anything.
        _parts.push_back({&node, node.position, node.scale, node.rotation, node.opacity});
    }
    if (_autoPlay) Play();
}

AnimationState& Animation::State(std::string_view clipName) {
    for (AnimationState& state : _states)
        if (state.clip->name == clipName) return state;
    throw Failure("{} has no clip {}", GetNode().Path(), clipName);
}

void Animation::Start(AnimationState& state) {
    // Puts back what the previous clip moved, since the new one may have no track for those
    // properties.
    if (_current)
        for (const Track& track : _current->clip->tracks) _parts[track.target].Rest(track.property);
    _current = &state;
    _playing = true;
    state.normalizedTime = 0;
    Pose();
}

void Animation::Animate() {
    if (!_playing) return;
    // At speed 2, a step of 0.1 seconds in a clip of 0.5 seconds adds 0.4.
    _current->normalizedTime += Time::Delta() * _current->speed / _current->clip->length;
    // The pose below is still set on the step that ends the clip, so the clip comes to rest on its
    // last frame.
    _playing = _current->clip->loop || _current->normalizedTime < 1;
    Pose();
}

void Animation::Pose() const {
    const Clip& clip = *_current->clip;
    // A time of 2.25 gives 0.25 in a looping clip and 1 in any other.
    const float progress = clip.loop ? glm::fract(_current->normalizedTime) : Clamp01(_current->normalizedTime);
    const float frame = progress * clip.length * clip.frameRate;
    for (const Track& track : clip.tracks) _parts[track.target].Apply(track.property, track.ValueAt(frame));
}

void Animation::Part::Apply(Track::Property property, float value) const {
    Node* target = node.Get();
    if (!target) return;
    using enum Track::Property;
    switch (property) {
        case X: target->position.x = position.x + value; break;
        case Y: target->position.y = position.y + value; break;
        case Rotation: target->rotation = rotation + value; break;
        case Scale: target->scale = scale * value; break;
        case ScaleX: target->scale.x = scale.x * value; break;
        case ScaleY: target->scale.y = scale.y * value; break;
        case Opacity: target->opacity = opacity * value; break;
    }
}

void Animation::Part::Rest(Track::Property property) const {
    // Relies on the order of Property: from Scale on, values multiply and 1 changes nothing;
    // before it they are added and 0 does.
    const bool multiplies = property >= Track::Property::Scale;
    Apply(property, multiplies ? 1 : 0);
}

}  // namespace kelvarin
