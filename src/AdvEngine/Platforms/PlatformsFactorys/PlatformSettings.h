#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"

namespace VX {

// The settings of each target. Each constructor fixes the platform flag and the input methods.

class PlatformSettingAndroid : public PlatformSettingBase {
public:
    PlatformSettingAndroid();
};

/// Makes its folders as it names them.
class PlatformSettingIos : public PlatformSettingBase {
public:
    PlatformSettingIos();
    std::string GetAppSaveDataPath() override;
};

/// Saves below the game's data folder (the XDG one, or --data-dir); writes the folder to the log.
class PlatformSettingPC : public PlatformSettingBase {
public:
    PlatformSettingPC();
    std::string GetAppSaveDataPath() override;
};

/// The console keeps its saves in a fixed storage name.
class PlatformSettingXBox : public PlatformSettingBase {
public:
    static constexpr const char* path = "Brackwell";

    PlatformSettingXBox();
    std::string GetAppSaveDataPath() override;
};

/// The desktop rule, without the log line.
class PlatformSettingPS4 : public PlatformSettingBase {
public:
    PlatformSettingPS4();
    std::string GetAppSaveDataPath() override;
};

/// The console's save storage is addressed without a folder.
class PlatformSettingSwitch : public PlatformSettingBase {
public:
    PlatformSettingSwitch();
    std::string GetAppSaveDataPath() override;
};

} // namespace VX
