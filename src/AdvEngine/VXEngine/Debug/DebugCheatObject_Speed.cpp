/*
 * Draws two buttons and a label for the time scale. Each press computes the next value from the
 * scale now in force, so no copy of it is kept here.
 */
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_Speed.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "Engine/UI/OverlayGui.h"

#include <cmath>

ENGINE_TYPE(VX::DebugCheatObject_Speed, VX::DebugCheatObject);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;

constexpr float kCoarseStep = 0.1f;
constexpr float kFineStep = 0.01f;

/// To two decimals, halves to the even hundredth.
float Rounded(float scale) { return static_cast<float>(std::nearbyint(static_cast<double>(scale) * 100) / 100); }

// A scale of exactly 0.1 takes the fine step both ways, to 0.09 or 0.11; 0.2 takes the coarse one,
// down to 0.1. Rounding the results keeps float drift from upsetting this comparison.
float StepAt(float scale) { return scale <= kCoarseStep ? kFineStep : kCoarseStep; }

} // namespace

DebugCheatObject_Speed::DebugCheatObject_Speed() { SwitchCheatName = CheatsManager::SpeedCheat; }

float DebugCheatObject_Speed::Slower(float scale) { return Rounded(std::max(scale - StepAt(scale), 0.0f)); }

// The limit applies before rounding: 99.95 plus 0.1 is cut to 100.
float DebugCheatObject_Speed::Faster(float scale) { return Rounded(std::min(scale + StepAt(scale), MaxScale)); }

void DebugCheatObject_Speed::SetScale(float scale) { vxApplication::SetTimeScaleManual(scale); }

void DebugCheatObject_Speed::OnOverlay() {
    if (Gui::Button({0, 60, 20, 20}, "<")) SetScale(Slower(Time::Scale()));
    Gui::Label({30, 60, 200, 20}, fmt::format("speed = {}", Time::Scale()));
    if (Gui::Button({120, 60, 20, 20}, ">")) SetScale(Faster(Time::Scale()));
}

} // namespace VX
