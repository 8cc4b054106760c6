#pragma once

#include <cstdint>
#include <string>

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

/// Compares the installed version with the published updates.
class GameUpdateChecker {
public:
    static constexpr const char* PATCH_TO_CONFIG_FILE = "UpdateChecker/UpdateCheckerSettings";

    /// The decision; neutral (None, no link, -1) until published updates are known.
    static NeedUpdateResponse IsNeedUpdate();
    /// Whether the decided update is newer than the one last acknowledged.
    static bool IsNeedShow(int32_t lastSaveVersionCode);
};

} // namespace VX
