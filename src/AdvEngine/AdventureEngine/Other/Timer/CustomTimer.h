#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <optional>
#include <vector>

namespace Adv {

/// A timer of game or real time with a completion and a per-frame callback, optionally looping and optionally owned by
/// a component whose destruction ends it. One manager object, made on first use in the current scene, advances every
/// timer once per frame.
class CustomTimer {
public:
    /// Advances the timers; lives in the scene that was current at the first registration.
    class CustomTimerManager : public Component {
    public:
        void RegisterTimer(std::shared_ptr<CustomTimer> timer);
        void CancelAllTimers();
        void PauseAllTimers();
        void ResumeAllTimers();

    private:
        void OnFrame() override;

        std::vector<std::shared_ptr<CustomTimer>> _timers;
        std::vector<std::shared_ptr<CustomTimer>> _timersToAdd;
    };

    /// Counts from now; first advanced in the next frame.
    static std::shared_ptr<CustomTimer> Register(float duration, Callback<> onComplete, Callback<float> onUpdate = {},
                                                 bool isLooped = false, bool useRealTime = false,
                                                 Ref<Component> autoDestroyOwner = nullptr);

    // Nothing happens for a missing timer.
    static void Cancel(const std::shared_ptr<CustomTimer>& timer);
    static void Pause(const std::shared_ptr<CustomTimer>& timer);
    static void Resume(const std::shared_ptr<CustomTimer>& timer);
    static void CancelAllRegisteredTimers();
    static void PauseAllRegisteredTimers();
    static void ResumeAllRegisteredTimers();

    CustomTimer(float duration, Callback<> onComplete, Callback<float> onUpdate, bool isLooped, bool usesRealTime,
                Ref<Component> autoDestroyOwner);

    void Cancel();
    void Pause();
    void Resume();

    float GetTimeElapsed() const;
    float GetTimeRemaining() const;
    float GetRatioComplete() const;
    float GetRatioRemaining() const;

    float duration() const { return duration_; }
    bool isLooped() const { return isLooped_; }
    void SetIsLooped(bool looped) { isLooped_ = looped; }
    bool isCompleted() const { return isCompleted_; }
    bool usesRealTime() const { return usesRealTime_; }
    bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool isDone() const { return isCompleted_ || isCancelled() || isOwnerDestroyed(); }

private:
    friend class CustomTimerManager;

    bool isOwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }
    double GetWorldTime() const;
    double GetFireTime() const { return _startTime + duration_; }
    double GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }
    void Update();
    static Ref<CustomTimerManager> Manager();

    float duration_;
    bool isLooped_;
    bool isCompleted_ = false;
    bool usesRealTime_;
    Callback<> _onComplete;
    Callback<float> _onUpdate;
    double _startTime;
    double _lastUpdateTime;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    Ref<Component> _autoDestroyOwner;
    bool _hasAutoDestroyOwner;
};

/// Timers owned by a component: they end when it is destroyed.
namespace CustomTimerExtensions {

std::shared_ptr<CustomTimer> AttachTimer(Component& behaviour, float duration, Callback<> onComplete,
                                         Callback<float> onUpdate = {}, bool isLooped = false,
                                         bool useRealTime = false);

} // namespace CustomTimerExtensions

} // namespace Adv
