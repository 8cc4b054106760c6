/*
 * Runs tweens: nodes that turn elapsed time into a value and write it through a setter. The Tweens
 * functions build a node, TweenFactory::Start stamps its start time and lists it for the run, and
 * the Tween handle shares the node to configure, finish or kill it. At each motion step AdvanceAll
 * gives the listed nodes their elapsed time; TweenNode::Update deals with the delay, a lost target
 * and the first Begin, and Step does the writing. A sequence takes nodes over as children and
 * drives them on its own clock, so they leave the list.
 */
#include "Engine/Motion/Tween.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/TweenNode.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

Vec2 Rounded(Vec2 value) { return glm::round(value); }
Vec3 Rounded(Vec3 value) { return glm::round(value); }
float Rounded(float value) { return std::round(value); }
// Snapping does nothing to colours; the overload lets the template be used with them.
Rgba Rounded(Rgba value) { return value; }

/// A value read at the first update and written at every step.
template <class T> class PropertyTween final : public TweenNode {
public:
    using Resolve = T (*)(T from, T requested);

    PropertyTween(std::function<T()> get, std::function<void(T)> set, T to, Resolve resolve)
        : get_(std::move(get)), set_(std::move(set)), requested_(to), resolve_(resolve) {}

    // A tween that has not begun must begin here, since its end value is known only then: a
    // RotateBy completed before its first step still lands on start plus offset. The value is
    // written before the callback runs.
    void Finish(bool withCallbacks) override {
        if (Ended()) return;
        if (!TargetGone()) {
            if (!began) Begin();
            began = true;
            Write(to_);
        }
        TweenNode::Finish(withCallbacks);
    }

    // Jumps to the requested value and runs back to where the target stood: at 5, a move to 20 is
    // set to 20 and then goes from 20 to 5. The old value has to be read before the write replaces
    // it. Marking the tween as begun keeps Update from calling Begin, which would overwrite both
    // ends.
    void ReverseNow() override {
        const T here = get_();
        Write(requested_);
        from_ = requested_;
        to_ = settle ? settle(from_, here) : here;
        began = true;
    }

    /// How a "from" tween reaches where the target stood, when not in a straight line.
    Resolve settle = nullptr;

protected:
    // Runs after the delay, so the start value includes whatever earlier tweens have done to the
    // target by then.
    void Begin() override {
        from_ = get_();
        to_ = resolve_ ? resolve_(from_, requested_) : requested_;
    }

    bool Step(double seconds) override {
        // The duration is tested first, so a tween of no length ends at once and the division
        // below is not reached.
        const bool done = duration <= 0 || Time::HasElapsed(seconds, duration);
        const float eased = done ? 1 : Evaluate(ease, static_cast<float>(seconds / duration));
        // The last step writes the end value itself, free of rounding in the interpolation.
        Write(done ? to_ : Lerp(from_, to_, eased));
        return done;
    }

private:
    void Write(T value) { set_(snap ? Rounded(value) : value); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T requested_;
    Resolve resolve_;
    T from_{};
    T to_{};
};

/// Children that start one after another, or together.
class SequenceNode final : public TweenNode {
public:
    // Appending a tween of 1 s, then one of 2 s, then joining one of 0.5 s starts them at 0, 1 and
    // 1, and the sequence ends at 3.
    void Add(std::shared_ptr<TweenNode> node, bool alongside) {
        node->inSequence = true;
        const double at = alongside ? lastStart_ : end_;
        lastStart_ = at;
        // The child's span is read once, here, so a delay set on it later does not move the tweens
        // after it.
        end_ = std::max(end_, at + node->Span());
        // The first target found stands for the whole sequence: if it goes away, Advance kills all
        // of it.
        if (!target.IsSet()) target = node->target;
        children_.push_back({std::move(node), at});
    }

    void Pause(double seconds) {
        end_ += seconds;
        // A tween joined after an interval therefore starts at the interval's end, not beside the
        // tween before it.
        lastStart_ = end_;
    }

    double Duration() const override { return end_; }

    // A sequence answers for its children's targets, so completing or killing by one of them acts
    // on the whole sequence.
    bool Targets(RefBase object) const override {
        return std::any_of(children_.begin(), children_.end(),
                           [&](const Child& child) { return child.node->Targets(object); });
    }

    void Finish(bool withCallbacks) override {
        if (Ended()) return;
        // Walked by index with the size read each time, because a child's callback may append to
        // this sequence.
        for (size_t i = 0; i < children_.size(); ++i) children_[i].node->Finish(withCallbacks);
        TweenNode::Finish(withCallbacks);
    }

protected:
    bool Step(double seconds) override {
        bool allDone = true;
        for (size_t i = 0; i < children_.size(); ++i) {
            // A copy, as the child's setter or callback may append and so move the vector's
            // storage.
            const Child child = children_[i];
            if (child.node->Ended()) continue;
            // The child gets time counted from its own start in the sequence, so its unscaled flag
            // plays no part; that of the sequence decides.
            if (seconds < child.at || !child.node->Update(seconds - child.at)) {
                allDone = false;
                continue;
            }
            child.node->finished = true;
            child.node->RunCallback();
        }
        // The time is tested too, so an interval at the end is waited out after the last child is
        // done.
        return allDone && Time::HasElapsed(seconds, static_cast<float>(end_));
    }

private:
    struct Child {
        std::shared_ptr<TweenNode> node;
        double at = 0;
    };

    std::vector<Child> children_;
    double end_ = 0;
    double lastStart_ = 0;
};

struct Runner {
    std::vector<std::shared_ptr<TweenNode>> running;
};

RunStatic<Runner> runner;

// Both start times are stored at creation, so SetUnscaled may be called afterwards and still
// measure from the same moment.
double Elapsed(const TweenNode& node) {
    return node.unscaled ? Time::UnscaledNow() - node.unscaledStartTime : Time::Now() - node.startTime;
}

void Advance(TweenNode& node) {
    // A target that was given and is now gone ends the tween without its callback. A tween that
    // never had a target runs on.
    if (node.target.IsSet() && !node.target) {
        node.Kill();
        return;
    }
    const bool done = Guard(node.target, [&] {
        if (node.Update(Elapsed(node))) node.finished = true;
    });
    // When Guard returns false the tween is killed, so it is not run again at the next step, and
    // RunCallback then does nothing.
    if (!done) node.Kill();
    if (node.finished) node.RunCallback();
}

void AdvanceAll() {
    Runner* state = runner.IfCreated();
    if (!state) return;
    // Tweens made during this loop start in the next frame; the list is walked by index as callbacks add to it.
    for (size_t i = 0; i < state->running.size(); ++i) {
        // Holds the node through its own callback, which may also make the list reallocate.
        const std::shared_ptr<TweenNode> node = state->running[i];
        if (node->Ended() || node->inSequence || node->createdFrame == Time::FrameCount()) continue;
        Advance(*node);
    }
    // Erasing waits until the walk is over, since it would shift the indexes.
    std::erase_if(state->running, [](const auto& node) { return node->Ended() || node->inSequence; });
}

ENGINE_SYSTEM(SystemStep::Motion, 600, &AdvanceAll);

/// The running tweens, over a copy, so that callbacks may change the list.
template <class Visit> int ForEachRoot(RefBase target, bool all, Visit visit) {
    Runner* state = runner.IfCreated();
    if (!state) return 0;
    int count = 0;
    for (const std::shared_ptr<TweenNode>& node : std::vector(state->running)) {
        // Tested at the moment of the visit, so a tween ended by an earlier one's callback is
        // neither visited nor counted.
        if (node->Ended() || node->inSequence || !(all || node->Targets(target))) continue;
        ++count;
        visit(*node);
    }
    return count;
}

// Picks an end angle on each axis that a straight interpolation reaches by the short way: from 350
// to 10 gives 370, not 10.
Vec3 ShortestTurn(Vec3 from, Vec3 requested) {
    Vec3 to;
    for (int axis = 0; axis < 3; ++axis) {
        const float asked = requested[axis] - from[axis];
        float turn = DeltaAngle(from[axis], requested[axis]);
        // A half turn is equally long both ways, so the sign of the request decides: 0 to -180
        // turns backwards.
        if (std::abs(turn) == 180) turn = std::copysign(180.0f, asked);
        to[axis] = from[axis] + turn;
    }
    return to;
}

// The offset is not reduced, so 720 makes two whole turns.
Vec3 TurnBy(Vec3 from, Vec3 requested) { return from + requested; }

} // namespace

