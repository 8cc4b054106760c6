// The moves of the player between scenes: levels, zooms, cutscenes, a new or continued game; the hint panel of the
// tutorials, the pinch zoom of the scene view, and the developer cheat that hands out needed items.

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/Fader.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Services/Data/Text.h"

namespace VX {

namespace {

constexpr const char* kLastLevelKey = "_CurrentLevelName_Saved";
constexpr const char* kTutorialLocation = "Tutorial";

// Lets go of every dragged or pressed object. Without a gesture manager there is nothing captured,
// so the call does nothing.
void UncaptureAll() {
    if (const Ref<GestureManager> gestures = GestureManager::Instance()) gestures->UncaptureAllObjects();
}

Ref<GameScenesManager> Scenes() { return GameScenesManager::Instance(); }

// Hands the sequence to a freshly created runner. If no runner can be created, the sequence is
// silently not played.
void RunSequence(Ref<Sequence> sequence) {
    if (const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr)) runner->Run();
}

} // namespace

// Every refusal comes before the load: a locked move leaves everything untouched, and a move out
// of a single level only raises its end event. Listeners hear of the move through OnMoveToLevel,
// raised once the loader has been started.
void GameManager::StartLevel(std::string sceneName, bool bFader, bool bWindowZoom, bool bZoom, bool bUnloadAllPanels,
                             bool bStartSingleLevel, bool bAfterCutscene) {
    if (LockMove()) return;
    // A window zoom opens over the current scene, so whatever the player is dragging stays in
    // hand. Any other move drops it first.
    if (!bWindowZoom) UncaptureAll();
    if (PinchZoom) PinchZoom->ResetZoom();
    // Here the requested scene is not loaded: the end event takes the place of the move, and
    // OnMoveToLevel stays silent. Passing bStartSingleLevel skips this test, so that starting a
    // single level is not taken for leaving one.
    if (!bStartSingleLevel && IsMoveFromSingleLevel(sceneName)) {
        OnSingleLevelEnd.Raise();
        return;
    }
    CloseTutorialPanel();
    std::make_shared<LevelLoader>(sceneName, bFader, bWindowZoom, bUnloadAllPanels)->StartLoading();
    // bZoom is split into two exclusive flags, an ordinary zoom and a window zoom. With bZoom and
    // bWindowZoom both true listeners get false, true; with bZoom alone they get true, false;
    // without bZoom both are false.
    OnMoveToLevel.Raise(sceneName, bZoom && !bWindowZoom, bZoom && bWindowZoom, bAfterCutscene);
}

void GameManager::CloseZoom(const std::string& sceneName, bool /*instant*/) {
    if (LockMove()) return;
    UncaptureAll();
    if (PinchZoom) PinchZoom->ResetZoom();
    const Ref<RootObject> root = ScenesLoader::GetLoadedScene(sceneName);
    if (root) {
        // The lock lapses with the zoom's root.
        SetGameplayLocked(true, &root->Owner());
        // With fewer than two levels there is no level behind the zoom to return to. The end event
        // is raised instead, and the zoom is neither unloaded here nor reported through
        // OnZoomClose.
        if (SingleLevelMode && gameLevels.size() < 2) {
            OnSingleLevelEnd.Raise();
            return;
        }
    }
    std::shared_ptr<SceneOperationBase> operation;
    if (const Ref<GameScenesManager> scenes = Scenes()) operation = scenes->UnloadByName(sceneName, false, false);
    // Raised even when the scene was not loaded or there is no scenes manager, so listeners must
    // accept an empty root and an empty operation.
    OnZoomClose.Raise(root, operation);
    CloseTutorialPanel();
}

// Shows or hides a zoom that stays loaded, unlike CloseZoom, which unloads it. Returns false when
// moves are locked or the scene is not loaded; in the second case the tutorial panel has already
// been closed.
bool GameManager::SetZoomVisible(const std::string& sceneName, bool IsVisible) {
    if (LockMove()) return false;
    CloseTutorialPanel();
    const Ref<RootObject> root = ScenesLoader::GetLoadedScene(sceneName);
    if (!root) return false;
    root->Owner().SetActive(IsVisible);
    // The root's own flag, which vxApplication::IsPause reports, follows visibility: a hidden zoom
    // counts as paused even while the game runs.
    root->bPaused = !IsVisible;
    if (IsVisible) {
        LevelActivate(root, true);
    } else {
        // The empty operation tells listeners that nothing is being unloaded. They are called
        // before the level is deactivated.
        OnZoomClose.Raise(root, nullptr);
        LevelDeactivate(root, true);
    }
    UncaptureAll();
    return true;
}

