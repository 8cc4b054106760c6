#pragma once

#include "Engine/Input/Gestures.h"
#include "Engine/Input/Touches.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Turns the touches of each frame into the gesture events. Plain state, fed once a frame.
class GestureRecognizer {
public:
    /// `scale` turns the settings' distances into pixels of this screen.
    void Update(std::span<const Touch> touches, bool mouse, const GestureSettings& settings, float scale);

private:
    struct Track {
        int finger = 0;
        bool mouse = false;
        Touch touch;
        bool seen = false;
        bool swiping = false;
        bool longTap = false;
    };

    enum class TwoFingerKind { Undecided, Swipe, Pinch, Twist };

    struct TwoFinger {
        int first = 0;
        int second = 0;
        Vec2 start;
        Vec2 position;
        float lastDistance = 0;
        float startDistance = 0;
        /// Degrees of the line from the first finger to the second.
        float startAngle = 0;
        float lastAngle = 0;
        TwoFingerKind kind = TwoFingerKind::Undecided;
    };

    Track* Find(int finger, bool mouse);
    Gesture Describe(const Track& track) const;
    void Follow(Track& track, const GestureSettings& settings, float scale);
    void Finish(const Track& track);
    void CancelSingle(Track& track);
    void BeginTwoFinger();
    void FollowTwoFinger(const GestureSettings& settings, float scale);
    void EndTwoFinger(bool cancelled);
    Gesture DescribeTwoFinger(Vec2 delta) const;
    /// With the turn from the last twist report to `angle`.
    Gesture DescribeTwist(Vec2 delta, float angle) const;

    std::vector<Track> tracks_;
    /// Two or more fingers came down: single-finger gestures wait until every finger is up.
    bool multiTouch_ = false;
    std::optional<TwoFinger> two_;
    bool twoFingerDone_ = false;
};

} // namespace Engine
