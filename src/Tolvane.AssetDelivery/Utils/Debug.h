/*
 * Builds a message with fmt, which checks the format string against the argument types, and passes
 * the result to Log.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace Tolvane::AssetDelivery::Debug {

void Log(std::string_view line);

template <class... Args> void LogFormat(fmt::format_string<Args...> format, Args&&... arguments) {
    Log(fmt::format(format, std::forward<Args>(arguments)...));
}

} // namespace Tolvane::AssetDelivery::Debug
