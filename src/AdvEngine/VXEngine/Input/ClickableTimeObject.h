#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {

/// A clickable that clicks only once it has been held for ClickTime. Taps never reach it: the gesture manager presses
/// and releases it, and clicks it when the release answers true.
class ClickableTimeObject : public ClickableObject {
public:
    using TouchTimeHandler = Callback<Ref<ClickableTimeObject>>;

    static inline StaticEvent<Ref<ClickableTimeObject>> OnTouchStartEventBroadcast;
    static inline StaticEvent<Ref<ClickableTimeObject>> OnTouchUpEventBroadcast;
    Event<Ref<ClickableTimeObject>> OnTouchStartEvent;
    Event<Ref<ClickableTimeObject>> OnTouchUpEvent;

    /// Seconds of game time the object must be held.
    float ClickTime = 1;
    /// Hold time left; -1 while no press runs.
    float TouchDownCounter = -1;
    /// No press runs.
    bool bAllowTouchDown = true;

    /// A press begins; ignored while one runs.
    void OnTouchStart(Vec3 position);
    /// The press ends; true when it lasted at least ClickTime.
    bool OnTouchUp(Vec3 position);

private:
    void OnFrame() override;
};

} // namespace VX
