/*
 * Advances the game by one frame in a fixed order: input, outside replies, physics, updates,
 * routines, animation, late updates, scene loading, layout and the release of destroyed objects.
 * Time moves forward before all of these, so they read the same clock. A paused frame ends after
 * onPoll and leaves the clock alone.
 */
#include "engine/Engine.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Animation.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace kelvarin {

Engine::Engine(EngineConfig config) : _config(std::move(config)), _assets(_config.assetFolders), _font(_config.font) {
    // The clock is static and would otherwise carry on from an earlier engine in the same process.
    Time::_delta = 0;
    Time::_now = 0;
    Time::_frame = 0;
    _registry.Register<Animation, BoxCollider, Button, Camera, Canvas, Dropdown, EventTrigger, Image, InputField,
                       Rigidbody, ScrollView, Slider, SpriteRenderer, Text, Toggle>();
}

void Engine::Step(float seconds) {
    // sleepAllowed can change without a call to SetMinimized, so the pause is worked out again
    // each frame.
    RefreshPause();
    if (_paused) return onPoll.Emit();

    Time::_delta = seconds;
    Time::_now += seconds;
    ++Time::_frame;

    _input.Process();
    onPoll.Emit();
    StepPhysics(seconds);
    _scene.Run(Phase::Update);
    _scene.RunRoutines();
    _scene.Run(Phase::Animate);
    _scene.Run(Phase::LateUpdate);
    _scene.LoadPendingScene();
    Canvas::UpdateLayout();
    _scene.ReleaseDestroyed();
}

/// The steps add up to the frame exactly, so that what walks does not judder against what is drawn.
void Engine::StepPhysics(float seconds) {
    // If longestStep were 0.02, a frame of 0.05 seconds would make ceil(2.5) = 3 steps of about
    // 0.0167. A frame of zero seconds makes none, so nothing is divided by zero.
    const float steps = std::ceil(seconds / Physics::longestStep);
    for (int step = 0; step < ToInt(steps); ++step) {
        _scene.Run(Phase::FixedUpdate);
        _physics.Step(seconds / steps);
    }
}

void Engine::SetMinimized(bool minimized) {
    _minimized = minimized;
    if (minimized) _input.Feed(Input::Interruption{});
    RefreshPause();
}

void Engine::RefreshPause() {
    const bool paused = _minimized && _screen.sleepAllowed;
    // Components hear of a pause only when it changes, however often this is called.
    if (std::exchange(_paused, paused) != paused)
        _scene.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (!std::exchange(_quitting, true)) _scene.Broadcast(&Component::OnApplicationQuit);
}

}  // namespace kelvarin
