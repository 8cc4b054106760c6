/*
 * Carries out the steps a sequence is built from: fades, effects, pauses, and the loading of
 * levels, panels and cutscenes. Run starts the work and returns true when the runner need not
 * wait; after false, the end is reported later through EventEnd, from a listener or from Update.
 * For that the waiting events keep the runner they were started on. Listeners are added in Run or
 * in a later stage of the event, and those that could outlast a destroyed runner are mostly taken
 * off in OnDestroyEvent.
 */
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/Fader.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Motion/Animator.h"

// The lists name the authored fields of each type. What Run fills in, such as counters and
// runners, is left out, and so is the IsSingleLevelMode that Create stores in the load events.
ENGINE_TYPE(VX::SequenceEvent_CloseZoom, VX::SequenceEventBase, levelName);
ENGINE_TYPE(VX::SequenceEvent_Effect, VX::SequenceEventBase, EffectPrefab, DestroyEffectAtEnd);
ENGINE_TYPE(VX::SequenceEvent_Fader, VX::SequenceEventBase, fader, isFadeIn);
ENGINE_TYPE(VX::SequenceEvent_LoadLevel, VX::SequenceEventBase, sceneName, bZoom, bUnloadAllPanels);
ENGINE_TYPE(VX::SequenceEvent_LoadPanel, VX::SequenceEventBase, sceneName, bFader, bUnloadAllScenes, bUnloadGameMenu);
ENGINE_TYPE(VX::SequenceEvent_Pause, VX::SequenceEventBase, pauseTime);
ENGINE_TYPE(VX::SequenceEvent_WaitFrame, VX::SequenceEventBase);
ENGINE_TYPE(VX::SequenceEvent_LoadCutscene, VX::SequenceEventBase, sceneName, bUnloadGameMenu);
ENGINE_TYPE(VX::SequenceEvent_RunCutscene, VX::SequenceEventBase, cutsceneName, bFader);
ENGINE_TYPE(VX::SequenceEvent_RunLevel, VX::SequenceEventBase, levelName, bFader, bZoom, bUnloadAllPanels);

namespace VX {

namespace {

// Without a GameManager the answer is false, so the callers take their ordinary path and not the
// replay one.
bool IsSingleLevelModeNow() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

void EndOn(Ref<SequenceMB> runner, Ref<SequenceEventBase> ended) {
    if (runner) runner->EventEnd(ended);
}

// Shared by SequenceEvent_LoadLevel and SequenceEvent_RunLevel. The zoom move comes from the
// action the runner is executing, and the cutscene flag from the runner, where
// SequenceEvent_RunCutscene sets it. A null runner makes both false, and a null action makes the
// zoom move false.
void StartLevel(const std::string& level, bool bFader, bool bWindowZoom, bool bUnloadAllPanels,
                Ref<SequenceMB> runner) {
    const Ref<Adv::advAction> action = runner ? runner->ExecutedAction() : nullptr;
    const bool actionZoom = action && action->bMoveZoom();
    const bool afterCutscene = runner && runner->IsCutscene();
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->StartLevel(level, bFader, bWindowZoom, actionZoom, bUnloadAllPanels, /*bStartSingleLevel=*/false,
                         afterCutscene);
    }
}

/// Unloads every scene. A replay unloads its menu with them; any other run hides the menu unless it goes too.
void UnloadAllScenes(bool bUnloadGameMenu, bool madeInSingleLevelMode) {
    // Either sign of a replay is enough. The mode may have been switched off by an earlier step,
    // as AddReturnToPanels does before its panels load, and then only the mode stored when the
    // event was made still tells.
    if (IsSingleLevelModeNow() || madeInSingleLevelMode) {
        bUnloadGameMenu = true;
    } else if (!bUnloadGameMenu) {
        if (const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance()) {
            menus->SetMenuVisible(false);
        }
    }
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadAllScenes(bUnloadGameMenu);
}

} // namespace

// The close is asked for as instant, so there is nothing to wait for and the event ends within
// Run.
bool SequenceEvent_CloseZoom::Run(Ref<SequenceMB> /*runner*/) {
    if (const Ref<GameManager> game = GameManager::Instance()) game->CloseZoom(levelName, /*instant=*/true);
    return true;
}

