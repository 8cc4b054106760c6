/*
 * Ties an object's visibility to one cheat. The first frame subscribes to cheat changes and
 * applies the current state; later changes arrive through the event until the object is destroyed.
 */
#include "AdvEngine/VXEngine/Debug/DebugCheatObject.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "Engine/Services/Data/Text.h"

ENGINE_TYPE(VX::DebugCheatObject, Engine::Component, SwitchCheatName, AlwaysOnInEditor);

namespace VX {

void DebugCheatObject::OnFirstFrame() {
    if (SwitchCheatName.empty()) {
        Log::Error("DebugCheatObject " + Owner().Name() + ": SwitchCheatName not selected!", this);
        Owner().SetActive(false);
        // Without a cheat name the object stays hidden and never subscribes.
        return;
    }
    CheatsManager::OnCheat.Add(this, &DebugCheatObject::HandleCheat);
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    Owner().SetActive(ShouldShow(cheats && cheats->GetCheatOn(SwitchCheatName)));
}

void DebugCheatObject::OnDestroy() { CheatsManager::OnCheat.Remove(this, &DebugCheatObject::HandleCheat); }

void DebugCheatObject::HandleCheat(std::string name, bool bOn) {
    // Only the authored name is lowered, so the announced one must already be in lower case to
    // match.
    if (name == Text::ToLower(SwitchCheatName)) Owner().SetActive(ShouldShow(bOn));
}

bool DebugCheatObject::ShouldShow(bool cheatOn) const { return cheatOn || (AlwaysOnInEditor && App::IsEditor()); }

} // namespace VX
