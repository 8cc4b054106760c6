/*
 * Both public methods go through Apply to IntroTutorials::SetSwitch with an inverted flag: false,
 * the action not executed, turns help on.
 */
#include "_AddressableAssets/Part1/Intro/TuturialSwitch.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

ENGINE_TYPE(QV1::TuturialSwitch, Engine::Component, TutorialSwitchAction, TutorialOn, TutorialOff);

namespace QV1 {

// A switch left unset in the scene is logged at start.
void TuturialSwitch::OnFirstFrame() {
    if (!TutorialSwitchAction) Log::Error("TutorialSwitchAction not selected!");
}

void TuturialSwitch::TutorialOn() { Apply(false); }

void TuturialSwitch::TutorialOff() { Apply(true); }

void TuturialSwitch::Apply(bool executed) { IntroTutorials::SetSwitch(TutorialSwitchAction, executed); }

} // namespace QV1