// DestroyEffectAtEnd keeps its default of false, so an effect made this way stays after its
// animations until the next game level scene loads.
Ref<SequenceEvent_Effect> SequenceEvent_Effect::Create(Ref<vxEffect> effect) {
    const Ref<SequenceEvent_Effect> made = CreateAsset<SequenceEvent_Effect>("SequenceEvent_Effect");
    made->EffectPrefab = effect;
    return made;
}

bool SequenceEvent_Effect::Run(Ref<SequenceMB> runner) {
    _sequence = runner;
    if (!EffectPrefab) {
        Log::Error("SequenceEvent_Animation: Effect prefab is not selected!", this);
        return true;
    }
    // A replay goes without the effect: the event ends before any copy is made. The check for a
    // missing prefab comes earlier and is logged in a replay as well.
    if (IsSingleLevelModeNow()) return true;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->GetCurrentLevel()) {
        Log::Error("SequenceEvent_Animation: level == null!", this);
        return true;
    }
    _vxEffect = Instantiate(EffectPrefab);
    if (!_vxEffect) return true;
    // The copy must be able to stay on screen while later events of the sequence change the scenes
    // beneath it.
    Scenes::KeepAcrossLoads(_vxEffect->Owner());
    // The animator set on the effect wins; the component on its object is only the fallback.
    const Ref<Animator> animator =
        _vxEffect->animator ? _vxEffect->animator : _vxEffect->Owner().GetComponent<Animator>();
    if (!animator) {
        Log::Error("SequenceEvent_Animation: Animator == null!", this);
        return true;
    }
    animator->SetEnabled(true);
    _vxEffect->WaitForAnimation(vxEffect::AnimationDelegate(this, &SequenceEvent_Effect::OnEffectEnd));
    // An effect that is not destroyed at its end needs another moment to go, and the next game
    // level scene load is that moment. The listener therefore has to outlive this event's own end.
    if (!DestroyEffectAtEnd) {
        ScenesLoader::OnGameLevelSceneLoad.Add(this, &SequenceEvent_Effect::OnGameLevelSceneLoad);
    }
    return false;
}

void SequenceEvent_Effect::OnEffectEnd() {
    if (DestroyEffectAtEnd && _vxEffect) Destroy(&_vxEffect->Owner());
    EndOn(_sequence, this);
}

void SequenceEvent_Effect::Update() {
    // An effect that went before its animations ended (a level load took it) ends the event, so the runner and its
    // gameplay lock do not wait for it for ever.
    if (!_vxEffect) EndOn(_sequence, this);
}

// Works once per run: the listener is removed first, so later level loads do not come back here.
// The copy may already be gone by then, hence the check.
void SequenceEvent_Effect::OnGameLevelSceneLoad(Ref<RootObject> /*root*/) {
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &SequenceEvent_Effect::OnGameLevelSceneLoad);
    if (_vxEffect) Destroy(&_vxEffect->Owner());
}

Ref<SequenceEvent_Fader> SequenceEvent_Fader::Create(Ref<Fader> fader, bool isFadeIn) {
    const Ref<SequenceEvent_Fader> made = CreateAsset<SequenceEvent_Fader>("SequenceEvent_Fader");
    made->fader = fader;
    made->isFadeIn = isFadeIn;
    return made;
}

bool SequenceEvent_Fader::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    if (fader) {
        // The fader may have been switched off until its turn, as AddReturnToPanels does with the
        // one it makes.
        fader->Owner().SetActive(true);
        // Added before the fade begins, so that an end raised from within BeginFade would still be
        // heard.
        fader->OnFadeEnd.Add(this, &SequenceEvent_Fader::OnFadeEnd);
        // Direction 1 fades to black and -1 back to clear.
        fader->BeginFade(isFadeIn ? 1 : -1);
    }
    return false;
}

void SequenceEvent_Fader::OnFadeEnd(Ref<Fader> ended) {
    if (ended != fader) return;
    EndOn(sequence, this);
    // Only this event's own listener goes. Another event that shares the fader, such as the fade
    // back to clear, keeps its own.
    if (fader) fader->OnFadeEnd.Remove(this, &SequenceEvent_Fader::OnFadeEnd);
}

