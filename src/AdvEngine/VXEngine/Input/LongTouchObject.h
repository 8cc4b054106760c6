#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace VX {

/// A gesture object that reports a finger resting on it. The gesture manager starts and ends the long touch.
class LongTouchObject : public GestureObjectBase {
public:
    using LongTouchStartHandler = Callback<Ref<LongTouchObject>>;
    using LongTouchStartHandler2 = Callback<Ref<LongTouchObject>>;
    using LongTouchEndHandler = Callback<Ref<LongTouchObject>>;
    using LongTouchEndHandler2 = Callback<Ref<LongTouchObject>>;

    static inline StaticEvent<Ref<LongTouchObject>> OnLongTouchStartBroadcast;
    static inline StaticEvent<Ref<LongTouchObject>> OnLongTouchEndBroadcast;
    Event<Ref<LongTouchObject>> OnLongTouchStart;
    Event<Ref<LongTouchObject>> OnLongTouchEnd;

    /// A finger rests on the object.
    bool IsLongTouch = false;

    /// Screen positions in pixels.
    virtual void LongTouchStart(Vec3 position, Vec3 startPosition);
    /// The long touch ended with the finger lifted.
    virtual void LongTouchEnd(Vec3 position, Vec3 startPosition);
    /// The finger began to move: the long touch is over, with no event.
    virtual void TouchUp(Vec3 position, Vec3 startPosition);
};

} // namespace VX
