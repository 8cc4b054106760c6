#pragma once

#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace AnalyticsSenderSystem::Requests {

using ReplyCallback = Engine::Callback<std::string, std::string>;

/// The sign-in reply. Members missing from the reply keep these defaults.
struct AnalyticsAuthData {
    int32_t Id = 0;
    std::optional<std::string> AuthKey;
    std::optional<std::string> Status;

    /// A reply beginning "ERROR_" is that error. An empty or unreadable reply is no sign-in: none.
    static std::optional<AnalyticsAuthData> Read(const std::string& reply);
};

/// "REQUEST_AUTH": signs in with the device's unique identifier.
class RequestAuth : public RequestsSystem::NetworkRequestBase {
public:
    /// None for an empty or unreadable reply.
    using AuthCallback = Engine::Callback<std::string, std::optional<AnalyticsAuthData>>;

    RequestAuth(const std::string& uniqueId, AuthCallback callbeck);
};

/// "REQUEST_SET_BASE": platform, language and analytics user id, once per installation.
class RequestSetBase : public RequestsSystem::NetworkRequestBase {
public:
    RequestSetBase(const std::string& platform, const std::string& lang, const std::string& serviceId,
                   ReplyCallback callbeck);
};

/// "REQUEST_SET_ADVID": the advertising identifier, once per installation.
class RequestSetAdvId : public RequestsSystem::NetworkRequestBase {
public:
    RequestSetAdvId(const std::string& advId, ReplyCallback callbeck);
};

/// "REQUEST_SET_PNTOKEN": every push-message token.
class RequestSetPnToken : public RequestsSystem::NetworkRequestBase {
public:
    RequestSetPnToken(const std::string& token, ReplyCallback callbeck);
};

/// "SET_PN_CREATE": a push message was made, of this type.
class RequestPnCreate : public RequestsSystem::NetworkRequestBase {
public:
    RequestPnCreate(const std::string& stateId, ReplyCallback callbeck);
};

/// "SET_PN_CLICK": the player tapped a push message.
class RequestPnClick : public RequestsSystem::NetworkRequestBase {
public:
    explicit RequestPnClick(ReplyCallback callbeck);
};

/// The once-only marker of an action: the integer preference "asm_" + action name, 1 once the server accepted it.
std::string MarkerOf(const std::string& actionName);

} // namespace AnalyticsSenderSystem::Requests
