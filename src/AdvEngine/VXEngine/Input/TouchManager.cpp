/*
 * Passes gesture events from two sources, the engine's recogniser and the input simulator, to the
 * one touch hub. Recogniser events arrive at the Source methods; those for taps and one-finger
 * moves go on through the public Handle methods, which the simulator's events reach directly, so
 * both sources share the same lock rules there. Enabling the component subscribes it to the
 * recogniser and disabling unsubscribes it, while the simulator is attached on request. The lock
 * stops chosen events, not all: continuing moves, long taps, pinches and two-finger starts and
 * cancels pass while it is set.
 */
#include "AdvEngine/VXEngine/Input/TouchManager.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touches.h"

ENGINE_TYPE(VX::TouchManager, Engine::Component, isLocked_);

namespace VX {

namespace {

/// A hub call with the recogniser's start, position and finger, or nothing once the hub has gone at quit.
template <class Raise> void Forward(Raise raise) {
    // The hub is looked up again for each event instead of being kept, so this class holds no
    // reference that could go stale.
    if (const Ref<vxInputTouchEventsProvider> hub = TouchManager::TouchEventsProvider()) raise(*hub);
}

} // namespace

Ref<vxInputTouchEventsProvider> TouchManager::TouchEventsProvider() { return vxInputTouchEventsProvider::Instance(); }

void TouchManager::OnEnable() { SubscribeGestureSource(); }

void TouchManager::OnDisable() { UnsubscribeGestureSource(); }

void TouchManager::SubscribeGestureSource() {
    // Logged only; the subscriptions below are made all the same.
    if (!GestureManager::Instance()) Log::Error("Missing GestureManager");
    // Removing first keeps one subscription per callback however often this runs.
    UnsubscribeGestureSource();
    Gestures::OnTouchStart.Add(this, &TouchManager::SourceTouchStart);
    Gestures::OnTap.Add(this, &TouchManager::SourceTap);
    Gestures::OnTouchDown.Add(this, &TouchManager::SourceTouchDown);
    Gestures::OnTouchUp.Add(this, &TouchManager::SourceTouchUp);
    // A cancelled touch takes the same route as a finished swipe, so subscribers of the hub see
    // one kind of end and need no case of their own for a cancel.
    Gestures::OnCancel.Add(this, &TouchManager::SourceSwipeEnd);
    Gestures::OnSwipeStart.Add(this, &TouchManager::SourceSwipeStart);
    Gestures::OnSwipe.Add(this, &TouchManager::SourceSwipe);
    Gestures::OnSwipeEnd.Add(this, &TouchManager::SourceSwipeEnd);
    Gestures::OnTwoFingerSwipeStart.Add(this, &TouchManager::SourceTwoFingerSwipeStart);
    Gestures::OnTwoFingerSwipe.Add(this, &TouchManager::SourceTwoFingerSwipe);
    Gestures::OnTwoFingerSwipeEnd.Add(this, &TouchManager::SourceTwoFingerSwipeEnd);
    Gestures::OnLongTapStart.Add(this, &TouchManager::SourceLongTapStart);
    Gestures::OnLongTapEnd.Add(this, &TouchManager::SourceLongTapEnd);
    Gestures::OnTwoFingerStart.Add(this, &TouchManager::SourceTwoFingerStart);
    Gestures::OnPinchIn.Add(this, &TouchManager::SourcePinchIn);
    Gestures::OnPinchOut.Add(this, &TouchManager::SourcePinchOut);
    Gestures::OnPinchEnd.Add(this, &TouchManager::SourcePinchEnd);
    Gestures::OnTwoFingerCancel.Add(this, &TouchManager::SourceTwoFingerCancel);
    // Set on each subscription, so enabling this component again overrides an earlier EnablePinch
    // or EnableTwist of TouchGestureSource.
    Gestures::Settings().pinch = true;
    Gestures::Settings().twist = false;
}

// Mirrors the list in SubscribeGestureSource line for line. An event added there but left out here
// would stay subscribed after a disable and break the rule of one subscription per callback.
void TouchManager::UnsubscribeGestureSource() {
    Gestures::OnTouchStart.Remove(this, &TouchManager::SourceTouchStart);
    Gestures::OnTap.Remove(this, &TouchManager::SourceTap);
    Gestures::OnTouchDown.Remove(this, &TouchManager::SourceTouchDown);
    Gestures::OnTouchUp.Remove(this, &TouchManager::SourceTouchUp);
    Gestures::OnCancel.Remove(this, &TouchManager::SourceSwipeEnd);
    Gestures::OnSwipeStart.Remove(this, &TouchManager::SourceSwipeStart);
    Gestures::OnSwipe.Remove(this, &TouchManager::SourceSwipe);
    Gestures::OnSwipeEnd.Remove(this, &TouchManager::SourceSwipeEnd);
    Gestures::OnTwoFingerSwipeStart.Remove(this, &TouchManager::SourceTwoFingerSwipeStart);
    Gestures::OnTwoFingerSwipe.Remove(this, &TouchManager::SourceTwoFingerSwipe);
    Gestures::OnTwoFingerSwipeEnd.Remove(this, &TouchManager::SourceTwoFingerSwipeEnd);
    Gestures::OnLongTapStart.Remove(this, &TouchManager::SourceLongTapStart);
    Gestures::OnLongTapEnd.Remove(this, &TouchManager::SourceLongTapEnd);
    Gestures::OnTwoFingerStart.Remove(this, &TouchManager::SourceTwoFingerStart);
    Gestures::OnPinchIn.Remove(this, &TouchManager::SourcePinchIn);
    Gestures::OnPinchOut.Remove(this, &TouchManager::SourcePinchOut);
    Gestures::OnPinchEnd.Remove(this, &TouchManager::SourcePinchEnd);
    Gestures::OnTwoFingerCancel.Remove(this, &TouchManager::SourceTwoFingerCancel);
}

// A mouse press is one made while no finger touches the screen and a mouse button is held.
void TouchManager::SourceTouchStart(const Gesture& gesture) {
    const bool mouse = Touches::All().empty() && (Mouse::IsHeld(0) || Mouse::IsHeld(1) || Mouse::IsHeld(2));
    // Raised before the lock test, so listeners learn where a press came from even when the hub
    // does not hear of it.
    if (mouse) {
        OnPressedMouse.Raise();
    } else {
        OnPressedTouch.Raise();
    }
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.TouchStart(gesture.start, gesture.position, gesture.finger); });
}

