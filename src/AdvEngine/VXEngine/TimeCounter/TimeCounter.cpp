/*
 * Adds up unscaled seconds frame by frame and keeps them in the profile between visits. The first
 * frame loads the saved value and hooks the focus, pause and quit events; the handlers only set
 * flags, and Refresh turns those into the component's enabled state, which starts and stops the
 * counting. The value is written back at quit and on destruction.
 */
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_TYPE(VX::TimeCounter, Engine::Component, SceneName);

namespace VX {

// An object named "Puzzle" saves under "Puzzle_TimeCounter_". Renaming the object loses its saved
// time, and two counters on equally named objects in one scene share a value.
std::string TimeCounter::VarName() const { return Owner().Name() + "_TimeCounter_"; }

void TimeCounter::OnFirstFrame() { FirstRun(); }

void TimeCounter::FirstRun() {
    // Save and OnDestroy check this flag: a counter destroyed before its first frame has loaded
    // nothing and would otherwise overwrite the saved seconds with its initial 0.
    started_ = true;
    MyRoot = Owner().Root();
    SceneName = MyRoot->Name();
    loadedInTempMode_ = Profile::TempProfileMode();
    if (Profile::IsLocalVarExist(VarName(), SceneName))
        _timeCounter = Profile::LoadLocalVar<float>(VarName(), SceneName);
    vxApplication::OnGameFocused.Add(this, &TimeCounter::HandleFocus);
    vxApplication::OnGamePaused.Add(this, &TimeCounter::HandleGamePaused);
    GameManager::OnLevelPaused.Add(this, &TimeCounter::HandleLevelPaused);
    vxApplication::OnBeforeGameQuit.Add(this, &TimeCounter::Save);
    // The current state is read as well, since a focus loss or pause from before the handlers were
    // added reached none of them.
    unfocused_ = !vxApplication::IsFocus();
    globallyPaused_ = vxApplication::IsPaused();
    Refresh();
}

void TimeCounter::OnFrame() {
    const float scale = Time::Scale();
    // Dividing by the scale gives real time back: at half speed a 0.02 s frame has a delta of
    // 0.01, and 0.01 / 0.5 is 0.02. A scale of 0 would divide by zero, so such frames add nothing.
    if (scale != 0) _timeCounter += Time::Delta() / scale;
}

void TimeCounter::HandleFocus(bool focused) {
    unfocused_ = !focused;
    Refresh();
}

void TimeCounter::HandleGamePaused(bool paused) {
    globallyPaused_ = paused;
    Refresh();
}

void TimeCounter::HandleLevelPaused(Ref<RootObject> level, bool paused) {
    if (!level || MyRoot != &level->Owner()) return;
    levelPaused_ = paused;
    Refresh();
}

// Each reason has its own flag so that the end of one does not resume counting while another
// holds: regaining focus during a global pause leaves the counter stopped.
void TimeCounter::Refresh() { SetEnabled(!unfocused_ && !globallyPaused_ && !levelPaused_); }

void TimeCounter::Save() {
    // A replay switches the temporary data off before its scenes unload: its seconds must not reach the real profile.
    if (started_ && Profile::TempProfileMode() == loadedInTempMode_) {
        Profile::SaveLocalVar(VarName(), _timeCounter, SceneName);
    }
}

void TimeCounter::OnDestroy() {
    if (!started_) return;
    Save();
    vxApplication::OnGameFocused.Remove(this, &TimeCounter::HandleFocus);
    vxApplication::OnGamePaused.Remove(this, &TimeCounter::HandleGamePaused);
    GameManager::OnLevelPaused.Remove(this, &TimeCounter::HandleLevelPaused);
    vxApplication::OnBeforeGameQuit.Remove(this, &TimeCounter::Save);
}

} // namespace VX