void GameManager::StartCutscene(std::string sceneName, bool bFader) {
    if (LockMove()) return;
    // Without a fader the switch is made right here: the old scenes go first, then the cutscene
    // loads.
    if (!bFader) {
        if (const Ref<GameScenesManager> scenes = Scenes()) {
            scenes->UnloadAllScenes(false);
            scenes->LoadCutscene(sceneName);
        }
        return;
    }
    const Ref<Fader> fader = Fader::Create();
    const Ref<Sequence> sequence = CreateAsset<Sequence>("StartCutscene");
    // Both fader events share one fader, so the one started before the load is the same one that
    // is released after it.
    sequence->AddSequenceEvent(SequenceEvent_Fader::Create(fader, true));
    sequence->AddSequenceEvent(SequenceEvent_LoadCutscene::Create(sceneName));
    sequence->AddSequenceEvent(SequenceEvent_Fader::Create(fader, false));
    RunSequence(sequence);
}

void GameManager::StartGame() {
    // A locked move would refuse the level change after everything had been unloaded.
    if (LockMove()) return;
    if (const Ref<GameScenesManager> scenes = Scenes()) scenes->UnloadAllScenes(false);
    // Runners left from earlier play, inactive ones included, could otherwise carry on with their
    // events in the new scenes. This must come before the new game's own runner is created below,
    // or that one would be destroyed too.
    for (const Ref<SequenceMB>& runner : FindComponents<SequenceMB>(Inactive::Include)) Destroy(&runner->Owner());

    // An empty name is no level to return to.
    const std::optional<std::string> lastLevel = LastLevelName();
    if (lastLevel && !lastLevel->empty()) {
        // StartLevel checks the lock and the single level again, so this call can still end
        // without loading the level.
        StartLevel(*lastLevel, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                   /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
        return;
    }
    // A new game plays both intro cutscenes in turn and then enters the first room. No level name
    // is saved here.
    const Ref<Sequence> sequence = CreateAsset<Sequence>("NewGame");
    sequence->AddSequenceEvent(SequenceEvent_RunCutscene::Create("Main_Intro_Full_Part1", true));
    sequence->AddSequenceEvent(SequenceEvent_RunCutscene::Create("Main_Intro_Full_Part2", true));
    sequence->AddSequenceEvent(
        SequenceEvent_RunLevel::Create("Intro_Room", /*bFader=*/true, /*bZoom=*/false, /*bUnloadAllPanels=*/true));
    RunSequence(sequence);
}

std::optional<std::string> GameManager::LastLevelName() {
    // Distinguishes a name never saved from a saved empty one; StartGame treats both as a new
    // game. The key and the last argument must match those in SetLastLevelName, or the saved name
    // would not be found.
    if (!Profile::IsGlobalVarExist(kLastLevelKey, false)) return std::nullopt;
    return Profile::LoadGlobalVar<std::string>(kLastLevelKey, false);
}

void GameManager::SetLastLevelName(const std::string& levelName) {
    Profile::SaveGlobalVar(kLastLevelKey, levelName, false);
}

void GameManager::ZoomLoaded(Ref<SceneObject> zoom) { OnZoomLoaded.Raise(zoom); }
void GameManager::ZoomFadeIn(Ref<SceneObject> zoom) { OnZoomFadeIn.Raise(zoom); }
void GameManager::ZoomFadeInEnded(Ref<SceneObject> zoom) { OnZoomFadeInEnded.Raise(zoom); }
void GameManager::ZoomFadeOut(Ref<SceneObject> zoom) { OnZoomFadeOut.Raise(zoom); }

// Reuses the open panel where it can and returns the time its text stands, or 0 when nothing was
// shown. A panel already closing is given up for a new one. An open panel takes the new text,
// except that a pending hint yields only to another pending hint.
float GameManager::ShowTutorialPanel(const std::string& textID, bool pendingHint) {
    if (!TutorialPanel || TutorialPanel->IsClosing()) {
        TutorialPanel = Adv::advTutorialPanel::Create();
    } else if (TutorialPanel->IsPending() && !pendingHint) {
        // A pending hint is not replaced by an ordinary text.
        return 0;
    }
    if (!TutorialPanel) return 0;
    return TutorialPanel->SetText(textID, pendingHint);
}

// Shows the numbered variants of a text in rotation, remembering the last one in the profile. With
// "Lamp" and a count of 3, successive calls ask for Lamp_0, Lamp_1, Lamp_2 and then Lamp_0 again.
float GameManager::ShowTutorialPanel(const std::string& textID, int count, bool /*loop*/, bool pendingHint) {
    if (textID.empty()) return 0;
    const std::string indexName = textID + "_Tutorial_Index";
    int32_t index = 0;
    if (Profile::IsLocalVarExist(indexName, kTutorialLocation)) {
        index = Profile::LoadLocalVar<int32_t>(indexName, kTutorialLocation) + 1;
        // Also covers a stored index beyond the present count: a stored 5 with a count of 3
        // becomes 6 and starts over at 0.
        if (index > count - 1) index = 0;
    }
    const float standTime = ShowTutorialPanel(textID + "_" + std::to_string(index), pendingHint);
    // Stores the variant just asked for, not the next one; the step forward is made when the index
    // is loaded.
    Profile::SaveLocalVar(indexName, index, kTutorialLocation);
    return standTime;
}

// The reference is kept after closing, so the IsClosing checks here and in the methods around it
// are what keep a closing panel from being closed twice, reused or handed out.
void GameManager::CloseTutorialPanel() {
    if (TutorialPanel && !TutorialPanel->IsClosing()) TutorialPanel->Close();
}

Ref<Adv::advTutorialPanel> GameManager::GetTutorialPanel() {
    return TutorialPanel && !TutorialPanel->IsClosing() ? TutorialPanel : nullptr;
}

// Builds the pinch zoom once, under the manager's own object; later calls return the same one.
// StartLevel and CloseZoom reset it but cope with its absence.
Ref<ZoomParentNew> GameManager::CreatePinchZoom() {
    if (PinchZoom) return PinchZoom;
    const Ref<SceneObject> object = SceneObject::Create("PinchZoom", &Owner());
    object->SetLayer(Owner().Layer());
    // The centre of the 1280 by 720 collider added below, which therefore spans 0 to 1280 across
    // and 0 to 720 up in the parent's space.
    object->SetLocalPosition({640, 360, 0});
    object->SetLocalEulerAngles({0, 0, 0});
    object->SetLocalScale({1, 1, 1});

    object->AddComponent<BoxCollider2D>()->SetSize({1280, 720});
    const Ref<DragableObject> drag = object->AddComponent<DragableObject>();
    drag->SetDontCheckHit(true);
    drag->SetPriority(-1000);
    drag->ReturnBack = false;
    drag->HideCursorIcon = false;
    drag->allowClickClick = false;
    const Ref<ZoomableObject> zoom = object->AddComponent<ZoomableObject>();
    zoom->SetDontCheckHit(true);
    zoom->SetPriority(-1000);
    zoom->ZoomSpeed = 0.003f;
    // The view can grow to twice its size and never shrinks below the scale of 1 set above.
    zoom->MaxZoom = {2, 2, 2};
    zoom->MinZoom = {1, 1, 1};
    object->AddComponent<MovableScreenNew>();
    object->AddComponent<ZoomableScreenNew>();
    PinchZoom = object->AddComponent<ZoomParentNew>();
    return PinchZoom;
}

// An executed action may make others executable, so the cheat looks for needed items again after
// it.
void GameManager::OnActionExecute(Ref<Adv::advAction> /*action*/) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    if (cheats && cheats->GetCheatOn(CheatsManager::ItemGrantingCheat)) AddImportantItemsToAllLevels();
}

