/*
 * Each overlay pass lets the input recorder check its key, draws its panel when no recording runs,
 * and lists level names below. Visibility comes from the base class through the cheat name set in
 * the constructor.
 */
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_MainInfo.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugCheatObject_MainInfo, VX::DebugCheatObject);

namespace VX {

DebugCheatObject_MainInfo::DebugCheatObject_MainInfo() { SwitchCheatName = CheatsManager::DebugCheat; }

std::vector<std::string> DebugCheatObject_MainInfo::LevelNames() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return {};
    const Ref<RootObject> current = game->GetCurrentLevel();
    // The first entry is kept for the current level even when there is none, as an empty name.
    // With B current and levels A, B and C, the result is B, A, C.
    std::vector<std::string> names{current ? current->Owner().Name() : std::string()};
    for (const Ref<RootObject>& level : game->GameLevels()) {
        // The current level is already first, so it is skipped here.
        if (level && level != current) names.push_back(level->Owner().Name());
    }
    return names;
}

// While a recording runs the key's check draws the recorder's panel itself.
void DebugCheatObject_MainInfo::OnOverlay() {
    InputSimulateRecord::UpdateInput(true);
    if (!InputSimulateRecord::CurrentRecord()) InputSimulateRecord::GuiDraw();
    float y = 20;
    for (const std::string& name : LevelNames()) {
        UI::OverlayGui::Label({0, y, 500, 20}, name);
        y += 15;
    }
}

} // namespace VX
