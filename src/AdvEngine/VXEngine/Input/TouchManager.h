#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Engine {
struct Gesture;
struct Touch;
} // namespace Engine

namespace VX {

class vxInputTouchEventsProvider;

/// The bridge from the engine's gesture recogniser (or, while a recording plays, from the input simulator) to the
/// touch event hub. It forwards what it hears unchanged, and tells whether a new press came from the mouse or from a
/// finger. While locked it drops the taps, presses, releases and the starts and ends of moves.
class TouchManager : public SingletonMB<TouchManager> {
public:
    /// A press that is not the mouse's.
    Event<> OnPressedTouch;
    /// A press of the mouse.
    Event<> OnPressedMouse;

    /// The hub: every raiser and subscriber reaches it this way.
    static Ref<vxInputTouchEventsProvider> TouchEventsProvider();

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked) { isLocked_ = locked; }
    void SetLock(bool locked) { isLocked_ = locked; }

    /// Listen to the engine's recogniser; each handler at most once however often this is called.
    void SubscribeGestureSource();
    void UnsubscribeGestureSource();
    /// Listen to the input simulator's tap, begin, move and end (a replay calls these).
    void SubscribeSimulateInput();
    void UnsubscribeSimulateInput();

    // The simulator's four events come in through these, as the recogniser's do.
    void HandleSimpleTap(Vec2 startPosition, Vec2 position, int finger);
    void HandleSwipeStart(Vec2 startPosition, Vec2 position, int finger);
    void HandleSwipe(Vec2 startPosition, Vec2 position, int finger);
    void HandleSwipeEnd(Vec2 startPosition, Vec2 position, int finger);

    static int GetTouchCount();
    static const Touch& GetTouch(int index);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SourceTouchStart(const Gesture& gesture);
    void SourceTap(const Gesture& gesture);
    void SourceTouchDown(const Gesture& gesture);
    void SourceTouchUp(const Gesture& gesture);
    void SourceSwipeStart(const Gesture& gesture);
    void SourceSwipe(const Gesture& gesture);
    /// Swipe end, and a cancelled touch.
    void SourceSwipeEnd(const Gesture& gesture);
    void SourceTwoFingerSwipeStart(const Gesture& gesture);
    void SourceTwoFingerSwipe(const Gesture& gesture);
    void SourceTwoFingerSwipeEnd(const Gesture& gesture);
    void SourceLongTapStart(const Gesture& gesture);
    void SourceLongTapEnd(const Gesture& gesture);
    void SourceTwoFingerStart(const Gesture& gesture);
    void SourcePinchIn(const Gesture& gesture);
    void SourcePinchOut(const Gesture& gesture);
    void SourcePinchEnd(const Gesture& gesture);
    void SourceTwoFingerCancel(const Gesture& gesture);

    bool isLocked_ = false;
};

} // namespace VX
