/*
 * Shows a stage by instantiating its template, and answers from the template whether the stage is
 * available and what closes it. Two references follow the instance: CurrentStage while it is on
 * screen, and tutorialObject until it is destroyed. Hide clears only the first, so a hidden copy
 * lives on until the next Show or Close. Progress is kept in the profile under the stage's name,
 * not in the object.
 */
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"

ENGINE_TYPE(VX::TutorialStage, Engine::Asset, _stageName, _stagePrefab, _doNotSkip);

namespace VX {
namespace {

// Destroys the whole scene object and not just the component, and clears the caller's reference
// with it.
void DestroyObjectOf(Ref<TutorialObject>& instance) {
    if (instance) Destroy(&instance->Owner());
    instance = nullptr;
}

} // namespace

Ref<SceneObject> TutorialStage::StagePrefab() const { return _stagePrefab ? &_stagePrefab->Owner() : nullptr; }

void TutorialStage::SetStagePrefab(Ref<SceneObject> prefab) {
    if (prefab == StagePrefab()) return;
    _stagePrefab = prefab ? prefab->GetComponent<TutorialObject>() : nullptr;
}

void TutorialStage::Show() {
    if (!_stagePrefab) return;
    // A stage shown again after a hide would otherwise leave its hidden copy behind for good.
    DestroyObjectOf(tutorialObject);
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<TutorialObject> instance = Instantiate(_stagePrefab);
    if (game) instance->Owner().SetParent(&game->Owner(), Keep::WorldPose);
    // Keeping the world pose while parenting can change the local scale to make up for the
    // parent's, so the scale is set afterwards.
    instance->Owner().SetLocalScale({1, 1, 1});
    CurrentStage = instance;
    tutorialObject = instance;
}

void TutorialStage::Hide() {
    if (!CurrentStage) return;
    CurrentStage->Owner().SetActive(false);
    CurrentStage = nullptr;
}

void TutorialStage::Close() {
    DestroyObjectOf(CurrentStage);
    DestroyObjectOf(tutorialObject);
}

bool TutorialStage::IsAvailable() { return !Done() && _stagePrefab && _stagePrefab->CanShow(); }

bool TutorialStage::IsAvailableForAction(const std::string& actionName, TutorialActionStates actionState) {
    // Done is tested first, so a finished stage never reaches the template's check or its log
    // entry.
    return !Done() && _stagePrefab && _stagePrefab->CanShowForAction(actionName, actionState);
}

bool TutorialStage::IsAvailableForItem(const std::string& itemName) const {
    return !Done() && _stagePrefab && _stagePrefab->InventoryItemName == itemName;
}

bool TutorialStage::IsForAction(Ref<Adv::advAction> action) const {
    return _stagePrefab && action && _stagePrefab->UseAction.ActionName == action->ActionName();
}

// A named closer replaces the stage's own action. If the stage waits for "open" and names no
// closer, "open" closes it; if it names "take", only "take" does.
bool TutorialStage::CanCloseByAction(Ref<Adv::advAction> action) const {
    if (!_stagePrefab || !action) return false;
    const std::string& closer = _stagePrefab->UseAction.CloseByAction;
    return closer.empty() ? IsForAction(action) : closer == action->ActionName();
}

// True only for an explicitly named closer; a stage that closes by its own action gives false
// here.
bool TutorialStage::IsClosingByAction() const { return _stagePrefab && !_stagePrefab->UseAction.CloseByAction.empty(); }

bool TutorialStage::IsClosingByLongTap() const { return _stagePrefab && _stagePrefab->CloseByLongTap; }

bool TutorialStage::Done() const { return Profile::LoadGlobalVar<bool>(_stageName + "_done", false); }

void TutorialStage::SetDone(bool done) { Profile::SaveGlobalVar(_stageName + "_done", done, false); }

} // namespace VX
