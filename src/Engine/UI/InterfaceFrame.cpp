// The interface's part of every frame.

#include "Engine/Core/App.h"
#include "Engine/Core/Systems.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine::UI {

namespace {

void ProcessInput() {
    Canvas::UpdateAll(App::Options().size.value_or(Vec2i(1280, 720)));
    EventSystem::ProcessCurrent();
}

} // namespace

// After the input module has read this frame's events.
ENGINE_SYSTEM(SystemStep::Input, 350, &ProcessInput);

} // namespace Engine::UI
