/*
 * Carries a level change from one event handler to the next. On the faded path two things run side
 * by side, the fade-in and the load, and whichever ends second starts the fade-out. Input locks
 * are taken before the first wait, so each way out, including a failed load, has to release them
 * or hand over to GoToMainMenu, whose handler does. The object must be owned by a shared pointer
 * before StartLoading, because the handlers are subscribed through shared_from_this.
 */
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/Effects/FadeSimple.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationUnload.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Lists.h"
#include "Engine/Graphics/Camera.h"

namespace VX {
namespace {

using SceneType = RootObject::SceneType;

// Scene names of the faded changes under way: StartFade adds one, and EndFade or AbortFaded takes
// one out. A name can be in it twice, as StartFade logs a duplicate but goes on, which is why just
// the first match is removed each time.
RunStatic<std::vector<std::string>> sceneInProgress;

Ref<GameScenesManager> Scenes() { return GameScenesManager::Instance(); }

/// The change's interaction lock, one identity for every change.
Ref<Object> Locker() { return &GameScenesManager::Instance()->Owner(); }

// What the change asks of the game session, holding its locks with the session manager's object.
Ref<GameManager> Session() { return GameManager::Instance(); }
// The session is used without a null check here and in the helpers below, so a change needs a
// living GameManager.
Ref<SceneObject> Holder() { return &Session()->Owner(); }

void LockGameAll(bool lock) { Session()->LockGameAll(lock, Holder()); }
void SetGameplayLocked(bool lock) { Session()->SetGameplayLocked(lock, Holder(), /*bHideCursor=*/false); }
bool ShowLoadedZoom(const std::string& sceneName) { return Session()->SetZoomVisible(sceneName, true); }
void SetLastLevelName(const std::string& sceneName) { Session()->SetLastLevelName(sceneName); }

/// From the top of the stack down.
void DeactivateActiveLevels() {
    // A copy, so the walk is not disturbed if OnLevelUnload alters the session's own list.
    const std::vector<Ref<RootObject>> levels = Session()->GameLevels();
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) Session()->OnLevelUnload(*level);
}
void ResetPointer() {
    if (const Ref<GestureManager> gestures = GestureManager::Instance()) gestures->ResetMouseOver();
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor("");
}

void AllowInputMethodChange() {
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = false;
}

} // namespace

// The active scene is noted at construction, before any load can change it; OnZoomLoaded puts it
// back.
LevelLoader::LevelLoader(std::string sceneName, bool bFader, bool bZoom, bool bUnloadAllPanels)
    : _sceneName(std::move(sceneName)), _isFader(bFader), _isZoom(bZoom), _unloadAllPanels(bUnloadAllPanels),
      _currentActiveScene(Scenes::Active()) {}

int LevelLoader::GetSceneCountProgress() { return static_cast<int>(sceneInProgress->size()); }

void LevelLoader::StartLoading() {
    if (_isFader) {
        StartLoadingWithFader();
    } else {
        StartLoadingWithoutFader();
    }
}

void LevelLoader::BlockAllButtonsBase() {
    // The unfaded paths do not take this lock; they call SetGameplayLocked themselves.
    if (_isFader) LockGameAll(true);
    ResetPointer();
    // Forced: this change holds the only interaction lock.
    InteractionLocker::SetGlobalInteraction(false, Locker(), /*forced=*/true);
}

// Must mirror BlockAllButtonsBase. _isFader is fixed at construction, so the same locks are
// released as were taken.
void LevelLoader::UnblockAllButtonsBase() {
    if (_isFader) LockGameAll(false);
    InteractionLocker::SetGlobalInteraction(true, Locker(), /*forced=*/false);
}

void LevelLoader::StartLoadingWithFader() {
    // Blocked before the content check, since both ways on from here end in a handler that
    // unblocks.
    BlockAllButtonsBase();
    if (AdditionalContent::IsNeedLoadContentByScene(_sceneName)) return GoToMainMenu();
    StartFade();
}

// Expects the input locks to be held already, and leaves them held until the menu's load has
// finished.
void LevelLoader::GoToMainMenu() {
    Scenes()->UnloadAllScenes(false);
    const auto menu = Scenes()->Load("MainMenu", /*isAdditive=*/true, /*manualRun=*/false, SceneType::GameLevel,
                                     /*sync=*/false);
    menu->OnFinishEvent.Add(Self(), &LevelLoader::OnMainMenuLoaded);
}

void LevelLoader::OnMainMenuLoaded() {
    UnblockAllButtonsBase();
    // Only the unfaded level change locks gameplay before coming here, so the faded one has
    // nothing to release.
    if (!_isFader) SetGameplayLocked(false);
}