void GameManager::VX_CheatsManager_OnCheat(std::string name, bool bOn) {
    // The name is compared without regard to case. Switching the cheat off takes no items back.
    if (bOn && Text::ToLower(name) == Text::ToLower(CheatsManager::ItemGrantingCheat)) AddImportantItemsToAllLevels();
}

void GameManager::AddImportantItemsToAllLevels() {
    // Walks a copy, so the loop stays valid if granting an item changes the list of levels.
    for (const Ref<RootObject>& level : std::vector(gameLevels)) AddImportantItems(level);
}

// Gives the player the items that the level's open actions need. An action counts when it uses an
// item, is important or low important, has not been executed and can be executed now; those still
// blocked get their turn on a later pass.
void GameManager::AddImportantItems(Ref<RootObject> level) {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    const auto* locationActions = actions && level ? actions->GetLocationActions(level->Name()) : nullptr;
    if (!locationActions) return;
    for (const Ref<Adv::advAction>& action : std::vector(*locationActions)) {
        if (!action) continue;
        const Ref<Adv::advInventoryItem> item = action->UseItem();
        const bool important = action->IsImportant() || action->IsLowImportant();
        if (!item || !important || action->GetExecuted() || !action->CanExecute()) continue;
        // Two actions may need the same item; once it is held, the second grants nothing.
        if (Adv::advInventoryManager::LoadPlayerHaveItem(item)) continue;
        // Units are added one by one, so an item with a total count of 3 takes three calls, while
        // the view below is told once.
        for (int32_t unit = 0; unit < item->TotalCount(); ++unit) Adv::advInventoryManager::AddPlayerItem(item);
        if (const Ref<Adv::advInventoryVisual_Base> view = FindComponent<Adv::advInventoryVisual_Base>()) {
            view->OnItemAdded(item, std::nullopt, /*bShowPanel=*/false, nullptr, nullptr);
        }
    }
}

} // namespace VX
