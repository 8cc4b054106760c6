/*
 * Registered timers wait in a queue, join the manager's list at the start of its next frame, and
 * are updated there until they are done. A timer stores no running count: elapsed time comes from
 * the clock and _startTime, and pausing works by pushing _startTime forward. Cancelling,
 * completion and the loss of the owner all show through isDone, which the manager uses to drop
 * timers after each pass.
 */
#include "AdvEngine/AdventureEngine/Other/Timer/CustomTimer.h"

ENGINE_TYPE(Adv::CustomTimer::CustomTimerManager, Engine::Component);

namespace Adv {

namespace {

RunStatic<Ref<CustomTimer::CustomTimerManager>> manager;

} // namespace

// Whether an owner was given is stored apart, because a reference to a destroyed owner tests the
// same as no owner. Without the flag, a timer without an owner would count as done at once.
CustomTimer::CustomTimer(float duration, Callback<> onComplete, Callback<float> onUpdate, bool isLooped,
                         bool usesRealTime, Ref<Component> autoDestroyOwner)
    : duration_(duration), isLooped_(isLooped), usesRealTime_(usesRealTime), _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)), _autoDestroyOwner(autoDestroyOwner),
      _hasAutoDestroyOwner(autoDestroyOwner.IsSet()) {
    _startTime = GetWorldTime();
    _lastUpdateTime = _startTime;
}

Ref<CustomTimer::CustomTimerManager> CustomTimer::Manager() {
    // The cached manager is used while it lives; otherwise one is looked up in the scene, and only
    // then created.
    if (*manager) return *manager;
    *manager = FindComponent<CustomTimerManager>();
    if (!*manager) *manager = SceneObject::Create("CustomTimerManager")->AddComponent<CustomTimerManager>();
    return *manager;
}

std::shared_ptr<CustomTimer> CustomTimer::Register(float duration, Callback<> onComplete, Callback<float> onUpdate,
                                                   bool isLooped, bool useRealTime, Ref<Component> autoDestroyOwner) {
    const Ref<CustomTimerManager> timers = Manager();
    auto timer = std::make_shared<CustomTimer>(duration, std::move(onComplete), std::move(onUpdate), isLooped,
                                               useRealTime, autoDestroyOwner);
    timers->RegisterTimer(timer);
    return timer;
}

void CustomTimer::Cancel(const std::shared_ptr<CustomTimer>& timer) {
    if (timer) timer->Cancel();
}

void CustomTimer::Pause(const std::shared_ptr<CustomTimer>& timer) {
    if (timer) timer->Pause();
}

void CustomTimer::Resume(const std::shared_ptr<CustomTimer>& timer) {
    if (timer) timer->Resume();
}

void CustomTimer::CancelAllRegisteredTimers() {
    // Uses the cached reference, not Manager(), so that no manager is created just to cancel
    // nothing.
    if (*manager) (*manager)->CancelAllTimers();
}

void CustomTimer::PauseAllRegisteredTimers() {
    if (*manager) (*manager)->PauseAllTimers();
}

void CustomTimer::ResumeAllRegisteredTimers() {
    if (*manager) (*manager)->ResumeAllTimers();
}

void CustomTimer::Cancel() {
    if (isDone()) return;
    // Read before the pause value is cleared, so a timer paused at 2 seconds is also cancelled at
    // 2 seconds.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void CustomTimer::Pause() {
    if (isPaused() || isDone()) return;
    _timeElapsedBeforePause = GetTimeElapsed();
}

void CustomTimer::Resume() {
    if (!isPaused() || isDone()) return;
    _timeElapsedBeforePause.reset();
}

// The clock test comes before the frozen values, so a cancelled timer reads as complete once its time has passed.
float CustomTimer::GetTimeElapsed() const {
    if (isCompleted_ || GetWorldTime() >= GetFireTime()) return duration_;
    if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
    if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
    return static_cast<float>(GetWorldTime() - _startTime);
}

float CustomTimer::GetTimeRemaining() const { return duration_ - GetTimeElapsed(); }

float CustomTimer::GetRatioComplete() const { return GetTimeElapsed() / duration_; }

float CustomTimer::GetRatioRemaining() const { return GetTimeRemaining() / duration_; }

// Start, fire and update times must all come from the same clock, so the choice is fixed at
// construction.
double CustomTimer::GetWorldTime() const { return usesRealTime_ ? Time::UnscaledNow() : Time::Now(); }

void CustomTimer::Update() {
    if (isDone()) return;
    // Example: duration 5, started at 100, last updated and paused at 102. Three seconds of pause
    // move _startTime to 103, so the timer fires at 108 and reads 2 elapsed seconds on resuming at
    // 105.
    if (isPaused()) {
        // The completion moves back by the time spent paused.
        _startTime += GetTimeDelta();
        _lastUpdateTime = GetWorldTime();
        return;
    }
    // Refreshed on running frames too; otherwise the first paused frame would add the time already
    // run to _startTime.
    _lastUpdateTime = GetWorldTime();
    // Comes before completion, so the last update of a run receives the full duration: at 2.1
    // seconds into a 2-second timer, GetTimeElapsed returns 2.
    if (_onUpdate) _onUpdate(GetTimeElapsed());
    if (GetWorldTime() < GetFireTime()) return;
    if (_onComplete) _onComplete();
    if (isLooped_) {
        // The next round counts from now, not from the planned fire time: a 2-second loop due at
        // 12 but updated at 12.1 fires next at 14.1 or later.
        _startTime = GetWorldTime();
    } else {
        isCompleted_ = true;
    }
}

void CustomTimer::CustomTimerManager::RegisterTimer(std::shared_ptr<CustomTimer> timer) {
    _timersToAdd.push_back(std::move(timer));
}

void CustomTimer::CustomTimerManager::CancelAllTimers() {
    // Each timer is marked as well as dropped, so handles held elsewhere read as cancelled and a
    // pass already under way skips it.
    for (const std::shared_ptr<CustomTimer>& timer : _timers) timer->Cancel();
    _timers.clear();
    _timersToAdd.clear();
}

void CustomTimer::CustomTimerManager::PauseAllTimers() {
    for (const std::shared_ptr<CustomTimer>& timer : _timers) timer->Pause();
}

void CustomTimer::CustomTimerManager::ResumeAllTimers() {
    for (const std::shared_ptr<CustomTimer>& timer : _timers) timer->Resume();
}

// A callback that throws ends the pass: the engine logs it, and the rest wait for the next frame.
void CustomTimer::CustomTimerManager::OnFrame() {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
    // By index over a copy: a callback may register, cancel or clear.
    const std::vector<std::shared_ptr<CustomTimer>> timers = _timers;
    for (const std::shared_ptr<CustomTimer>& timer : timers) timer->Update();
    // Also drops timers whose owner was destroyed; Update has already returned early for them,
    // without calling their callbacks.
    std::erase_if(_timers, [](const std::shared_ptr<CustomTimer>& timer) { return timer->isDone(); });
}

namespace CustomTimerExtensions {

std::shared_ptr<CustomTimer> AttachTimer(Component& behaviour, float duration, Callback<> onComplete,
                                         Callback<float> onUpdate, bool isLooped, bool useRealTime) {
    return CustomTimer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                                 &behaviour);
}

} // namespace CustomTimerExtensions

} // namespace Adv
