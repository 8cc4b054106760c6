#pragma once

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestItems.h"

#include <memory>
#include <string>

namespace ProfileBeckupSystem {

/// Makes the backup server's requests: the shared secret first, then the action and its fields.
class RequestFactory {
public:
    static std::shared_ptr<RequestItemBase> CreateRequest_CheckFixedProfile(const std::string& projectId,
                                                                            const std::string& userId,
                                                                            RequestItem_CheckFixedProfile::Done done);
    static std::shared_ptr<RequestItemBase> CreateRequest_GetFixedProfile(const std::string& projectId,
                                                                          const std::string& userId,
                                                                          const std::string& profileId,
                                                                          RequestItem_GetFixedProfile::Done done);
    static std::shared_ptr<RequestItemBase>
    CreateRequest_SendProfileRestored(const std::string& projectId, const std::string& userId,
                                      const std::string& profileId, int32_t isSuccessfully,
                                      RequestItem_SendProfileRestored::Done done);
    static std::shared_ptr<RequestItemBase> CreateRequest_SendBrokenProfile(const std::string& projectId,
                                                                            const std::string& userId,
                                                                            const std::string& profileId,
                                                                            const std::string& brokenJson,
                                                                            RequestItem_SendBrokenProfile::Done done);

    /// The setting's server address followed by "/ProfileBackupSystem/ServerApi.php"; empty when no server is set.
    static std::string ApiPath();
    /// Adds the shared secret, the first field of every request.
    static void SetCommonRequestItem(RequestItemBase& item);
};

} // namespace ProfileBeckupSystem
