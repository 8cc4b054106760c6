#pragma once

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestItems.h"

#include <cstdint>
#include <string>

namespace ProfileBeckupSystem {

/// The profile backup server: sends a profile that failed to load, asks for repaired ones, fetches one and says
/// whether restoring it worked. The failure text is "REQUEST_ERROR" or the server's "ERROR_..." reply. The client
/// sets itself up on first use.
class ProfileBeckupSystemManager {
public:
    /// Makes the persistent "ProfileBeckupSystem" object, once.
    static void Init();

    static void CheckFixedProfile(const std::string& projectId, const std::string& userId,
                                  RequestItem_CheckFixedProfile::Done done);
    static void GetFixedProfile(const std::string& projectId, const std::string& userId, const std::string& profileId,
                                RequestItem_GetFixedProfile::Done done);
    static void SendBrokenProfile(const std::string& projectId, const std::string& userId, const std::string& profileId,
                                  const std::string& brokenJson, RequestItem_SendBrokenProfile::Done done);
    static void SendProfileRestored(const std::string& projectId, const std::string& userId,
                                    const std::string& profileId, int32_t isSuccessfully,
                                    RequestItem_SendProfileRestored::Done done);
};

} // namespace ProfileBeckupSystem
