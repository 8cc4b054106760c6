/*
 * Decides whether a stage may ask the player for a rating, and records the answer in the global
 * profile. OnFirstFrame starts Check, which waits, compares the stored state with sceneId, and
 * then either destroys its own object or opens the panel. The panel's handlers overwrite the state
 * that Check stored beforehand.
 */
#include "AdvEngine/Platforms/Links/RateApp.h"

#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Process.h"

ENGINE_TYPE(VX::RateApp, Engine::Component, sceneId, mDelay, OnNowClick, OnLateClick, OnNeverClick);

namespace VX {
namespace {

// Shared by all instances, because OnLateClick goes by the stage that opened the panel and not by
// its own sceneId.
RunStatic<int32_t> sSceneId{-1};

} // namespace

int32_t RateApp::CurrentStage() { return *sSceneId; }

// With nothing stored yet the player counts as firstRun, which is due at whichever stage comes
// first.
RateApp::State RateApp::StoredState() {
    if (!Profile::IsGlobalVarExist(ProfileKey, true)) return State::firstRun;
    return static_cast<State>(Profile::LoadGlobalVar<int32_t>(ProfileKey, true));
}

void RateApp::Store(State state) { Profile::SaveGlobalVar(ProfileKey, static_cast<int32_t>(state), true); }

// The state names the stage that just asked, and Check lets the following one ask: after stage 0
// lateScene1 is stored, which is due only at sceneId 1. Stage 2 has no successor, so it stores
// never.
RateApp::State RateApp::LaterAnswer(int32_t stage) {
    switch (stage) {
    case 0: return State::lateScene1;
    case 1: return State::lateScene2;
    default: return State::never;
    }
}

void RateApp::OnFirstFrame() {
    if (sceneId == -1) return;
    mStarted = true;
    StartRoutine(Check());
}

Routine RateApp::Check() {
    co_await Seconds(mDelay);
    while (Adv::advCutscene::IsCutSceneRunned()) co_await NextFrame();
    const State state = StoredState();
    const bool due = state == State::firstRun || (state == State::lateScene1 && sceneId == 1) ||
                     (state == State::lateScene2 && sceneId == 2);
    if (!due) {
        Destroy(&Owner());
        co_return;
    }
    // Showing the prompt already counts as "later", so that each stage asks once.
    *sSceneId = sceneId;
    Store(LaterAnswer(sceneId));
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(PanelScene);
}

void RateApp::OnNowClick() {
    const std::string page = Settings::Text("storePage");
    if (!page.empty()) Desktop::OpenUrl(page);
    Store(State::rated);
}

void RateApp::OnLateClick() {
    if (*sSceneId >= 0 && *sSceneId <= 2) Store(LaterAnswer(*sSceneId));
}

void RateApp::OnNeverClick() { Store(State::never); }

} // namespace VX
