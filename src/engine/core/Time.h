#pragma once

#include <cstdint>
#include <optional>

namespace kelvarin {

/// Time as the game plays it: it moves once a frame and stands still while the game is paused.
class Time {
public:
    /// The seconds that this frame covers.
    static float Delta() { return _delta; }
    /// The seconds played since the engine started.
    static double Now() { return _now; }
    static std::uint64_t Frame() { return _frame; }

private:
    friend class Engine;

    static inline float _delta = 0;
    static inline double _now = 0;
    static inline std::uint64_t _frame = 0;
};

/// Remembers the frame in which what a control acts on changed under the player's finger. A second tap within that
/// frame, or one whose touch was fed in by then, is a finger that bounced on what was shown before, and must not act
/// on what is shown now.
class FrameMark {
public:
    void Set() { _frame = Time::Frame(); }
    bool IsThisFrame() const { return _frame == Time::Frame(); }
    /// Whether something from that frame came before the change or with it.
    bool IsNotBefore(std::uint64_t frame) const { return _frame && frame <= *_frame; }

private:
    std::optional<std::uint64_t> _frame;
};

}  // namespace kelvarin
