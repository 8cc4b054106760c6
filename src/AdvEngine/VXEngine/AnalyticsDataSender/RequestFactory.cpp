/*
 * Keeps the id and key of the last sign-in in one shared state and puts them on outgoing requests.
 * SignRequest reads that state at the moment of signing, so a request signed before SetAuthKey
 * carries id -1 and an empty key, and a later sign-in does not sign it anew.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/RequestFactory.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestBase.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/ServerSettings.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Data/Device.h"

namespace RequestsSystem {
namespace {

/// What the server gave at the last successful sign-in.
struct Signing {
    int32_t id = -1;
    std::string authKey;
};

Engine::RunStatic<Signing> signing;

} // namespace

void RequestFactory::SetAuthKey(int32_t id, std::string authKey) {
    signing->id = id;
    signing->authKey = std::move(authKey);
}

std::shared_ptr<INetworkRequest> RequestFactory::SignRequest(std::shared_ptr<INetworkRequest> request) {
    request->Sign(signing->id, ServerSettings::AnalyticsClientKey().Reveal(), ApiPath(), signing->authKey,
                  Engine::Device::PackageId());
    return request;
}

int32_t RequestFactory::Id() { return signing->id; }

// The key decides, not the id.
bool RequestFactory::HasAuthKey() { return !signing->authKey.empty(); }

std::string RequestFactory::ApiPath() {
    const std::string server = ServerSettings::AnalyticsServer();
    return server.empty() ? std::string() : server + "/analytics/AnalitycsAPI.php";
}

} // namespace RequestsSystem
