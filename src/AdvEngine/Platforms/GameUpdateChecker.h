#pragma once

#include "AdvEngine/Game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VX {

/// How urgently the player must update.
enum class EUpdateImportantType : int32_t { None = 0, Soft = 1, Important = 2, Critical = 3 };

/// The decision of the version check.
struct NeedUpdateResponse {
    EUpdateImportantType ImportantType = EUpdateImportantType::None;
    std::string OpenLinkUrl;
    int32_t VersionCode = -1;

    /// Raises the importance, never lowers it.
    void SetImportantType(EUpdateImportantType type);
    void SetVersionCode(int32_t code) { VersionCode = code; }
    void SetOpenLinkUrl(std::string link) { OpenLinkUrl = std::move(link); }
};

/// The installed version, from the package file "Version/VersionInfo.json".
struct GameVersionInfo {
    std::string Version = "1.0.0";
    std::string SubVersion = "0";
    int32_t VersionCode = 0;
    int32_t BuildNumber = 0;

    /// VersionCode when it is set, else BuildNumber.
    int32_t GetCorrectVersionCode() const { return VersionCode > 0 ? VersionCode : BuildNumber; }
    /// Missing fields keep their defaults; unreadable text gives all of them.
    static GameVersionInfo Parse(const std::string& text);
};

/// One published update.
struct ServerGameUpdateInfo {
    EUpdateImportantType UpdateImportantType = EUpdateImportantType::None;
    int32_t VersionCode = 0;
};

/// The published updates of one platform, and its store page.
struct ServerGameUpdateInfos {
    /// The player build's code (RuntimePlatformCode).
    int32_t LinkPlatform = 0;
    std::string LinkUrl;
    std::vector<ServerGameUpdateInfo> Updates;
};

/// Compares the installed version with the updates published at the address of "UpdateChecker/UpdateCheckerSettings".
class GameUpdateChecker {
public:
    static constexpr const char* PATCH_TO_CONFIG_FILE = "UpdateChecker/UpdateCheckerSettings";

    /// Reads the installed version and fetches the published updates on `host`; nothing when no address is set.
    static void GetServerVersionInfo(Ref<Component> host);
    /// The decision; neutral (None, no link, -1) until both versions are known.
    static NeedUpdateResponse IsNeedUpdate();
    /// Whether the decided update is newer than the one last acknowledged.
    static bool IsNeedShow(int32_t lastSaveVersionCode);

    /// The decision for these versions.
    static NeedUpdateResponse Decide(const GameVersionInfo& local, const std::vector<ServerGameUpdateInfos>& published);
    /// None when the text is not an array of platform entries.
    static std::optional<std::vector<ServerGameUpdateInfos>> ParseUpdates(const std::string& text);

private:
    static void OnVersionRead(GameVersionInfo info);
    static Routine Fetch(std::string address);
};

} // namespace VX
