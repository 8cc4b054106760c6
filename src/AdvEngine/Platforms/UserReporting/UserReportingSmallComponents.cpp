/*
 * Holds two independent components. One is a timed bar that starts empty on enabling and gains
 * elapsed time over kFillSeconds each frame; the other configures the shared report client on its
 * first frame if that has not happened yet.
 */
#include "AdvEngine/Platforms/UserReporting/UserReportingSmallComponents.h"

#include "AdvEngine/Platforms/UserReporting/UserReportingScript.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::SimpleProgressBar, Engine::Component, ProgressImage);
ENGINE_TYPE(VX::UserReportingConfigureOnly, Engine::Component);

namespace VX {
namespace {

using namespace Engine::UI;

constexpr float kFillSeconds = 2;

} // namespace

void SimpleProgressBar::OnEnable() {
    if (ProgressImage) ProgressImage->SetFillAmount(0);
}

void SimpleProgressBar::OnFrame() {
    if (!ProgressImage || ProgressImage->FillAmount() >= 1) return;
    // The cap keeps a long frame from overfilling: 0.9 plus a half-second frame would be 1.15 and
    // becomes 1, after which the frames change nothing.
    ProgressImage->SetFillAmount(std::min(1.0f, ProgressImage->FillAmount() + Time::Delta() / kFillSeconds));
}

void UserReportingConfigureOnly::OnFirstFrame() {
    if (!UserReportingClient::Get().configured) UserReportingClient::Configure();
}

} // namespace VX
