/*
 * Stores the option in a common profile variable, mirrors it in a member and tells listeners when
 * SetOn runs.
 */
#include "AdvEngine/Platforms/Android/Mobile/qvCheckboxBackZoneDisabler.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::qvCheckboxBackZoneDisabler, VX::ButtonHandler);

namespace VX {

bool qvCheckboxBackZoneDisabler::ReadStartVarState() {
    // The existence test comes first, so an unset variable is never loaded.
    return Profile::IsGlobalVarExist(BACKZONEDISABLER_VAR, /*bCommon=*/true) &&
           Profile::LoadGlobalVar<bool>(BACKZONEDISABLER_VAR, /*bCommon=*/true);
}

void qvCheckboxBackZoneDisabler::OnCreate() {
    ButtonHandler::OnCreate();
    mCheckBoxState = ReadStartVarState();
    SetTogglesState(mCheckBoxState);
}

void qvCheckboxBackZoneDisabler::SetOn(bool on) {
    mCheckBoxState = on;
    // Saved before the event, so a listener that calls ReadStartVarState already gets the new
    // value.
    Profile::SaveGlobalVar(BACKZONEDISABLER_VAR, on, /*bCommon=*/true);
    onStateChange.Raise(on);
}

} // namespace VX
