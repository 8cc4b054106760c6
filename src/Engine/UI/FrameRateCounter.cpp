/*
 * Turns the smoothed frame time into a rounded rate and draws it as an overlay label at Position.
 */
#include "Engine/UI/FrameRateCounter.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/OverlayGui.h"

#include <fmt/format.h>

ENGINE_TYPE(Engine::UI::FrameRateCounter, Engine::Component, Position);

namespace Engine::UI {

float FrameRateCounter::FramesPerSecond() {
    const float delta = Time::SmoothDelta();
    // A delta of zero reads as 0 instead of dividing by it; 0.02 seconds gives 50.
    return delta > 0 ? 1 / delta : 0;
}

std::string FrameRateCounter::Reading() { return fmt::format("{:.0f} FPS", FramesPerSecond()); }

void FrameRateCounter::OnOverlay() { OverlayGui::Label({Position.x, Position.y, 80, 20}, Reading()); }

} // namespace Engine::UI