// A runner gone before its fade back to clear (a new game or Continue ends every sequence) would leave the fader black
// and the gameplay locked for good: the fader clears from where it stands and removes itself.
void SequenceEvent_Fader::OnDestroyEvent() {
    if (!fader) return;
    fader->OnFadeEnd.Remove(this, &SequenceEvent_Fader::OnFadeEnd);
    // An event that fades to black only stops listening; clearing the screen is left to the event
    // that fades the same fader back.
    if (isFadeIn) return;
    fader->Owner().SetActive(true);
    fader->fadeDir = -1;
}

Ref<SequenceEvent_LoadCutscene> SequenceEvent_LoadCutscene::Create(std::string sceneName) {
    const Ref<SequenceEvent_LoadCutscene> made = CreateAsset<SequenceEvent_LoadCutscene>("SequenceEvent_LoadCutscene");
    made->sceneName = std::move(sceneName);
    // Stored now because the mode can change before the event runs; OnAllScenesUnload looks at
    // both values.
    made->IsSingleLevelMode = IsSingleLevelModeNow();
    return made;
}

// First of two stages: the unload is asked for here, and the cutscene scene is loaded only once
// OnAllScenesUnload reports that the scenes are gone. The listener is added before the request, so
// an unload that ends at once is not missed.
bool SequenceEvent_LoadCutscene::Run(Ref<SequenceMB> runner) {
    _sequence = runner;
    GameScenesManager::OnAllScenesUnload.Add(this, &SequenceEvent_LoadCutscene::OnAllScenesUnload);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadAllScenes(bUnloadGameMenu);
    return false;
}

void SequenceEvent_LoadCutscene::OnAllScenesUnload() {
    // Removed before anything else, so that a later unload of all scenes does not load the
    // cutscene again.
    GameScenesManager::OnAllScenesUnload.Remove(this, &SequenceEvent_LoadCutscene::OnAllScenesUnload);
    // A replay keeps its menu; otherwise the menu is hidden unless it was unloaded with the scenes.
    if (!IsSingleLevelModeNow() && !IsSingleLevelMode && !bUnloadGameMenu) {
        if (const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance()) {
            menus->SetMenuVisible(false);
        }
    }
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    if (!scenes) return;
    _operationBase = scenes->LoadSceneByType(sceneName, RootObject::SceneType::Cutscene, false, false);
    // Without an operation no finish event will come, so the event ends here and the runner can go
    // on.
    if (!_operationBase) {
        EndOn(_sequence, this);
        return;
    }
    _operationBase->OnFinishEvent.Add(this, &SequenceEvent_LoadCutscene::OnLoadFinished);
}

void SequenceEvent_LoadCutscene::OnLoadFinished() {
    if (_operationBase) _operationBase->OnFinishEvent.Remove(this, &SequenceEvent_LoadCutscene::OnLoadFinished);
    EndOn(_sequence, this);
}

// Covers both stages: the listener for the unload, and the one on the operation once there is one.
// A load already under way is not cancelled; only its end is no longer listened for.
void SequenceEvent_LoadCutscene::OnDestroyEvent() {
    GameScenesManager::OnAllScenesUnload.Remove(this, &SequenceEvent_LoadCutscene::OnAllScenesUnload);
    if (_operationBase) _operationBase->OnFinishEvent.Remove(this, &SequenceEvent_LoadCutscene::OnLoadFinished);
}

Ref<SequenceEvent_LoadLevel> SequenceEvent_LoadLevel::Create(std::string sceneName, bool bZoom, bool bUnloadAllPanels) {
    const Ref<SequenceEvent_LoadLevel> made = CreateAsset<SequenceEvent_LoadLevel>("SequenceEvent_LoadLevel");
    made->sceneName = std::move(sceneName);
    made->bZoom = bZoom;
    made->bUnloadAllPanels = bUnloadAllPanels;
    return made;
}

// Ends whatever becomes of the level change. A sequence that has to wait for the level uses
// SequenceEvent_RunLevel instead.
bool SequenceEvent_LoadLevel::Run(Ref<SequenceMB> runner) {
    StartLevel(sceneName, /*bFader=*/false, /*bWindowZoom=*/bZoom, bUnloadAllPanels, runner);
    return true;
}