// Goes through the simulator's entry point, which holds the lock test.
void TouchManager::SourceTap(const Gesture& gesture) {
    HandleSimpleTap(gesture.start, gesture.position, gesture.finger);
}

void TouchManager::SourceTouchDown(const Gesture& gesture) {
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.TouchDown(gesture.start, gesture.position, gesture.finger); });
}

void TouchManager::SourceTouchUp(const Gesture& gesture) {
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.TouchUp(gesture.start, gesture.position, gesture.finger); });
}

void TouchManager::SourceSwipeStart(const Gesture& gesture) {
    HandleSwipeStart(gesture.start, gesture.position, gesture.finger);
}

void TouchManager::SourceSwipe(const Gesture& gesture) { HandleSwipe(gesture.start, gesture.position, gesture.finger); }

void TouchManager::SourceSwipeEnd(const Gesture& gesture) {
    HandleSwipeEnd(gesture.start, gesture.position, gesture.finger);
}

void TouchManager::SourceTwoFingerSwipeStart(const Gesture& gesture) {
    if (isLocked_) return;
    Forward(
        [&](auto& hub) { hub.TouchMove2FingerStart(gesture.start, gesture.position, gesture.finger, gesture.swipe); });
}

// No lock test here, as in HandleSwipe: the start and the end of the move are dropped while
// locked, its steps are not.
void TouchManager::SourceTwoFingerSwipe(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.TouchMove2Finger(gesture.start, gesture.position, gesture.finger, gesture.swipe); });
}

