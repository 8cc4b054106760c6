#include "_AddressableAssets/Part1/Intro/TuturialSwitch.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"

ENGINE_TYPE(QV1::TuturialSwitch, Engine::Component, TutorialSwitchAction, TutorialOn, TutorialOff);

namespace QV1 {

void TuturialSwitch::OnFirstFrame() {
    if (!TutorialSwitchAction) Log::Error("TutorialSwitchAction not selected!");
}

void TuturialSwitch::TutorialOn() { Apply(false); }

void TuturialSwitch::TutorialOff() { Apply(true); }

void TuturialSwitch::Apply(bool executed) {
    if (!TutorialSwitchAction) return;
    TutorialSwitchAction->SetExecuted(executed);
    TutorialSwitchAction->OnExecuted();
}

} // namespace QV1
