/*
 * Lets the player choose between two hidden-object search modes, kept as the executed flag of one
 * adventure action: executed means drag-to-use, not executed means classic. HOModeSelector finds
 * the action on creation, moves the slider to the matching end on the first frame and writes the
 * slider back when it is destroyed, so the action is untouched while the panel is open.
 * qvAHOActivateByDefault sets the same flag once, guarded by a stored variable.
 */
#include "_AddressableAssets/Common/_Interface/HOModeSelectors.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Slider.h"

ENGINE_TYPE(RH1::HOModeSelector, Engine::Component, HOModeSelectActionName, HOModeSelectActionSceneName, slider,
            SwapValue);
ENGINE_TYPE(QV1::qvAHOActivateByDefault, Engine::Component, HOModeSelectActionName, HOModeSelectActionSceneName);

namespace {

Engine::Ref<Adv::advAction> FindModeAction(const std::string& scene, const std::string& name) {
    const Engine::Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    return actions ? actions->GetAction(scene, name) : Engine::Ref<Adv::advAction>();
}

// The slider's ends: the drag-to-use search at the left, the classic one at the right.
constexpr float kDragToUse = 0;
constexpr float kClassic = 1;

} // namespace

namespace RH1 {

void HOModeSelector::OnCreate() {
    HOModeAction = FindModeAction(HOModeSelectActionSceneName, HOModeSelectActionName);
    if (!HOModeAction) {
        Log::Error(Owner().Name() + ":: HOModeSelector: Can't find HOModeAction!");
        return;
    }
    if (!slider) return;
    slider->MinValue = kDragToUse;
    slider->MaxValue = kClassic;
    // Whole steps hold the value at exactly 0 or 1, which the equality test in OnDestroy relies
    // on.
    slider->WholeNumbers = true;
}

void HOModeSelector::OnFirstFrame() {
    if (HOModeAction && slider) slider->SetValue(HOModeAction->IsExecuted() ? kDragToUse : kClassic);
}

void HOModeSelector::SwapValue() {
    if (slider) slider->SetValue(slider->Value() > 0.5f ? kDragToUse : kClassic);
}

void HOModeSelector::OnDestroy() {
    if (!HOModeAction) {
        Log::Error("hoModeSelectAction == null");
        return;
    }
    if (!slider) return;
    // The flag changes before the manager is told and the profile is saved, so both work from the
    // new choice.
    HOModeAction->SetExecuted(slider->Value() == kDragToUse);
    if (const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance())
        actions->ActionExecuted(HOModeAction);
    VX::Profile::Save();
}

} // namespace RH1

namespace QV1 {

void qvAHOActivateByDefault::OnFirstFrame() {
    if (VX::Profile::IsGlobalVarExist(FirstLaunchVar, false)) return;
    if (const Ref<Adv::advAction> mode = FindModeAction(HOModeSelectActionSceneName, HOModeSelectActionName)) {
        mode->SetExecuted(true);
    } else {
        Log::Error("hoModeSelectAction == null");
    }
    // Stored even if the action was not found, so the default is tried once and a later choice is
    // not overwritten.
    VX::Profile::SaveGlobalVar(FirstLaunchVar, false, false);
    VX::Profile::Save();
}

} // namespace QV1
