#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Motion/Ease.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// The inside of a Tween: a change of one value, or a sequence of other nodes.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    /// Brings the node to `elapsed` seconds from its start, delay included. Answers whether it has reached its end.
    bool Update(double elapsed);
    /// Jumps to the end; the callbacks run when asked for.
    virtual void Finish(bool withCallbacks);
    /// Puts the target at the end value now, to go back from there.
    virtual void ReverseNow() {}
    /// The delay and the duration.
    double Span() const { return delay + Duration(); }
    virtual double Duration() const { return duration; }
    /// Whether this node, or one inside it, changes `object` or a component of it.
    virtual bool Targets(RefBase object) const;
    /// Ends silently, with no callback.
    void Kill() { killed = true; }
    bool Ended() const { return finished || killed; }
    void RunCallback();

    RefBase target;
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool snap = false;
    bool began = false;
    bool finished = false;
    bool killed = false;
    /// Driven by a sequence, not by the motion step.
    bool inSequence = false;
    Callback<> onComplete;
    double startTime = 0;
    double unscaledStartTime = 0;
    int64_t createdFrame = 0;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// `seconds` past the delay; answers whether the end is reached.
    virtual bool Step(double seconds) = 0;
    bool TargetGone() const { return target.IsSet() && !target; }
};

} // namespace Engine
