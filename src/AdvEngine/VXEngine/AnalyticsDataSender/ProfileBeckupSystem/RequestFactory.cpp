/*
 * Builds each backup request as an item of the type that belongs to its action. Create does the
 * shared part: it makes the item with the server address and the callback, then adds the secret,
 * the action, the project and the user. The public methods add what their action needs beyond that
 * and return the item unsent. Address and secret are asked of ServerSettings anew for each item.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestFactory.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/ServerSettings.h"

namespace ProfileBeckupSystem {
namespace {

/// The item with the secret, the action and the fields every action shares.
template <class Item, class Done>
std::shared_ptr<Item> Create(const char* action, const std::string& projectId, const std::string& userId, Done done) {
    // The address is fixed when the item is made, and is empty when no server is set. The callback
    // is moved in, so the item carries it until the answer.
    auto item = std::make_shared<Item>(RequestFactory::ApiPath(), std::move(done));
    // Comes before the other fields so that the secret leads the form. A restore report, for
    // example, is filled as secret, action, projectId, userId, profileId, isSuccessfully.
    RequestFactory::SetCommonRequestItem(*item);
    item->AddField("action", action);
    item->AddField("projectId", projectId);
    item->AddField("userId", userId);
    return item;
}

} // namespace

std::shared_ptr<RequestItemBase>
RequestFactory::CreateRequest_CheckFixedProfile(const std::string& projectId, const std::string& userId,
                                                RequestItem_CheckFixedProfile::Done done) {
    // Asks by project and user alone, so the shared fields are enough; the other three actions
    // also name a profile.
    return Create<RequestItem_CheckFixedProfile>("CHECK_FIXED_PROFILE", projectId, userId, std::move(done));
}

std::shared_ptr<RequestItemBase> RequestFactory::CreateRequest_GetFixedProfile(const std::string& projectId,
                                                                               const std::string& userId,
                                                                               const std::string& profileId,
                                                                               RequestItem_GetFixedProfile::Done done) {
    auto item = Create<RequestItem_GetFixedProfile>("GET_FIXED_PROFILE", projectId, userId, std::move(done));
    item->AddField("profileId", profileId);
    return item;
}

std::shared_ptr<RequestItemBase>
RequestFactory::CreateRequest_SendProfileRestored(const std::string& projectId, const std::string& userId,
                                                  const std::string& profileId, int32_t isSuccessfully,
                                                  RequestItem_SendProfileRestored::Done done) {
    auto item = Create<RequestItem_SendProfileRestored>("SEND_PROFILE_RESTORED", projectId, userId, std::move(done));
    item->AddField("profileId", profileId);
    // Form values are text, so 1 is sent as "1". The number is not checked here, and any other
    // integer goes out in the same way.
    item->AddField("isSuccessfully", std::to_string(isSuccessfully));
    return item;
}

std::shared_ptr<RequestItemBase>
RequestFactory::CreateRequest_SendBrokenProfile(const std::string& projectId, const std::string& userId,
                                                const std::string& profileId, const std::string& brokenJson,
                                                RequestItem_SendBrokenProfile::Done done) {
    auto item = Create<RequestItem_SendBrokenProfile>("SEND_BROKEN_PROFILE", projectId, userId, std::move(done));
    item->AddField("profileId", profileId);
    // Added as plain text and not parsed, since this is a profile that failed to load and may not
    // be valid JSON.
    item->AddField("brokenJson", brokenJson);
    return item;
}

std::string RequestFactory::ApiPath() {
    const std::string server = ServerSettings::ProfileBackupServer();
    // Without the test an unset server would give the bare path, which is not empty and would pass
    // for an address. The path brings its own leading slash, so the setting is expected without
    // one at its end.
    return server.empty() ? std::string() : server + "/ProfileBackupSystem/ServerApi.php";
}

void RequestFactory::SetCommonRequestItem(RequestItemBase& item) {
    // From here on the item holds the secret as plain text, so its fields should not be written to
    // a log.
    item.AddField("secret", ServerSettings::ProfileBackupSecret().Reveal());
}

} // namespace ProfileBeckupSystem
