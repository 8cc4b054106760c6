/*
 * Builds the form of each analytics request and turns raw replies into results. Each constructor
 * gives its action name to the base, which writes it as the first field, then adds its own fields
 * and a reply callback. The two once-only requests wrap that callback, so that an accepted reply
 * sets a preference marker before the caller hears of it. The sign-in request parses its reply
 * first and passes on the result.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsRequests.h"

#include "Engine/Core/Json.h"
#include "Engine/Services/Files/Preferences.h"

#include <limits>

namespace AnalyticsSenderSystem::Requests {
namespace {

using Engine::Json;

std::optional<std::string> TextMember(const Json& reply, std::string_view name) {
    const Json* member = reply.Find(name);
    if (!member || !member->IsString()) return std::nullopt;
    return member->AsString();
}

// Gives 0 when "Id" is missing, not an integer or outside int32_t. 2147483648, one above the
// largest value, gives 0 instead of wrapping to a negative id in the cast.
int32_t IdMember(const Json& reply) {
    const Json* member = reply.Find("Id");
    if (!member || !member->IsInteger()) return 0;
    const int64_t id = member->AsInt64();
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(id);
}

/// Marks a once-only action as done when the server took it, then tells the caller.
void OnOnceOnlyReply(ReplyCallback callbeck, const std::string& actionName, const std::string& reply) {
    if (!reply.starts_with("ERROR")) Engine::Preferences::SetInt(MarkerOf(actionName), 1);
    callbeck(actionName, reply);
}

ReplyCallback OnceOnly(ReplyCallback callbeck) {
    return [callbeck](std::string actionName, std::string reply) { OnOnceOnlyReply(callbeck, actionName, reply); };
}

} // namespace

std::optional<AnalyticsAuthData> AnalyticsAuthData::Read(const std::string& reply) {
    // This test comes before parsing, because a bare error text is not JSON and would come back as
    // none. The whole text goes into Status, where OnAuthCallbeck looks for the "ERROR_" prefix.
    if (reply.starts_with("ERROR_")) return AnalyticsAuthData{-1, "EMPTY", reply};
    try {
        const Json json = Json::Parse(reply);
        // Text such as "[1]" or "5" is valid JSON and does not throw, but it has no members to
        // look up.
        if (!json.IsObject()) return std::nullopt;
        return AnalyticsAuthData{IdMember(json), TextMember(json, "AuthKey"), TextMember(json, "Status")};
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

RequestAuth::RequestAuth(const std::string& uniqueId, AuthCallback callbeck) : NetworkRequestBase("REQUEST_AUTH") {
    AddField("UNIQ_ID", uniqueId);
    // Without a caller's callback no wrapper is attached, so the reply is not even parsed.
    if (!callbeck) return;
    AddCallbeck([callbeck](std::string actionName, std::string reply) {
        callbeck(actionName, AnalyticsAuthData::Read(reply));
    });
}

RequestSetBase::RequestSetBase(const std::string& platform, const std::string& lang, const std::string& serviceId,
                               ReplyCallback callbeck)
    : NetworkRequestBase("REQUEST_SET_BASE") {
    AddField("PLATFORM", platform);
    AddField("LANG", lang);
    AddField("SERVICE_ID", serviceId);
    AddCallbeck(OnceOnly(std::move(callbeck)));
}

RequestSetAdvId::RequestSetAdvId(const std::string& advId, ReplyCallback callbeck)
    : NetworkRequestBase("REQUEST_SET_ADVID") {
    AddField("ADVID", advId);
    AddCallbeck(OnceOnly(std::move(callbeck)));
}

RequestSetPnToken::RequestSetPnToken(const std::string& token, ReplyCallback callbeck)
    : NetworkRequestBase("REQUEST_SET_PNTOKEN") {
    AddField("PNTOKEN", token);
    // Passed on unwrapped, so no marker is written and a later token is sent as well.
    AddCallbeck(std::move(callbeck));
}

RequestPnCreate::RequestPnCreate(const std::string& stateId, ReplyCallback callbeck)
    : NetworkRequestBase("SET_PN_CREATE") {
    AddField("PN_STATE_ID", stateId);
    AddCallbeck(std::move(callbeck));
}

RequestPnClick::RequestPnClick(ReplyCallback callbeck) : NetworkRequestBase("SET_PN_CLICK") {
    AddCallbeck(std::move(callbeck));
}

// "REQUEST_SET_BASE" gives "asm_REQUEST_SET_BASE". The reply handler writes this key and
// IsNeedSend reads it, so a changed prefix would make existing installations send their once-only
// reports again.
std::string MarkerOf(const std::string& actionName) { return "asm_" + actionName; }

} // namespace AnalyticsSenderSystem::Requests