void TouchManager::SourceTwoFingerSwipeEnd(const Gesture& gesture) {
    if (isLocked_) return;
    Forward(
        [&](auto& hub) { hub.TouchMove2FingerEnd(gesture.start, gesture.position, gesture.finger, gesture.swipe); });
}

// From here to the two-finger cancel the lock is not looked at. A new handler that must respect it
// needs its own test, since Forward makes none.
void TouchManager::SourceLongTapStart(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.LongTouchStart(gesture.start, gesture.position, gesture.finger); });
}

void TouchManager::SourceLongTapEnd(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.LongTouchEnd(gesture.start, gesture.position, gesture.finger); });
}

void TouchManager::SourceTwoFingerStart(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.TouchStart2Fingers(gesture.start, gesture.position); });
}

// The hub takes the pinch delta first and no finger number.
void TouchManager::SourcePinchIn(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.PinchIn(gesture.pinchDelta, gesture.start, gesture.position); });
}

void TouchManager::SourcePinchOut(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.PinchOut(gesture.pinchDelta, gesture.start, gesture.position); });
}

void TouchManager::SourcePinchEnd(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.PinchEnd(gesture.start, gesture.position); });
}

void TouchManager::SourceTwoFingerCancel(const Gesture& gesture) {
    Forward([&](auto& hub) { hub.TouchCancel2Fingers(gesture.start, gesture.position); });
}

// The hub is given the same three values from either source, so nothing in the call tells a
// simulated tap from a real one.
void TouchManager::HandleSimpleTap(Vec2 start, Vec2 position, int finger) {
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.SimpleTouch(start, position, finger); });
}

void TouchManager::HandleSwipeStart(Vec2 start, Vec2 position, int finger) {
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.TouchMoveStart(start, position, finger); });
}

// If the lock is set in the middle of a swipe, these steps go on reaching the hub but the end does
// not. A subscriber therefore has to cope with steps that no end follows or, when the lock is
// lifted during a swipe, that no start came before.
void TouchManager::HandleSwipe(Vec2 start, Vec2 position, int finger) {
    Forward([&](auto& hub) { hub.TouchMove(start, position, finger); });
}

void TouchManager::HandleSwipeEnd(Vec2 start, Vec2 position, int finger) {
    if (isLocked_) return;
    Forward([&](auto& hub) { hub.TouchMoveEnd(start, position, finger); });
}

// Removes first for the same reason as SubscribeGestureSource. The recogniser is not detached
// here, so real and simulated gestures both reach the hub unless the caller also calls
// UnsubscribeGestureSource.
void TouchManager::SubscribeSimulateInput() {
    UnsubscribeSimulateInput();
    InputSimulate::OnSimpleTouch.Add(this, &TouchManager::HandleSimpleTap);
    InputSimulate::OnTouchBegin.Add(this, &TouchManager::HandleSwipeStart);
    InputSimulate::OnTouchMove.Add(this, &TouchManager::HandleSwipe);
    InputSimulate::OnTouchEnd.Add(this, &TouchManager::HandleSwipeEnd);
}

void TouchManager::UnsubscribeSimulateInput() {
    InputSimulate::OnSimpleTouch.Remove(this, &TouchManager::HandleSimpleTap);
    InputSimulate::OnTouchBegin.Remove(this, &TouchManager::HandleSwipeStart);
    InputSimulate::OnTouchMove.Remove(this, &TouchManager::HandleSwipe);
    InputSimulate::OnTouchEnd.Remove(this, &TouchManager::HandleSwipeEnd);
}

int TouchManager::GetTouchCount() { return static_cast<int>(Touches::All().size()); }

// The index runs from 0 to GetTouchCount() - 1. The reference points into the engine's own touch
// list, so use it at once and do not keep it over frames.
const Touch& TouchManager::GetTouch(int index) { return Touches::All().at(index); }

} // namespace VX