// Returns true once the tween has run to its end; waiting, running and killed ones give false.
bool TweenNode::Update(double elapsed) {
    if (Ended()) return finished;
    if (elapsed < delay && !Time::HasElapsed(elapsed, delay)) return false;
    if (TargetGone()) {
        Kill();
        return false;
    }
    if (!began) {
        began = true;
        Begin();
    }
    // HasElapsed may accept a time just short of the delay, and the clamp keeps that from reaching
    // Step as negative seconds.
    return Step(std::max(0.0, elapsed - delay));
}

void TweenNode::Finish(bool withCallbacks) {
    if (Ended()) return;
    finished = true;
    if (withCallbacks) RunCallback();
}

bool TweenNode::Targets(RefBase object) const {
    // A tween made on a component also answers to the object that owns it, but not the other way
    // round.
    if (target == object) return true;
    const auto* component = dynamic_cast<const Component*>(target.Resolve());
    return component && Ref<SceneObject>(&component->Owner()) == object;
}

void TweenNode::RunCallback() {
    if (killed) return;
    // Taken out of the node before it is called, so a callback that completes its own tween does
    // not run itself again.
    const Callback<> callback = std::exchange(onComplete, nullptr);
    Guard(callback.Owner(), [&] { callback(); });
}

struct TweenFactory {
    static Tween Start(std::shared_ptr<TweenNode> node, RefBase target, float seconds) {
        node->target = target;
        // NaN and negative lengths become 0, which ends the tween at its first update.
        node->duration = std::max(0.0f, std::isnan(seconds) ? 0.0f : seconds);
        node->startTime = Time::Now();
        node->unscaledStartTime = Time::UnscaledNow();
        node->createdFrame = Time::FrameCount();
        // The list shares ownership, so a tween runs on when the caller drops its handle.
        runner->running.push_back(node);
        return Tween(std::move(node));
    }

