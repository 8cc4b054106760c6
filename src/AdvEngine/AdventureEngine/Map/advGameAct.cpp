/*
 * On a scene's first frame, lifts the profile's saved act to the scene's own; an equal act is left
 * alone, and a higher one is only logged.
 */
#include "AdvEngine/AdventureEngine/Map/advGameAct.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Adv::advGameAct, Engine::Component, BeginAct);

namespace Adv {

int advGameAct::CurrentAct() {
    if (!Profile::IsGlobalVarExist(CurrentActVar, /*bCommon=*/false)) return 0;
    return Profile::LoadGlobalVar<int>(CurrentActVar, /*bCommon=*/false);
}

void advGameAct::SetCurrentAct(int act) {
    // Saved before the broadcast, so a listener that calls CurrentAct reads the new act.
    Profile::SaveGlobalVar(CurrentActVar, act, /*bCommon=*/false);
    OnActChangedBroadcast.Raise(act);
}

void advGameAct::OnFirstFrame() {
    const int act = CurrentAct();
    if (BeginAct < act) {
        Log::Error(Owner().Root()->Name() + ": advActBegin: current act > begin act!", this);
        return;
    }
    if (act < BeginAct) SetCurrentAct(BeginAct);
}

} // namespace Adv