Ref<SequenceEvent_LoadPanel> SequenceEvent_LoadPanel::Create(std::string sceneName, bool bFader, bool bUnloadAllScenes,
                                                             bool bUnloadGameMenu) {
    const Ref<SequenceEvent_LoadPanel> made = CreateAsset<SequenceEvent_LoadPanel>("SequenceEvent_LoadPanel");
    made->sceneName = std::move(sceneName);
    made->bFader = bFader;
    made->bUnloadAllScenes = bUnloadAllScenes;
    made->bUnloadGameMenu = bUnloadGameMenu;
    made->IsSingleLevelMode = IsSingleLevelModeNow();
    return made;
}

// Ends at once on both paths. With bFader the work passes to a second runner with its own short
// sequence, so the outer sequence waits neither for the fade nor for the load.
bool SequenceEvent_LoadPanel::Run(Ref<SequenceMB> /*runner*/) {
    bFader ? RunFaded() : Load();
    return true;
}

void SequenceEvent_LoadPanel::RunFaded() const {
    const Ref<Fader> fader = Fader::Create();
    const Ref<Sequence> faded = CreateAsset<Sequence>("LoadPanel");
    // Both fades share one fader, so the second clears the very black that the first put up.
    faded->AddSequenceEvent(SequenceEvent_Fader::Create(fader, /*isFadeIn=*/true));
    // bFader has to be false here: with true, the inner event would build another faded sequence
    // when it ran, and so on without end.
    const Ref<SequenceEvent_LoadPanel> load = Create(sceneName, /*bFader=*/false, bUnloadAllScenes, bUnloadGameMenu);
    // The mode of the outer event, not the one of the moment the inner one is made.
    load->IsSingleLevelMode = IsSingleLevelMode;
    faded->AddSequenceEvent(load);
    faded->AddSequenceEvent(SequenceEvent_Fader::Create(fader, /*isFadeIn=*/false));
    if (const Ref<SequenceMB> runner = SequenceMB::Create(faded, nullptr)) runner->Run();
}

// The load is requested straight after the unload, without waiting for OnAllScenesUnload as
// SequenceEvent_LoadCutscene does.
void SequenceEvent_LoadPanel::Load() {
    if (bUnloadAllScenes) UnloadAllScenes(bUnloadGameMenu, IsSingleLevelMode);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        scenes->LoadSceneByType(sceneName, RootObject::SceneType::Interface, /*manualRunOperation=*/false,
                                /*sync=*/false);
    }
}

bool SequenceEvent_Pause::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    // The countdown works on a copy, so pauseTime keeps its authored value for another run.
    timeCounter = pauseTime;
    return false;
}

void SequenceEvent_Pause::Update() {
    // A pause of 0.5 with steps of 0.2 goes to 0.3, 0.1 and then below zero, and ends in the third
    // step. A pause of 0 or less ends in the first Update, not in Run.
    if (timeCounter > 0) timeCounter -= Time::Delta();
    if (timeCounter <= 0) EndOn(sequence, this);
}

Ref<SequenceEvent_WaitFrame> SequenceEvent_WaitFrame::Create() {
    return CreateAsset<SequenceEvent_WaitFrame>("SequenceEvent_WaitFrame");
}

bool SequenceEvent_WaitFrame::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    // One step to wait: the first Update takes the counter from 1 to 0 and ends the event in that
    // same call.
    counter = 1;
    return false;
}

void SequenceEvent_WaitFrame::Update() {
    if (counter > 0) counter -= 1;
    if (counter <= 0) EndOn(sequence, this);
}

Ref<SequenceEvent_RunCutscene> SequenceEvent_RunCutscene::Create(std::string sceneName, bool bFader) {
    const Ref<SequenceEvent_RunCutscene> made = CreateAsset<SequenceEvent_RunCutscene>("SequenceEvent_RunCutscene");
    made->cutsceneName = std::move(sceneName);
    made->bFader = bFader;
    return made;
}