    template <class T>
    static Tween Property(RefBase target, std::function<T()> get, std::function<void(T)> set, T to, float seconds,
                          typename PropertyTween<T>::Resolve resolve = nullptr) {
        return Start(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to, resolve), target, seconds);
    }

    static std::shared_ptr<TweenNode> NodeOf(const Tween& tween) { return tween.node_; }
};

Tween& Tween::SetEase(Ease ease) {
    if (node_) node_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // With 0 as the first argument, std::max returns 0 for NaN as well.
    if (node_) node_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (node_) node_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSnap(bool snap) {
    if (node_) node_->snap = snap;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::From() {
    // The jump to the requested value happens now, not at the next step.
    if (node_ && !node_->Ended()) Guard(node_->target, [&] { node_->ReverseNow(); });
    return *this;
}

Tween& Tween::Append(Tween tween) {
    // On a handle that is not a sequence nothing happens, and the given tween goes on running by
    // itself.
    if (auto* sequence = dynamic_cast<SequenceNode*>(node_.get()); sequence && tween.node_)
        sequence->Add(tween.node_, /*alongside=*/false);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (auto* sequence = dynamic_cast<SequenceNode*>(node_.get()); sequence && tween.node_)
        sequence->Add(tween.node_, /*alongside=*/true);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* sequence = dynamic_cast<SequenceNode*>(node_.get())) sequence->Pause(std::max(0.0f, seconds));
    return *this;
}

bool Tween::IsActive() const { return node_ && !node_->Ended(); }
bool Tween::IsComplete() const { return node_ && node_->finished; }
float Tween::Duration() const { return node_ ? static_cast<float>(node_->Duration()) : 0; }
RefBase Tween::Target() const { return node_ ? node_->target : RefBase(); }

void Tween::Complete(bool withCallback) {
    if (node_) Guard(node_->target, [&] { node_->Finish(withCallback); });
}

void Tween::Kill() {
    if (node_) node_->Kill();
}

namespace Tweens {

Tween Move(Ref<SceneObject> target, Vec3 to, float seconds, Space space) {
    if (space == Space::Local) {
        return TweenFactory::Property<Vec3>(
            target, [target] { return target->LocalPosition(); },
            [target](Vec3 value) { target->SetLocalPosition(value); }, to, seconds);
    }
    return TweenFactory::Property<Vec3>(
        target, [target] { return target->Position(); }, [target](Vec3 value) { target->SetPosition(value); }, to,
        seconds);
}

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds, Space space) {
    if (space == Space::Local) {
        return TweenFactory::Property<Vec2>(
            target, [target] { return target->LocalPosition2D(); },
            [target](Vec2 value) { target->SetLocalPosition2D(value); }, to, seconds);
    }
    return TweenFactory::Property<Vec2>(
        target, [target] { return target->Position2D(); }, [target](Vec2 value) { target->SetPosition2D(value); }, to,
        seconds);
}

Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds) {
    return TweenFactory::Property<Vec3>(
        target, [target] { return target->LocalScale(); }, [target](Vec3 value) { target->SetLocalScale(value); }, to,
        seconds);
}

