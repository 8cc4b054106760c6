#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"

ENGINE_TYPE(VX::TimeCounter, Engine::Component, SceneName);

namespace VX {

void TimeCounter::OnFrame() { _timeCounter += Time::Delta(); }

} // namespace VX
