#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ProfileBeckupSystem {

/// The backup client's four exchanges, answering only their successes.
class ProfileBeckup {
public:
    ProfileBeckup();

    void SendBrokenProfile(const std::string& projectId, const std::string& userId, const std::string& profileId,
                           const std::string& brokenJson, Engine::Callback<> sent);
    void SendProfileRestored(const std::string& projectId, const std::string& userId, const std::string& profileId,
                             int32_t isSuccessfully, Engine::Callback<> sent);
    /// The non-empty ids of the repaired profiles waiting, when there is one.
    void CheckFixedProfile(const std::string& projectId, const std::string& userId,
                           Engine::Callback<std::vector<std::string>> found);
    /// A repaired profile's text, when it is not empty.
    void GetFixedProfile(const std::string& projectId, const std::string& userId, const std::string& profileId,
                         Engine::Callback<std::string> fetched);
};

} // namespace ProfileBeckupSystem
