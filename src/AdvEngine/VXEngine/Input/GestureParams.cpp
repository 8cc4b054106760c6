/*
 * Scales the swipe distance to the real screen: by width / 1280 in landscape, so 50 becomes 75 at
 * 1920 wide, otherwise by height / 720.
 */
#include "AdvEngine/VXEngine/Input/GestureParams.h"

#include "Engine/Graphics/Screen.h"

ENGINE_TYPE(VX::GestureParams, Engine::Component, SwipeTimeTreshold, SwipeDistanceTreshold);

namespace VX {

float GestureParams::GetSwipeDistance() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (width > height) return SwipeDistanceTreshold / (1280.0f / width);
    return SwipeDistanceTreshold / (720.0f / height);
}

} // namespace VX
