/*
 * Links the clock's glass, hands and final action through events. Any executed action re-reads
 * whether the glass is open and frees or locks the hands; the end of any turn checks whether both
 * stand at their targets, and if so runs the final action. Subscriptions follow enabling and
 * disabling, so the closed close-up answers no hint.
 */
#include "_AddressableAssets/Part2/Sisters/Sisters_ClockTopZoom.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

ENGINE_TYPE(QV1::Sisters_ClockTopZoom, Engine::Component, HourArrow, MinuteArrow, OpenClockAction, FinalAction,
            SetTimeHint, FinalActionExecuteStarted);

namespace QV1 {

using Minigames::mgRotationItem;

void Sisters_ClockTopZoom::OnEnable() {
    advActionsManager::OnActionExecute.Add(this, &Sisters_ClockTopZoom::HandleAction);
    if (HourArrow) HourArrow->OnRotateEnd.Add(this, &Sisters_ClockTopZoom::HandleRotateEnd);
    if (MinuteArrow) MinuteArrow->OnRotateEnd.Add(this, &Sisters_ClockTopZoom::HandleRotateEnd);
    advHintController::OnHintRequest.Add(this, &Sisters_ClockTopZoom::HandleHintRequest);
}

void Sisters_ClockTopZoom::OnDisable() {
    advActionsManager::OnActionExecute.Remove(this, &Sisters_ClockTopZoom::HandleAction);
    if (HourArrow) HourArrow->OnRotateEnd.Remove(this, &Sisters_ClockTopZoom::HandleRotateEnd);
    if (MinuteArrow) MinuteArrow->OnRotateEnd.Remove(this, &Sisters_ClockTopZoom::HandleRotateEnd);
    advHintController::OnHintRequest.Remove(this, &Sisters_ClockTopZoom::HandleHintRequest);
}

void Sisters_ClockTopZoom::OnFirstFrame() {
    // Brings the hands in line with a glass that was opened earlier, for which no new event will
    // come.
    EnableHands();
    // Hands that already stand right at the start end no turn, so they are checked here as well.
    CheckCompleted();
    const Ref<VX::advAutoPlay> autoPlay = VX::advAutoPlay::Instance();
    // Comes after CheckCompleted, whose flag keeps automatic play from executing the same action
    // twice in this frame.
    if (autoPlay && autoPlay->GetIsEnabled() && FinalAction && !FinalActionExecuteStarted) FinalAction->Execute();
}

void Sisters_ClockTopZoom::EnableHands() {
    const bool open = OpenClockAction && OpenClockAction->Action() && OpenClockAction->Action()->IsExecuted();
    if (HourArrow) HourArrow->SetIsActive(open);
    if (MinuteArrow) MinuteArrow->SetIsActive(open);
}

void Sisters_ClockTopZoom::CheckCompleted() {
    // Both hands are required: with the hour hand right and the minute hand still off, nothing
    // runs until a later turn completes the pair.
    if (!HourArrow || !MinuteArrow || !HourArrow->IsCompleted() || !MinuteArrow->IsCompleted()) return;
    if (FinalAction) FinalAction->Execute();
    FinalActionExecuteStarted = true;
}

// The action is not compared with OpenClockAction, because setting the hands' state again from the
// same test changes nothing.
void Sisters_ClockTopZoom::HandleAction(Ref<advAction>) { EnableHands(); }

void Sisters_ClockTopZoom::HandleRotateEnd(Ref<mgRotationItem>) { CheckCompleted(); }

bool Sisters_ClockTopZoom::HandleHintRequest() {
    // False leaves the request unanswered by this clock once the final action cannot run.
    if (!FinalAction || !FinalAction->CanExecute()) return false;
    advHintController::HintAnswer(SetTimeHint, nullptr, false);
    return true;
}

} // namespace QV1
