/*
 * Empties the image when the component is enabled, then adds elapsed time divided by kFillSeconds
 * until it is full: half a second adds 0.25, whatever the sending has reached.
 */
#include "AdvEngine/Platforms/UserReporting/SimpleProgressBar.h"

#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::SimpleProgressBar, Engine::Component, ProgressImage);

namespace VX {
namespace {

constexpr float kFillSeconds = 2;

} // namespace

void SimpleProgressBar::OnEnable() {
    if (ProgressImage) ProgressImage->SetFillAmount(0);
}

void SimpleProgressBar::OnFrame() {
    if (!ProgressImage || ProgressImage->FillAmount() >= 1) return;
    ProgressImage->SetFillAmount(std::min(1.0f, ProgressImage->FillAmount() + Time::Delta() / kFillSeconds));
}

} // namespace VX
