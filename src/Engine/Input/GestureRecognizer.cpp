/*
 * Turns the touches reported each frame into gesture events. Update matches touches to tracks that
 * last from a finger's first report to its end, and a lone track becomes a tap, a long tap or a
 * swipe. As soon as two tracks exist, single-finger gestures are cancelled and stay off until
 * every finger is gone, while a pair of fingers is followed as one pinch, twist or swipe. Tracks
 * that are over are erased only at the end of Update, so the steps before it can still describe
 * them.
 */
#include "Engine/Input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

// The larger axis wins and a tie goes to the horizontal: (3, -3) is Right, (-2, 5) is Up. Positive
// y is up.
SwipeDirection DirectionOf(Vec2 swipe) {
    if (swipe == Vec2()) return SwipeDirection::None;
    if (std::abs(swipe.x) >= std::abs(swipe.y)) return swipe.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return swipe.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

/// Degrees of the line from the first finger to the second, anticlockwise from the x axis.
float AngleOf(const Touch& first, const Touch& second) {
    const Vec2 line = second.position - first.position;
    return glm::degrees(std::atan2(line.y, line.x));
}

/// The shortest turn from one angle to another, in -180..180, so that crossing the negative x axis is no jump.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

} // namespace

void GestureRecognizer::Update(std::span<const Touch> touches, bool mouse, const GestureSettings& settings,
                               float scale) {
    // Cleared first, so that after the loop over the touches an unset mark means the finger was
    // not reported this time.
    for (Track& track : tracks_) track.seen = false;
    for (const Touch& touch : touches) {
        Track* track = Find(touch.finger, mouse);
        const bool fresh = !track;
        if (fresh) track = &tracks_.emplace_back(Track{.finger = touch.finger, .mouse = mouse});
        track->touch = touch;
        track->seen = true;
        // A finger first seen in a later phase still starts with Began, so OnTouchDown waits for
        // the next update. One that is already over keeps its phase, so it starts and finishes
        // within this update.
        if (fresh) {
            track->touch.phase = IsOver(touch) ? touch.phase : TouchPhase::Began;
            Gestures::OnTouchStart.Raise(Describe(*track));
        }
    }
    // A finger that is no longer reported was taken away.
    for (Track& track : tracks_) {
        if (!track.seen) track.touch.phase = TouchPhase::Cancelled;
    }

    // Runs once per multi-touch, and before BeginTwoFinger, so listeners get the cancel of a swipe
    // or long tap ahead of OnTwoFingerStart.
    if (tracks_.size() >= 2 && !multiTouch_) {
        multiTouch_ = true;
        for (Track& track : tracks_) CancelSingle(track);
    }
    // twoFingerDone_ keeps a pair from starting again when a third finger has broken it and then
    // lifts, or when one finger of the pair is replaced.
    if (tracks_.size() == 2 && !two_ && !twoFingerDone_) BeginTwoFinger();
    if (tracks_.size() > 2 && two_) EndTwoFinger(/*cancelled=*/true);

    for (Track& track : tracks_) {
        if (track.touch.phase == TouchPhase::Moved || track.touch.phase == TouchPhase::Stationary)
            Gestures::OnTouchDown.Raise(Describe(track));
        if (!multiTouch_) Follow(track, settings, scale);
    }
    // two_ is set only while there are exactly two tracks: a third finger ended it above, and
    // FollowTwoFinger ends it when either finger is over. That is what makes its use of tracks_[0]
    // and tracks_[1] valid.
    if (two_) FollowTwoFinger(settings, scale);

    for (const Track& track : tracks_) {
        if (IsOver(track.touch)) Finish(track);
    }
    std::erase_if(tracks_, [](const Track& track) { return IsOver(track.touch); });
    // Only when the last finger has gone can single-finger and two-finger gestures begin anew.
    if (tracks_.empty()) {
        multiTouch_ = false;
        twoFingerDone_ = false;
    }
}

// The mouse flag is part of the key, so a mouse button and a finger with the same number are
// separate tracks.
GestureRecognizer::Track* GestureRecognizer::Find(int finger, bool mouse) {
    const auto found = std::ranges::find_if(
        tracks_, [&](const Track& track) { return track.finger == finger && track.mouse == mouse; });
    return found == tracks_.end() ? nullptr : &*found;
}

