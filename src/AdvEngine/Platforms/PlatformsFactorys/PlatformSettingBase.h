#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSetting_Input.h"

#include <cstdint>
#include <string>

namespace VX {

/// The build's platform: its flag, its input methods and the folder under which the game keeps its files. One per
/// run, made by the build's factory and kept by PlatformsManager.
class PlatformSettingBase {
public:
    /// Platform flags; masks of them say which platforms something is meant for.
    enum class PlatformsEnum : int32_t {
        None = 0,
        Windows = 1,
        Mac = 2,
        PC = 3,
        Android = 8,
        iOS = 16,
        Mobile = 24,
        PS4 = 64,
        XBox = 128,
        Switch = 256,
        Console = 448,
        All = 65535,
    };

    virtual ~PlatformSettingBase() = default;

    PlatformsEnum CurrentPlatform = PlatformsEnum::PC;

    const PlatformSetting_Input& InputSetting() const { return _inputSetting; }
    /// The folder under which the game keeps its files: the persistent-data folder's parent, then the company and
    /// product folders of the application parameters. Makes no folder.
    virtual std::string GetAppSaveDataPath();
    /// Whether the last component of `path` is already the company folder of the application parameters.
    static bool IsCompanyNameExist(const std::string& path);

    /// The engine's persistent-data folder: the run's data folder (--data-dir) or the game's XDG data folder.
    static std::string PersistentDataPath();
    /// For tests of the targets' rules: another persistent-data folder for the rest of the run; empty undoes it.
    static void OverridePersistentDataPath(std::string path);

protected:
    PlatformSettingBase(PlatformsEnum platform, PlatformSetting_Input input);

    /// Appends the company and product folders of the application parameters to `path`, where they apply; with
    /// `makeFolders`, makes each folder appended.
    static std::string AppendCompanyAndProduct(std::string path, bool makeFolders = false);
    /// Makes the folder and those above it; logs a warning when it cannot.
    static void MakeFolder(const std::string& path);
    /// The folder around the persistent-data folder, as on a phone. Without an override it is the run's own data
    /// folder, so that a run never writes beside it.
    static std::string SandboxPath();

    PlatformSetting_Input _inputSetting;
};

using PlatformsEnum = PlatformSettingBase::PlatformsEnum;

constexpr PlatformsEnum operator|(PlatformsEnum a, PlatformsEnum b) {
    return static_cast<PlatformsEnum>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr PlatformsEnum operator&(PlatformsEnum a, PlatformsEnum b) {
    return static_cast<PlatformsEnum>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
/// Whether the two masks share a platform.
constexpr bool HasAny(PlatformsEnum a, PlatformsEnum b) { return (a & b) != PlatformsEnum::None; }

} // namespace VX