namespace {
Tween Turn(Ref<SceneObject> target, Vec3 degrees, float seconds, Space space, Vec3 (*resolve)(Vec3, Vec3)) {
    if (space == Space::Local) {
        return TweenFactory::Property<Vec3>(
            target, [target] { return target->LocalEulerAngles(); },
            [target](Vec3 value) { target->SetLocalEulerAngles(value); }, degrees, seconds, resolve);
    }
    return TweenFactory::Property<Vec3>(
        target, [target] { return target->EulerAngles(); }, [target](Vec3 value) { target->SetEulerAngles(value); },
        degrees, seconds, resolve);
}
} // namespace

Tween Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds, Space space) {
    Tween tween = Turn(target, degrees, seconds, space, &ShortestTurn);
    // The cast is unchecked and relies on Turn making a PropertyTween<Vec3> in both of its
    // branches. Settling makes From() return by the short way too.
    static_cast<PropertyTween<Vec3>&>(*TweenFactory::NodeOf(tween)).settle = &ShortestTurn;
    return tween;
}

Tween RotateBy(Ref<SceneObject> target, Vec3 degrees, float seconds, Space space) {
    return Turn(target, degrees, seconds, space, &TurnBy);
}

Tween Float(RefBase target, float from, float to, float seconds, Callback<float> setter) {
    // The start is the fixed `from`, not a value read from the target, which serves for lifetime
    // and for lookups.
    return TweenFactory::Property<float>(
        target, [from] { return from; }, [setter](float value) { setter(value); }, to, seconds);
}

Tween Value(RefBase target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return TweenFactory::Property<float>(target, std::move(get), std::move(set), to, seconds);
}

Tween Value(RefBase target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return TweenFactory::Property<Vec2>(target, std::move(get), std::move(set), to, seconds);
}

Tween Value(RefBase target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return TweenFactory::Property<Vec3>(target, std::move(get), std::move(set), to, seconds);
}

Tween Value(RefBase target, std::function<Rgba()> get, std::function<void(Rgba)> set, Rgba to, float seconds) {
    return TweenFactory::Property<Rgba>(target, std::move(get), std::move(set), to, seconds);
}

// Has neither target nor length until tweens are added. An empty one ends at its first step, so it
// should be filled in the frame that makes it.
Tween Sequence() { return TweenFactory::Start(std::make_shared<SequenceNode>(), RefBase(), 0); }

int Complete(RefBase target, bool withCallbacks) {
    return ForEachRoot(target, false,
                       [&](TweenNode& node) { Guard(node.target, [&] { node.Finish(withCallbacks); }); });
}

// Returns how many were killed, a sequence counting as one whatever its number of children.
int Kill(RefBase target) {
    return ForEachRoot(target, false, [](TweenNode& node) { node.Kill(); });
}

bool IsTweening(RefBase target) {
    return ForEachRoot(target, false, [](TweenNode&) {}) > 0;
}

int CompleteAll(bool withCallbacks) {
    // The empty target is not looked at, because `all` is true.
    return ForEachRoot({}, true, [&](TweenNode& node) { Guard(node.target, [&] { node.Finish(withCallbacks); }); });
}

int KillAll() {
    return ForEachRoot({}, true, [](TweenNode& node) { node.Kill(); });
}

int RunningCount() {
    return ForEachRoot({}, true, [](TweenNode&) {});
}

} // namespace Tweens
} // namespace Engine