Gesture GestureRecognizer::Describe(const Track& track) const {
    const Touch& touch = track.touch;
    const Vec2 swipe = touch.position - touch.start;
    return {.finger = track.finger,
            .mouse = track.mouse,
            .start = touch.start,
            .position = touch.position,
            .delta = touch.delta,
            .swipe = swipe,
            .length = glm::length(swipe),
            .direction = DirectionOf(swipe)};
}

// Runs for an ended touch as well, so a finger that crosses the swipe distance in its last frame
// still gets a swipe start before Finish raises the end.
void GestureRecognizer::Follow(Track& track, const GestureSettings& settings, float scale) {
    if (track.touch.phase == TouchPhase::Cancelled) return;
    const Gesture gesture = Describe(track);
    // Measured from where the touch began, not from the last frame. With a start distance of 10
    // and a scale of 2, the finger must be more than 20 away; once swiping, it stays a swipe even
    // if it comes back.
    if (!track.swiping && gesture.length > settings.swipeStartDistance * scale) {
        // Dragging after a long press is a swipe too. The long tap ends with it, without an end of its own: whoever
        // held it sees the swipe start.
        track.longTap = false;
        track.swiping = true;
        Gestures::OnSwipeStart.Raise(gesture);
        Gestures::OnSwipe.Raise(gesture);
    } else if (track.swiping && gesture.delta != Vec2()) {
        Gestures::OnSwipe.Raise(gesture);
    }
    // A finger lifted in the very frame that reaches the time is excluded, so it ends as a tap.
    if (!track.swiping && !track.longTap && !IsOver(track.touch) &&
        track.touch.heldSeconds >= settings.longTapSeconds) {
        track.longTap = true;
        Gestures::OnLongTapStart.Raise(gesture);
    }
}

// A cancelled touch gets no OnTouchUp, and OnCancel only if a swipe or long tap had begun. After a
// multi-touch a lifted finger raises OnTouchUp alone.
void GestureRecognizer::Finish(const Track& track) {
    const Gesture gesture = Describe(track);
    if (track.touch.phase == TouchPhase::Cancelled) {
        if (track.swiping || track.longTap) Gestures::OnCancel.Raise(gesture);
        return;
    }
    if (!multiTouch_) {
        if (track.swiping) {
            Gestures::OnSwipeEnd.Raise(gesture);
        } else if (track.longTap) {
            Gestures::OnLongTapEnd.Raise(gesture);
        } else {
            Gestures::OnTap.Raise(gesture);
        }
    }
    Gestures::OnTouchUp.Raise(gesture);
}

// Clearing the flags also keeps Finish from raising OnCancel a second time for the same gesture.
void GestureRecognizer::CancelSingle(Track& track) {
    if (!track.swiping && !track.longTap) return;
    track.swiping = false;
    track.longTap = false;
    Gestures::OnCancel.Raise(Describe(track));
}

void GestureRecognizer::BeginTwoFinger() {
    const Touch& first = tracks_[0].touch;
    const Touch& second = tracks_[1].touch;
    const float distance = glm::distance(first.position, second.position);
    const Vec2 middle = (first.position + second.position) / 2.0f;
    two_ = TwoFinger{.first = tracks_[0].finger,
                     .second = tracks_[1].finger,
                     .start = middle,
                     .position = middle,
                     .lastDistance = distance,
                     .startDistance = distance,
                     .startAngle = AngleOf(first, second),
                     .lastAngle = AngleOf(first, second)};
    Gestures::OnTwoFingerStart.Raise(DescribeTwoFinger({}));
}

