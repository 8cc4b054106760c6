#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class RootObject;

/// Counts the real seconds a stage or minigame has been played, across visits: the profile's local float named after
/// the counter's object followed by "_TimeCounter_", in the location of its scene's top object. It counts only while
/// the game is focused, not globally paused and its own level not paused.
class TimeCounter : public Component {
public:
    /// The profile location; set from the top object of the hierarchy when the counter first runs.
    std::string SceneName;
    /// The transform at the top of the counter's hierarchy.
    Ref<SceneObject> MyRoot;

    float GetTime() const { return _timeCounter; }
    void SetTime(float seconds) { _timeCounter = seconds; }
    void Reset() { _timeCounter = 0; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Loads the saved seconds and starts listening to focus and pauses, once.
    void FirstRun();
    void HandleFocus(bool focused);
    void HandleGamePaused(bool paused);
    void HandleLevelPaused(Ref<RootObject> level, bool paused);
    /// Also at quit, before the profile is written for the last time.
    void Save();
    /// Enabled exactly when no reason to stop holds.
    void Refresh();
    std::string VarName() const;

    float _timeCounter = 0;
    bool started_ = false;
    bool unfocused_ = false;
    bool globallyPaused_ = false;
    bool levelPaused_ = false;
    /// The temporary (replay) mode in force when the saved value was read; the value is not saved in another.
    bool loadedInTempMode_ = false;
};

} // namespace VX
