/*
 * Works out the touch radius and drag offset in pixels from the screen size, the display density
 * and whether a gamepad is in use, and hands out one shared module for the run.
 */
#include "AdvEngine/VXEngine/Input/GestureModules.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Graphics/Screen.h"

#include <algorithm>
#include <cmath>

namespace VX {

float GestureBaseModule::ScreenScale() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    return width > height ? width / 1280.0f : height / 720.0f;
}

float GestureAndroidModule::Dpi() { return Screen::Dpi(); }

float GestureAndroidModule::GetDragOffsetInScreen() { return Dpi() * 0.23f; }

float GestureAndroidModule::GetTouchRadius() { return ScreenScale() * GetDPIRation() * 36; }

float GestureAndroidModule::GetDPIRation() {
    // -1 marks a ratio not yet computed. The result is kept, so a later change of resolution does
    // not alter it.
    if (fDPIRation != -1) return fDPIRation;
    const float dpi = Dpi();
    if (dpi <= 0) return fDPIRation = 1;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float diagonal = std::sqrt(width * width + height * height) / dpi;
    // For 1600 by 1200 pixels at 250 dpi the diagonal is 2000 / 250 = 8 inches, t is 4 / 6 and the
    // ratio about 0.67. GetTouchRadius then gives 1.25 * 0.67 * 36, about 30 pixels.
    const float t = diagonal < 4 ? 0 : (std::min(diagonal, 10.0f) - 4) / 6;
    return fDPIRation = 1 - 0.5f * std::min(t, 1.0f);
}

float GesturePCModule::GetTouchRadius() { return (vxApplication::IsGamepadEnabled() ? 25 : 5) * ScreenScale(); }

float GestureSwitchModule::GetTouchRadius() { return vxApplication::IsGamepadEnabled() ? 5 : 18 * ScreenScale(); }

GestureBaseModule& GestureModuleFactory::Create() {
    // The desktop module: this game runs on desktops.
    static GesturePCModule module;
    return module;
}

} // namespace VX
