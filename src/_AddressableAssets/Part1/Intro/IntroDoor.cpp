/*
 * Chains two tutorials at the door through events. The first frame picks the long touch tutorial
 * when no gamepad is active, or else the door tutorial if help was accepted. Closing the long
 * touch tutorial, or switching to a gamepad while it runs, leads on to the door tutorial. The lock
 * zone's action closes whatever is running and keeps the door tutorial from being started
 * afterwards.
 */
#include "_AddressableAssets/Part1/Intro/IntroDoor.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

ENGINE_TYPE(QV1::IntroDoor, Engine::Component, TutorialLockAction);

namespace QV1 {

// An unset zone, or one without an action, counts as not locked.
bool IntroDoor::IsTutorialLocked() const { return IntroTutorials::IsExecuted(TutorialLockAction); }

void IntroDoor::OnCreate() {
    // Done at creation so that the lock check on the first frame already sees the cleared state.
    // Passing nullptr spares no zone, so the lock zone's action is reset as well.
    if (IntroTutorials::HasHelpAnswer() && IntroTutorials::HelpAnswer() && IntroTutorials::IsOpen(DoorTutorialName))
        IntroTutorials::ResetZoneActions(nullptr);
    vxInputManager::OnGamepadActivated.Add(this, &IntroDoor::OnGamepadActivated);
    advActionsManager::OnActionExecute.Add(this, &IntroDoor::OnActionExecute);
}

void IntroDoor::OnFirstFrame() {
    started_ = true;
    TutorialsManager::OnTutorialClose.Add(this, &IntroDoor::OnTutorialClose);
    LongTouchObject::OnLongTouchStartBroadcast.Add(this, &IntroDoor::OnLongTouchStart);
    const bool locked = IsTutorialLocked();
    // The long touch tutorial does not depend on the help answer; only the door branch below asks
    // for it.
    if (IntroTutorials::IsOpen(LongTouchTutorialName) && !IntroTutorials::IsGamepadActive() && !locked) {
        StartRoutine(DelayedShowTutorial(LongTouchTutorialName, ShowDelay));
    } else if (IntroTutorials::IsOpen(DoorTutorialName) && !locked && IntroTutorials::HasHelpAnswer() &&
               IntroTutorials::HelpAnswer()) {
        StartRoutine(DelayedShowTutorial(DoorTutorialName, ShowDelay));
    }
}

void IntroDoor::OnDestroy() {
    vxInputManager::OnGamepadActivated.Remove(this, &IntroDoor::OnGamepadActivated);
    advActionsManager::OnActionExecute.Remove(this, &IntroDoor::OnActionExecute);
    // These two handlers are added on the first frame, later than the pair above, so they need
    // their own flag. They go before CloseRunning, so closing here cannot reach OnTutorialClose
    // and start a new routine on a dying object.
    if (started_) {
        TutorialsManager::OnTutorialClose.Remove(this, &IntroDoor::OnTutorialClose);
        LongTouchObject::OnLongTouchStartBroadcast.Remove(this, &IntroDoor::OnLongTouchStart);
    }
    IntroTutorials::CloseRunning();
}

void IntroDoor::OnLongTouchStart(Ref<LongTouchObject> /*object*/) {
    if (IntroTutorials::IsRunning(LongTouchTutorialName)) IntroTutorials::EndRunning();
}

void IntroDoor::OnTutorialClose(Ref<Tutorial> tutorial) {
    if (tutorial && tutorial->TutorialName() == LongTouchTutorialName) ShowDoorTutorialUnlessLocked();
}

void IntroDoor::OnGamepadActivated(bool active) {
    if (!active || !IntroTutorials::IsRunning(LongTouchTutorialName)) return;
    if (IntroTutorials::IsEnded(LongTouchTutorialName) || IntroTutorials::IsEnded(DoorTutorialName)) return;
    IntroTutorials::EndRunning();
    ShowDoorTutorialUnlessLocked();
}

void IntroDoor::OnActionExecute(Ref<advAction> action) {
    if (IntroTutorials::IsZoneOf(TutorialLockAction, action)) IntroTutorials::CloseRunning();
}

void IntroDoor::ShowDoorTutorialUnlessLocked() {
    if (!IsTutorialLocked()) StartRoutine(DelayedShowTutorial(DoorTutorialName, ShowDelay));
}

Routine IntroDoor::DelayedShowTutorial(std::string name, float delay) {
    co_await IntroTutorials::ShowAfter(&Owner(), std::move(name), delay, -1);
}

} // namespace QV1
