/*
 * Hands out the one shared list of slider handlers by reference, so a caller's changes reach every
 * other caller.
 */
#include "AdvEngine/VXEngine/Interface/UISliderHandler.h"

ENGINE_TYPE(VX::UISliderHandler, Engine::Component, incButtonChild, AlwaysClickAllow, mSliders, mScrollbars);

namespace VX {
namespace {
RunStatic<std::vector<Ref<UISliderHandler>>> sliders;
} // namespace

std::vector<Ref<UISliderHandler>>& UISliderHandler::GetSliderList() { return *sliders; }

} // namespace VX
