#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"

ENGINE_TYPE(InputSimulate, Engine::Component, bSimulateCursorMovingSpeed, bSimulateCursorMoving);

namespace {

Engine::RunStatic<bool> running;

} // namespace

bool InputSimulate::IsRunning() { return *running; }

void InputSimulate::InnerDestroy() { StopSimulate(); }

void InputSimulate::StopSimulate() {
    if (!bSimulateStarted) return;
    bSimulateStarted = false;
    *running = false;
}
