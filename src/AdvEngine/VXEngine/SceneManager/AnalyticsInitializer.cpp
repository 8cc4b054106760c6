#include "AdvEngine/VXEngine/SceneManager/AnalyticsInitializer.h"

namespace VX {

AnalyticsInitializer::AnalyticsInitializer() {
    // TODO(platforms): AnalyticInPoint::Init() once its header is on main.
}

} // namespace VX
