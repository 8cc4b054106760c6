/*
 * Writes the current local hour and minute into the text on each fixed step, using localtime_r,
 * which fills the caller's own buffer instead of a shared one.
 */
#include "_AddressableAssets/Common/Scripts/SysTime.h"

#include "Engine/UI/Text.h"

#include <ctime>

ENGINE_TYPE(RH2::SysTime, Engine::Component, MyText);

namespace RH2 {

// Pads both numbers with zeros to two digits: 9 and 5 give "09:05".
std::string SysTime::FormatTime(int hours, int minutes) { return fmt::format("{:02}:{:02}", hours, minutes); }

void SysTime::OnFixedStep() {
    if (!MyText) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Time::UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    MyText->SetText(FormatTime(local.tm_hour, local.tm_min));
}

} // namespace RH2