void LevelLoader::StartFade() {
    if (Lists::Contains(*sceneInProgress, _sceneName)) {
        Log::Error("LoadingWithFader scene is already in progress " + _sceneName);
    }
    sceneInProgress->push_back(_sceneName);

    if (const Ref<SceneObject> fadeTemplate = Resources::Load<SceneObject>("CameraFadeSimple")) {
        const Ref<SceneObject> fade = Instantiate(fadeTemplate);
        // The fade has to outlast the non-additive load that runs beneath it, or the screen would
        // be uncovered midway.
        Scenes::KeepAcrossLoads(*fade);
        _fader = fade->GetComponentInChildren<FadeSimple>();
        // Over every scene camera.
        if (const Ref<Camera> camera = fade->GetComponent<Camera>()) camera->SetDepth(9999);
    }
    DeactivateActiveLevels();
    if (!_fader) {
        // Without a fade nothing would ever move the change on, leaving the screen locked.
        Log::Error("LevelLoader: the template \"CameraFadeSimple\" has no FadeSimple; changing without a fade");
        // Progress 1 is past the default threshold of 0.85, so the load and the unloads start
        // here. The next call marks the fade-in as done, and once the load ends StartFadeOut goes
        // straight to OnFadeOutCompleted.
        OnFadeInProgress(1, nullptr);
        return OnFadeInCompleted();
    }
    _fader->OnFadeInProgress.Add(Self(), &LevelLoader::OnFadeInProgress);
    _fader->OnFadeInCompleted.Add(Self(), &LevelLoader::OnFadeInCompleted);
    _fader->FadeIn(/*lockGameplay=*/true, /*ignoreTimescale=*/true);
}

void LevelLoader::OnFadeInProgress(float progress, Ref<FadeSimple> /*fade*/) {
    // Progress is reported again and again, but the change may start only once. With the threshold
    // at 0.85, a report of 0.5 does nothing, 0.86 starts the load, and 0.9 is stopped by the flag.
    if (progress < percenrFade || _fadeInProgressReached) return;
    _fadeInProgressReached = true;

    const auto load = Scenes()->Load(_sceneName, /*isAdditive=*/false, /*manualRun=*/false, SceneType::GameLevel,
                                     /*sync=*/false);
    load->OnFinishEvent.Add(Self(), &LevelLoader::OnLoadFinished);
    load->OnProgressEvent.Add(Self(), &LevelLoader::OnLoadProgress);

    // The load handed over above has not run yet, so these lists hold the scenes from before the
    // change.
    _oldLevels = ScenesLoader::GetLoadedScenesByType(SceneType::GameLevel);
    _oldPanels = ScenesLoader::GetLoadedScenesByTypes(SceneType::Interface, SceneType::Cutscene);
    for (const Ref<RootObject> level : _oldLevels) Scenes()->Unload(level, /*bForce=*/true, /*manualRun=*/false);
    // _oldPanels is filled even when the panels stay, so AbortFaded has to test this flag along
    // with the list.
    if (!_unloadAllPanels) return;
    for (const Ref<RootObject> panel : _oldPanels) Scenes()->Unload(panel, /*bForce=*/true, /*manualRun=*/false);
}

void LevelLoader::OnLoadProgress(std::shared_ptr<SceneOperationBase> operation) {
    using Priority = SceneOperationBase::ThreadPriority;
    // Once the fade reports that it is waiting, the load is what holds the change up, so it gets
    // high priority.
    if (_fader && _fader->IsHandlerWait() && operation->Priority != Priority::High)
        operation->Priority = Priority::High;
}

void LevelLoader::OnLoadFinished(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnFinishEvent.Remove(Self(), &LevelLoader::OnLoadFinished);
    operation->OnProgressEvent.Remove(Self(), &LevelLoader::OnLoadProgress);
    // A failed load leaves before the completed flag is set, so no fade-out can start from it.
    if (operation->IsFail()) return AbortFaded();
    // If the fade-in ended first, the fade-out starts here. If the load ended first, only the flag
    // below is set and OnFadeInCompleted starts it, so it starts once in either order.
    if (_fadeInCompleted) StartFadeOut();
    _targetOperationCompleted = true;
}

void LevelLoader::OnFadeInCompleted() {
    if (_fader) {
        _fader->OnFadeInProgress.Remove(Self(), &LevelLoader::OnFadeInProgress);
        _fader->OnFadeInCompleted.Remove(Self(), &LevelLoader::OnFadeInCompleted);
    }
    _fadeInCompleted = true;
    if (_targetOperationCompleted) StartFadeOut();
}

void LevelLoader::StartFadeOut() {
    OnWaitBegin.Raise(_sceneName, _isZoom);
    // OnWaitBegin has been raised by now, so listeners get the same events in the same order
    // without a fade.
    if (!_fader) return OnFadeOutCompleted();
    _fader->OnFadeOutCompleted.Add(Self(), &LevelLoader::OnFadeOutCompleted);
    _fader->FadeOut(/*lockGameplay=*/true, /*ignoreTimescale=*/true);
}

