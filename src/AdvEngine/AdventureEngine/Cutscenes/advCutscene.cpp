#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"

ENGINE_TYPE(Adv::advCutscene, Engine::Component, InterfaceSceneName, FixedDuration, Duration, UsedInReplay);

namespace Adv {

void advCutscene::OnFirstFrame() {
    *currentCutScene = this;
    OnCutsceneStart.Raise(this);
    OnCutsceneStartBroadcast.Raise(this);
    if (FixedDuration) StartRoutine(EndAfterDuration());
}

Routine advCutscene::EndAfterDuration() {
    co_await Seconds(Duration);
    CutsceneEnd(false);
}

void advCutscene::OnDestroy() { *currentCutScene = nullptr; }

void advCutscene::CutsceneEnd(bool isSkip) {
    if (_cursceneEnded || CutsceneEnded) return;
    OnCutsceneEnd.Raise(this, isSkip);
    _isSkip = isSkip;
    CallCutsceneEndBroadcast(isSkip);
    _cursceneEnded = true;
    CutsceneEnded = true;
}

void advCutscene::CallCutsceneEndBroadcast(bool isSkip) { OnCutsceneEndBroadcast.Raise(this, isSkip); }

void advCutscene::Skip() {
    if (_cursceneEnded || CutsceneEnded) return;
    OnCutsceneSkip.Raise(this);
    OnCutsceneSkipBroadcast.Raise(this);
    CutsceneEnd(true);
}

} // namespace Adv
