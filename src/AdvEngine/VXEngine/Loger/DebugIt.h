#pragma once

#include "AdvEngine/VXEngine/Loger/DebugItSettings.h"

#include <memory>
#include <string>
#include <string_view>

namespace VX {

/// Receives every message that passes the filter, for tools that mirror the log.
class IDebugItResendOwner {
public:
    virtual ~IDebugItResendOwner() = default;
    virtual void ResendMe(const std::string& message, const std::string& sender, const std::string& context,
                          EDebugImportance importance) = 0;
};

/// The filtered log: optional traces that reach the engine's log only when their sender is listed, their context is
/// listened to and their importance is high enough. Messages before Init are dropped.
class DebugIt {
public:
    static constexpr std::string_view CONTEXT_SYSTEM = "System";
    static constexpr std::string_view CONTEXT_DEBUG = "Debug";

    static void Init(DebugItSettings settings);
    static void Log(std::string_view message, std::string_view sender, std::string_view context,
                    EDebugImportance importance);
    /// With the default sender: the one set, else "System".
    static void Log(std::string_view message, std::string_view context,
                    EDebugImportance importance = EDebugImportance::Medium);
    /// Receives every accepted message from now on; none stops that.
    static void SetResender(std::shared_ptr<IDebugItResendOwner> resender);
    static void SetDeffaultParams(std::string senders);

    /// The text in the colour of its importance: "<color=#RRGGBB>text</color>".
    static std::string GetMessageFormat(std::string_view message, EDebugImportance importance);
    /// The context in its own colour.
    static std::string GetContextFormat(std::string_view context);
};

} // namespace VX
