/*
 * Marks the shared report client as configured on the component's first frame, and leaves one that
 * is already configured alone.
 */
#include "AdvEngine/Platforms/UserReporting/UserReportingConfigureOnly.h"

#include "AdvEngine/Platforms/UserReporting/UserReportingScript.h"

ENGINE_TYPE(VX::UserReportingConfigureOnly, Engine::Component);

namespace VX {

void UserReportingConfigureOnly::OnFirstFrame() {
    if (!UserReportingClient::Get().configured) UserReportingClient::Configure();
}

} // namespace VX
