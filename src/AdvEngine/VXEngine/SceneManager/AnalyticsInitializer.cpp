#include "AdvEngine/VXEngine/SceneManager/AnalyticsInitializer.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

namespace VX {

AnalyticsInitializer::AnalyticsInitializer() { AnalyticInPoint::Init(); }

} // namespace VX
