// The interface's part of every frame.

#include "Engine/Core/App.h"
#include "Engine/Core/Systems.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine::UI {

namespace {

Vec2i ScreenPixels() { return App::Options().size.value_or(Vec2i(1280, 720)); }

void ProcessInput() {
    Canvas::UpdateAll(ScreenPixels());
    EventSystem::ProcessCurrent();
}

} // namespace

ENGINE_SYSTEM(SystemStep::Input, 200, &ProcessInput);

} // namespace Engine::UI