void GestureRecognizer::FollowTwoFinger(const GestureSettings& settings, float scale) {
    TwoFinger& two = *two_;
    const Touch& first = tracks_[0].touch;
    const Touch& second = tracks_[1].touch;
    const Vec2 middle = (first.position + second.position) / 2.0f;
    const Vec2 delta = middle - two.position;
    const float distance = glm::distance(first.position, second.position);
    const float angle = AngleOf(first, second);
    two.position = middle;
    // The first threshold passed settles the kind until the pair ends, and pinch is tested before
    // twist, and twist before swipe, when several are passed in one frame.
    if (two.kind == TwoFingerKind::Undecided) {
        if (settings.pinch && std::abs(distance - two.startDistance) > settings.pinchStartDistance * scale) {
            two.kind = TwoFingerKind::Pinch;
        } else if (settings.twist && std::abs(Turn(two.startAngle, angle)) > settings.twistStartDegrees) {
            two.kind = TwoFingerKind::Twist;
            Gestures::OnTwistStart.Raise(DescribeTwist(delta, angle));
        } else if (glm::distance(middle, two.start) > settings.twoFingerSwipeDistance * scale) {
            two.kind = TwoFingerKind::Swipe;
            Gestures::OnTwoFingerSwipeStart.Raise(DescribeTwoFinger(delta));
            Gestures::OnTwoFingerSwipe.Raise(DescribeTwoFinger(delta));
        }
    } else if (two.kind == TwoFingerKind::Swipe && delta != Vec2()) {
        Gestures::OnTwoFingerSwipe.Raise(DescribeTwoFinger(delta));
    }
    // Also reached in the frame that chose Pinch. It reports the change since the last frame only:
    // from 100 to 90 is OnPinchIn with a pinchDelta of 10.
    if (two.kind == TwoFingerKind::Pinch && distance != two.lastDistance) {
        Gesture gesture = DescribeTwoFinger(delta);
        gesture.pinchDelta = std::abs(distance - two.lastDistance);
        (distance < two.lastDistance ? Gestures::OnPinchIn : Gestures::OnPinchOut).Raise(gesture);
    }
    // lastAngle moves only here, so the first OnTwist holds the whole turn since the start. From
    // 10 degrees with a threshold of 15, reaching 27 gives 17 in both OnTwistStart and OnTwist;
    // going on to 30 gives 3.
    if (two.kind == TwoFingerKind::Twist && angle != two.lastAngle) {
        Gestures::OnTwist.Raise(DescribeTwist(delta, angle));
        two.lastAngle = angle;
    }
    two.lastDistance = distance;
    if (IsOver(first) || IsOver(second))
        EndTwoFinger(first.phase == TouchPhase::Cancelled || second.phase == TouchPhase::Cancelled);
}

void GestureRecognizer::EndTwoFinger(bool cancelled) {
    // Described before two_ is reset, since DescribeTwoFinger reads it.
    const Gesture gesture = DescribeTwoFinger({});
    const TwoFingerKind kind = two_->kind;
    two_.reset();
    twoFingerDone_ = true;
    // A pinch or twist ends the same way whether cancelled or not. A cancelled swipe, and a pair
    // that never settled on a kind, raise OnTwoFingerCancel.
    if (kind == TwoFingerKind::Pinch) return Gestures::OnPinchEnd.Raise(gesture);
    if (kind == TwoFingerKind::Twist) return Gestures::OnTwistEnd.Raise(gesture);
    if (kind == TwoFingerKind::Swipe && !cancelled) return Gestures::OnTwoFingerSwipeEnd.Raise(gesture);
    Gestures::OnTwoFingerCancel.Raise(gesture);
}

Gesture GestureRecognizer::DescribeTwist(Vec2 delta, float angle) const {
    Gesture gesture = DescribeTwoFinger(delta);
    // Taken the short way round: from 170 to -170 degrees is a turn of 20, not -340.
    gesture.twistDelta = Turn(two_->lastAngle, angle);
    return gesture;
}

// Start and position are midpoints between the fingers, so swipe is how far the pair moved as a
// whole. Requires two_ to be set.
Gesture GestureRecognizer::DescribeTwoFinger(Vec2 delta) const {
    const TwoFinger& two = *two_;
    const Vec2 swipe = two.position - two.start;
    return {.finger = two.first,
            .mouse = false,
            .start = two.start,
            .position = two.position,
            .delta = delta,
            .swipe = swipe,
            .length = glm::length(swipe),
            .direction = DirectionOf(swipe)};
}

} // namespace Engine