bool SequenceEvent_RunCutscene::Run(Ref<SequenceMB> runner) {
    // Cleared for a repeated run; a flag left from the last one would end the event in its first
    // Update.
    _cutsceneFinished = false;
    if (const Ref<GameManager> game = GameManager::Instance()) game->StartCutscene(cutsceneName, bFader);
    sequence = runner;
    Adv::advCutscene::OnCutsceneEndBroadcast.Add(this, &SequenceEvent_RunCutscene::OnCutsceneEnd);
    // Marks the runner, so that a level started later on it is told that it follows a cutscene.
    if (runner) runner->SetIsCutscene(true);
    return false;
}

// Only sets a flag. The end is reported from the next Update, so the runner does not move on in
// the middle of the cutscene's broadcast. The name must match exactly; the end of any other
// cutscene is ignored and the wait goes on.
void SequenceEvent_RunCutscene::OnCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool /*isSkip*/) {
    if (!cutscene || cutscene->Owner().Root()->Name() != cutsceneName) return;
    Adv::advCutscene::OnCutsceneEndBroadcast.Remove(this, &SequenceEvent_RunCutscene::OnCutsceneEnd);
    _cutsceneFinished = true;
}

void SequenceEvent_RunCutscene::Update() {
    if (_cutsceneFinished && sequence) sequence->EventEnd(this);
}

void SequenceEvent_RunCutscene::OnDestroyEvent() {
    // Once the cutscene has finished, OnCutsceneEnd has already removed the listener.
    if (!_cutsceneFinished) {
        Adv::advCutscene::OnCutsceneEndBroadcast.Remove(this, &SequenceEvent_RunCutscene::OnCutsceneEnd);
    }
}

Ref<SequenceEvent_RunLevel> SequenceEvent_RunLevel::Create(std::string sceneName, bool bFader, bool bZoom,
                                                           bool bUnloadAllPanels) {
    const Ref<SequenceEvent_RunLevel> made = CreateAsset<SequenceEvent_RunLevel>("SequenceEvent_RunLevel");
    made->levelName = std::move(sceneName);
    made->bFader = bFader;
    made->bZoom = bZoom;
    made->bUnloadAllPanels = bUnloadAllPanels;
    return made;
}

bool SequenceEvent_RunLevel::Run(Ref<SequenceMB> runner) {
    StartLevel(levelName, bFader, /*bWindowZoom=*/bZoom, bUnloadAllPanels, runner);
    // Picks the signal that counts as arrival: with a fader the end of the loader's fade, without
    // one the activation of the level. Only the chosen signal gets a listener, so one level change
    // is not reported twice.
    if (bFader) {
        LevelLoader::OnEndFadeLoad.Add(this, &SequenceEvent_RunLevel::OnEndFadeLoad);
    } else {
        GameManager::OnLevelActivated.Add(this, &SequenceEvent_RunLevel::OnLevelActivated);
    }
    sequence = runner;
    return false;
}

void SequenceEvent_RunLevel::OnEndFadeLoad(std::string sceneName) {
    // Fades of other levels are passed over, and the listener stays until the awaited name comes.
    if (sceneName != levelName) return;
    LevelLoader::OnEndFadeLoad.Remove(this, &SequenceEvent_RunLevel::OnEndFadeLoad);
    Arrived();
}

void SequenceEvent_RunLevel::OnLevelActivated(Ref<RootObject> level, bool /*bZoomLevel*/) {
    // Logged, but not taken as an arrival: the listener stays and the event keeps waiting.
    if (!level) {
        Log::Error("SequenceEvent_RunLevel Error");
        return;
    }
    if (level->Name() != levelName) return;
    // Removed before the end is reported, so another activation of the same level does not end the
    // event again.
    GameManager::OnLevelActivated.Remove(this, &SequenceEvent_RunLevel::OnLevelActivated);
    Arrived();
}

void SequenceEvent_RunLevel::Arrived() { EndOn(sequence, this); }

// Takes off both listeners without asking bFader which of them Run added.
void SequenceEvent_RunLevel::OnDestroyEvent() {
    LevelLoader::OnEndFadeLoad.Remove(this, &SequenceEvent_RunLevel::OnEndFadeLoad);
    GameManager::OnLevelActivated.Remove(this, &SequenceEvent_RunLevel::OnLevelActivated);
}

} // namespace VX
