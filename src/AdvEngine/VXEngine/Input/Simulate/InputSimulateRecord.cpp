#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"

ENGINE_TYPE(InputSimulateRecord, Engine::Component);

void InputSimulateRecord::UpdateInput(bool /*drawGuiOnRecord*/) {}

void InputSimulateRecord::GuiDraw() {}

void InputSimulateRecord::OnDestroy() {}

void InputSimulateRecord::OnFrame() {}
