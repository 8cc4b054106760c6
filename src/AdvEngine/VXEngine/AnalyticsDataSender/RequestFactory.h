#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace RequestsSystem {

class INetworkRequest;

/// The analytics client's identity: the server's id and sign-in key once signed in, the game's client key and the
/// address every request is posted to.
class RequestFactory {
public:
    /// Replaces the id and sign-in key after a successful sign-in.
    static void SetAuthKey(int32_t id, std::string authKey);
    /// Signs the request for the post; answers it.
    static std::shared_ptr<INetworkRequest> SignRequest(std::shared_ptr<INetworkRequest> request);

    /// -1 before a sign-in.
    static int32_t Id();
    static bool HasAuthKey();
    /// The setting's server address followed by "/analytics/AnalitycsAPI.php"; empty when no server is set.
    static std::string ApiPath();
};

} // namespace RequestsSystem
