/*
 * Declares the filter components' fields and keeps the brightness that filters share.
 */
#include "Engine/Graphics/CameraFilters.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"

ENGINE_TYPE(Engine::BrightnessFilter, Engine::Component, Value, FollowShared);
ENGINE_TYPE(Engine::ColorAdjustFilter, Engine::Component, Offset);
ENGINE_TYPE(Engine::BlurFilter, Engine::Component, Size, Spread);

namespace Engine {
namespace {

// Starts at 1, which leaves a product unchanged until SetShared is called.
RunStatic<float> sharedBrightness(1.0f);

} // namespace

float BrightnessFilter::Shared() { return *sharedBrightness; }

void BrightnessFilter::SetShared(float value) { *sharedBrightness = value; }

} // namespace Engine
