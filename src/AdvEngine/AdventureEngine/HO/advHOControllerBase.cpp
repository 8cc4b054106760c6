/*
 * Lets a hidden-object stage react to the game around it: finished actions and close buttons reach
 * it through static events while it is enabled, and lead to UpdateHOItems, which a derived
 * controller overrides to refresh its objects. An action that is no move refreshes a frame later,
 * while a move may open the zoom it belongs to. Opening or closing a zoom also pauses or resumes
 * the scene root, so the two stay in step. StartHO must have run before a close button is obeyed.
 */
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOZoom.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_ENUM(Adv::HOState, None, Waiting, CanStart, Started, Finished);
ENGINE_TYPE(Adv::advHOControllerBase, Engine::Component, ItemFindEffectPrefab, ItemSortingLayerIDDuringEffect, AllZooms,
            mTimeCounter);

namespace Adv {
namespace {

std::string HintUsedName(const Component& controller) { return controller.Name() + "_HintUsed_"; }

bool IsCheatOn(const char* name) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(name);
}

/// Asked through the references, so a game without tutorials is not a fault.
bool IsTutorialRunning() {
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<TutorialsManager> tutorials = references ? references->tutorialsManager() : nullptr;
    return tutorials && tutorials->IsTutorialStarted();
}

} // namespace

// Registers first, so a controller whose counter is already assigned is listed too.
void advHOControllerBase::OnCreate() {
    advHOControllerBaseList->push_back(this);
    if (mTimeCounter) return;
    mTimeCounter = Owner().GetComponentInChildren<TimeCounter>();
    if (!mTimeCounter) mTimeCounter = Owner().AddComponent<TimeCounter>();
    // Left off so that StartHO finds it stopped and resets it. An assigned counter keeps its own
    // enabled state, and if it is already running StartHO lets it run on without a reset.
    mTimeCounter->SetEnabled(false);
}

void advHOControllerBase::OnDestroy() { std::erase(*advHOControllerBaseList, Ref<advHOControllerBase>(this)); }

void advHOControllerBase::OnEnable() {
    advActionsManager::OnActionExecuteFinish.Add(this, &advHOControllerBase::HandleActionExecuteFinish);
    advButtonCloseHOZoom::OnZoomClose.Add(this, &advHOControllerBase::HandleZoomClose);
}

void advHOControllerBase::OnDisable() {
    advActionsManager::OnActionExecuteFinish.Remove(this, &advHOControllerBase::HandleActionExecuteFinish);
    advButtonCloseHOZoom::OnZoomClose.Remove(this, &advHOControllerBase::HandleZoomClose);
}

// The state is stored before the event, so listeners can read it through State(). The event is
// raised even when the new state equals the old one.
void advHOControllerBase::ChangeState(HOState newState) {
    state = newState;
    OnGameStateChanged.Raise(this);
}

const std::string& advHOControllerBase::SceneName() const {
    // Looked up on first use and kept; an empty result is looked up again at the next call.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

Ref<RootObject> advHOControllerBase::CurrentRoot() const {
    if (!_root) _root = ScenesLoader::GetSceneRoot(&Owner());
    return _root;
}

void advHOControllerBase::StartHO() {
    // Listeners hear Started before OnStartHO has prepared anything, and before the timer runs.
    ChangeState(HOState::Started);
    for (const Ref<advHOZoom>& zoom : AllZooms) {
        if (!zoom) continue;
        // Closed zooms are inactive, so inactive gestures have to be included. An open zoom pauses
        // the scene root, and without this flag its contents would stop answering.
        for (const Ref<GestureObjectBase>& gesture :
             zoom->Owner().GetComponentsInChildren<GestureObjectBase>(Inactive::Include)) {
            gesture->SetWorkOnPause(true);
        }
    }
    OnStartHO();
    if (mTimeCounter && !mTimeCounter->IsEnabled()) {
        mTimeCounter->Reset();
        mTimeCounter->SetEnabled(true);
    }
}

bool advHOControllerBase::HintUsed() const {
    // The existence test comes first, so a flag that was never written reads as false.
    return Profile::IsLocalVarExist(HintUsedName(*this), SceneName()) &&
           Profile::LoadLocalVar<bool>(HintUsedName(*this), SceneName());
}

void advHOControllerBase::SetHintUsed(bool used) {
    Profile::SaveLocalVar(HintUsedName(*this), used, SceneName());
    bHintUsedNow = used;
}

void advHOControllerBase::HintEvent(Ref<SceneObject> item, Ref<SceneObject> inventoryItem, bool /*bMove*/) {
    // The flag is set before the target is checked, so a request with nothing to point at still
    // counts as a used hint.
    if (!IsCheatOn(CheatsManager::AutoPlayCheat) && !IsTutorialRunning()) SetHintUsed(true);
    if (!item) return;
    // Hints of hidden-object stages never ask for a move.
    OnHint.Raise(item, inventoryItem, false);
    OnHintBroadcast.Raise(item, inventoryItem, false);
}

bool advHOControllerBase::Hint() {
    HintEvent(nullptr, nullptr, false);
    return false;
}

void advHOControllerBase::CheatUse() { Log::Warning(Owner().Name() + ": this stage has no cheat", this); }

Ref<advHOZoom> advHOControllerBase::GetOpenedZoom() const {
    for (const Ref<advHOZoom>& zoom : AllZooms) {
        if (zoom && zoom->Owner().IsActiveSelf()) return zoom;
    }
    return nullptr;
}

void advHOControllerBase::SetRootPaused(bool paused) {
    if (const Ref<RootObject> root = CurrentRoot()) root->bPaused = paused;
}

void advHOControllerBase::ShowZoom(Ref<advHOZoom> zoom) {
    if (!zoom) return;
    // Items judge whether they are in sight by the activity of the zoom's object, so it has to
    // change before UpdateHOItems.
    zoom->Owner().SetActive(true);
    SetRootPaused(true);
    UpdateHOItems();
}

void advHOControllerBase::CloseZoom(Ref<advHOZoom> zoom) {
    if (!zoom) return;
    zoom->Owner().SetActive(false);
    SetRootPaused(false);
    UpdateHOItems();
}

// Unlike CloseZoom, this does not refresh the items.
void advHOControllerBase::CloseAllZooms() {
    for (const Ref<advHOZoom>& zoom : AllZooms) {
        if (zoom) zoom->Owner().SetActive(false);
    }
    SetRootPaused(false);
}

Routine advHOControllerBase::LateUpdateHOItems() {
    co_await NextFrame();
    UpdateHOItems();
}

void advHOControllerBase::HandleActionExecuteFinish(Ref<advAction> action) {
    if (!action) return;
    // Only moves can open a zoom; any other action may have unlocked or changed an object, so the
    // items are refreshed.
    if (!action->bMove()) {
        StartRoutine(LateUpdateHOItems());
        return;
    }
    // With a zoom already open, a move opens no second one.
    if (IsOpenedZoom()) return;
    for (const Ref<advHOZoom>& zoom : AllZooms) {
        if (!zoom || !zoom->advActionToOpen) continue;
        const Ref<advAction> opening = zoom->advActionToOpen->Action();
        if (opening && SameAction(opening, action)) {
            ShowZoom(zoom);
            return;
        }
    }
}

void advHOControllerBase::HandleZoomClose(Ref<advHOZoom> zoom) {
    // Close requests before the start or after the finish are ignored.
    if (state == HOState::Started) CloseZoom(zoom);
}

} // namespace Adv
