// The interface's part of every frame.

#include "Engine/Core/Systems.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine::UI {

namespace {

void ProcessInput() {
    Canvas::UpdateAll(Screen::Size());
    EventSystem::ProcessCurrent();
}

/// Cameras may have moved since the input step; the canvases follow them before they are drawn.
void FitCanvases() { Canvas::UpdateAll(Screen::Size()); }

} // namespace

ENGINE_SYSTEM(SystemStep::Draw, 50, &FitCanvases);
// After the input module has read this frame's events.
ENGINE_SYSTEM(SystemStep::Input, 350, &ProcessInput);

} // namespace Engine::UI