void LevelLoader::OnFadeOutCompleted() {
    if (_fader) _fader->OnFadeOutCompleted.Remove(Self(), &LevelLoader::OnFadeOutCompleted);
    // Raised while input is still blocked and the scene still counts as in progress; OnWaitEnd
    // comes after both have been released.
    OnEndFadeLoad.Raise(_sceneName);
    EndFade();
    // A zoom never becomes the last level. For a level the name is set ahead of the save that
    // follows.
    if (!_isZoom) SetLastLevelName(_sceneName);
    Profile::Save();
    OnWaitEnd.Raise(_sceneName);
}

void LevelLoader::EndFade() {
    if (_fader) _fader->Kill();
    Lists::RemoveFirst(*sceneInProgress, _sceneName);
    UnblockAllButtonsBase();
    AllowInputMethodChange();
}

void LevelLoader::AbortFaded() {
    // The screen must not stay black nor input locked. With the old scenes gone, the menu is the way back.
    const bool unloadedScenes = !_oldLevels.empty() || (_unloadAllPanels && !_oldPanels.empty());
    if (_fader) _fader->Kill();
    Lists::RemoveFirst(*sceneInProgress, _sceneName);
    AllowInputMethodChange();
    // Returns with input still blocked; OnMainMenuLoaded unblocks it. With no old level, and
    // panels that were absent or kept, nothing was unloaded, so the player simply stays and input
    // is released below.
    if (unloadedScenes) return GoToMainMenu();
    UnblockAllButtonsBase();
}

void LevelLoader::StartLoadingWithoutFader() {
    if (_unloadAllPanels) {
        Scenes()->UnloadAllPanels();
        Scenes()->UnloadAllCutscenes();
    }
    // Only the unfaded path treats a zoom differently when loading; the faded one uses the flag
    // just for OnWaitBegin and the last level name.
    if (_isZoom) {
        LoadZoom();
    } else {
        LoadLevelAtOnce();
    }
}

void LevelLoader::LoadZoom() {
    // Returns before any lock is taken, so a zoom that is already loaded needs no unblocking.
    if (ShowLoadedZoom(_sceneName)) return;
    BlockAllButtonsBase();
    SetGameplayLocked(true);
    const auto load = Scenes()->Load(_sceneName, /*isAdditive=*/true, /*manualRun=*/false, SceneType::GameLevel,
                                     /*sync=*/false);
    load->OnFinishEvent.Add(Self(), &LevelLoader::OnZoomLoaded);
}

void LevelLoader::OnZoomLoaded(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnFinishEvent.Remove(Self(), &LevelLoader::OnZoomLoaded);
    // Done without asking whether the load failed, so a missing zoom does not leave input locked.
    UnblockAllButtonsBase();
    SetGameplayLocked(false);
    // The level under the zoom stays the active scene.
    if (_currentActiveScene) Scenes::SetActive(_currentActiveScene);
}

void LevelLoader::LoadLevelAtOnce() {
    BlockAllButtonsBase();
    SetGameplayLocked(true);
    const auto load = Scenes()->Load(_sceneName, /*isAdditive=*/false, /*manualRun=*/false, SceneType::GameLevel,
                                     /*sync=*/false);
    // The old levels are unloaded only when the load really starts to run, not when it is
    // requested.
    load->OnRunEvent.Add(Self(), &LevelLoader::OnLevelLoadRun);
    load->OnFinishEvent.Add(Self(), &LevelLoader::OnLevelLoaded);
}

void LevelLoader::OnLevelLoadRun(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnRunEvent.Remove(Self(), &LevelLoader::OnLevelLoadRun);
    // The target's own name is left out, so the unload does not touch the scene being loaded.
    for (const auto& unload : Scenes()->UnloadAllGameLevels(_sceneName)) {
        if (const auto scene = std::dynamic_pointer_cast<SceneOperationUnload>(unload)) {
            // Kept only so that OnLevelLoaded can tell whether any old level has been unloaded.
            _oldLevels.push_back(scene->SceneRoot());
        }
    }
}

void LevelLoader::OnLevelLoaded(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnFinishEvent.Remove(Self(), &LevelLoader::OnLevelLoaded);
    // The name is kept only once the level is there, so a failed load is never resumed.
    if (operation->IsFail()) {
        // The locks stay on for the way to the menu, and OnMainMenuLoaded releases both. If no
        // level was unloaded, a failed load just gives input back below.
        if (!_oldLevels.empty()) return GoToMainMenu();
    } else {
        SetLastLevelName(_sceneName);
    }
    UnblockAllButtonsBase();
    SetGameplayLocked(false);
}

} // namespace VX
