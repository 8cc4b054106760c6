#include "AdvEngine/VXEngine/Debug/DebugCheatObject.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

#include <cctype>

ENGINE_TYPE(VX::DebugCheatObject, Engine::Component, SwitchCheatName, AlwaysOnInEditor);

namespace VX {
namespace {

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void DebugCheatObject::OnFirstFrame() {
    if (SwitchCheatName.empty()) {
        Log::Error("DebugCheatObject " + Owner().Name() + ": SwitchCheatName not selected!", this);
        Owner().SetActive(false);
        return;
    }
    CheatsManager::OnCheat.Add(this, &DebugCheatObject::HandleCheat);
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    Owner().SetActive(ShouldShow(cheats && cheats->GetCheatOn(SwitchCheatName)));
}

void DebugCheatObject::OnDestroy() { CheatsManager::OnCheat.Remove(this, &DebugCheatObject::HandleCheat); }

void DebugCheatObject::HandleCheat(std::string name, bool bOn) {
    if (name == Lowered(SwitchCheatName)) Owner().SetActive(ShouldShow(bOn));
}

bool DebugCheatObject::ShouldShow(bool cheatOn) const { return cheatOn || (AlwaysOnInEditor && App::IsEditor()); }

} // namespace VX
