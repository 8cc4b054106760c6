/*
 * Runs one recording as a coroutine that advances by writing RecordStage, while callbacks from the
 * action manager and the recorder move the stage on from outside. Record subscribes to the finish
 * event, takes over time scale, mouse and action lock, then waits on the stage frame by frame.
 * EndRecording gives those back, and is reached both from the end of Record and from OnDisable.
 * The static DragUseItem pair works without an instance and only prepares the pointer and the
 * drag.
 */
#include "AdvEngine/AdventureEngine/Map/advRecordActionsVideo.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Video/RecordingTool.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Adv::advRecordActionsVideo, Engine::Component, bInRecord);

namespace Adv {
namespace {

constexpr float MostSecondsForEffects = 10;
constexpr Vec2 NoColliderPoint{640, 480};

void SetMouseActive(bool active) {
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->SetIsMouseActive(active);
}

} // namespace

Routine advRecordActionsVideo::RecordActionVideo(Ref<advAction> action) {
    Action = action;
    return StartRoutine(Record(action));
}

Routine advRecordActionsVideo::Record(Ref<advAction> action) {
    advActionsManager::OnActionExecuteFinish.Add(this, &advRecordActionsVideo::AdvActionsManager_OnActionExecuteFinish);
    // Time runs at scale 1 during the recording, so the waits below pass at normal speed; the
    // previous scale is kept for EndRecording.
    savedTimeScale_ = Time::Scale();
    Time::SetScale(1);
    bInRecord = true;
    SetMouseActive(false);
    if (action->UseItem()) DragUseItem(action);
    Log::Info("RecordActionVideo START: " + action->ActionName());
    RecordStage = Started;
    const Ref<RecordingTool> recorder = RecordingTool::Instance();
    if (recorder) recorder->StartRecording(action->ActionName(), action->SceneName());
    co_await Seconds(1);

    // Set before OnExecuted because the finish handler only advances from this stage. A finish
    // raised inside the call would otherwise be ignored, and the loop would wait for the full
    // limit.
    RecordStage = ActionExecuted;
    action->OnExecuted();
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    if (manager) manager->SetLockActionsExecute(true);
    // Remembers whether the lock was taken here, so that EndRecording releases only what this
    // recording locked.
    lockedActions_ = manager != nullptr;
    // An action that finishes after 3 seconds ends the wait there; one that never reports a finish
    // ends it after 10.
    const double deadline = Time::Now() + MostSecondsForEffects;
    while (RecordStage == ActionExecuted && Time::Now() < deadline) co_await NextFrame();
    co_await Seconds(1);

    // Set before StopRecording, so that a conversion reported during that call is not overwritten.
    // With no recorder nothing will report back, so the stage goes straight to Converted.
    RecordStage = Stopping;
    if (recorder)
        recorder->StopRecording(RecordingTool::OnVideoConverted(this, &advRecordActionsVideo::OnVideoConverted));
    else
        RecordStage = Converted;
    while (RecordStage != Converted) co_await NextFrame();

    Log::Info("RecordActionVideo END: " + action->ActionName());
    EndRecording();
}

void advRecordActionsVideo::EndRecording() {
    // Makes a second call harmless: disabling the component after a finished recording must not
    // touch the mouse or the time scale again.
    if (!bInRecord) return;
    if (lockedActions_)
        if (const Ref<advActionsManager> manager = advActionsManager::GetInstance())
            manager->SetLockActionsExecute(false);
    lockedActions_ = false;
    SetMouseActive(true);
    bInRecord = false;
    Time::SetScale(savedTimeScale_);
}

// A recording cut short by its scene going must not leave actions locked or the mouse off.
void advRecordActionsVideo::OnDisable() {
    advActionsManager::OnActionExecuteFinish.Remove(this,
                                                    &advRecordActionsVideo::AdvActionsManager_OnActionExecuteFinish);
    EndRecording();
}

void advRecordActionsVideo::OnVideoConverted() { RecordStage = Converted; }

void advRecordActionsVideo::AdvActionsManager_OnActionExecuteFinish(Ref<advAction> /*action*/) {
    // One finish is enough, so it unsubscribes itself. The stage test keeps a finish that comes
    // after the time limit from moving Stopping back to ActionFinished.
    advActionsManager::OnActionExecuteFinish.Remove(this,
                                                    &advRecordActionsVideo::AdvActionsManager_OnActionExecuteFinish);
    if (bInRecord && RecordStage == ActionExecuted) RecordStage = ActionFinished;
}

void advRecordActionsVideo::DragUseItem(Ref<advAction> action) {
    const Ref<advActionMB> zone = advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/false);
    if (!zone) {
        Log::Error("Cann't find ActionMB for action: " + action->ActionName());
        return;
    }
    DragUseItem(zone, NoColliderPoint);
}

void advRecordActionsVideo::DragUseItem(Ref<advActionMB> zone, Vec2 fingerPosition) {
    const Ref<advAction> action = zone->Action();
    if (!action || !action->UseItem()) return;
    const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual();
    const Ref<advInventoryItemVisual> view = strip ? strip->GetVisualItem(action->UseItem()) : nullptr;
    if (!view) return;
    const Ref<DragableObject> drag = view->GetDrag();
    const Ref<GestureManager> gestures = GestureManager::Instance();
    if (!drag || !gestures) return;
    drag->CursorCentering = true;
    const Ref<Collider2D> collider = zone->GetComponent<Collider2D>();
    // The pointer goes to the centre of the zone's collider, or to (640, 480) when the zone has
    // none; the finger position is passed on to the gesture separately.
    const Vec2 pointer = collider ? Vec2(collider->WorldBounds().Center()) : NoColliderPoint;
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->SetMousePosition(Vec3(pointer, 0));
    gestures->DragStart(drag, 0, fingerPosition, fingerPosition, /*clickClick=*/false, /*manual=*/true);
}

} // namespace Adv
