#include "_AddressableAssets/Part3/Mothers/TrunkOneScrew.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(QV1::TrunkOneScrew, Engine::Component, LocalVarName);

namespace QV1 {

bool TrunkOneScrew::Used() const { return Profile::LoadLocalVar<bool>(LocalVarName, Location); }

void TrunkOneScrew::SetUsed(bool used) {
    // Copies without a name of their own would share one flag, and one use would hide them all.
    if (LocalVarName.empty()) {
        Log::Error(Owner().Name() + ": TrunkOneScrew has no LocalVarName; its use is not saved", this);
        return;
    }
    Profile::SaveLocalVar(LocalVarName, used, Location);
}

} // namespace QV1
