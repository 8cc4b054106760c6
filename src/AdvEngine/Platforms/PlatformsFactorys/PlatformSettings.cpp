/*
 * Gives each target its platform flag, its input methods in order of preference and, where it
 * differs from the base rule, its save folder. Android keeps the base rule.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettings.h"

#include "AdvEngine/Game.h"

#include <filesystem>

namespace VX {
namespace {

namespace fs = std::filesystem;
using Input = PlatformSetting_Input::InputMethod;

} // namespace

PlatformSettingAndroid::PlatformSettingAndroid()
    : PlatformSettingBase(PlatformsEnum::Android, {Input::Touch, Input::Gamepad, Input::Mouse, Input::Keyboard}) {}

PlatformSettingIos::PlatformSettingIos() : PlatformSettingBase(PlatformsEnum::iOS, {Input::Touch}) {}

// An override of "/app/Library" gives "/app/Documents", then the company and product folders below
// it. Each level is made on the way, so the call changes the disk.
std::string PlatformSettingIos::GetAppSaveDataPath() {
    const std::string documents = (fs::path(SandboxPath()) / "Documents").string();
    MakeFolder(documents);
    return AppendCompanyAndProduct(documents, /*makeFolders=*/true);
}

// The flag is Windows (1) alone, so masks of PC (3) match this target and a mask of Mac (2) does
// not.
PlatformSettingPC::PlatformSettingPC()
    : PlatformSettingBase(PlatformsEnum::Windows, {Input::Mouse, Input::Keyboard, Input::Gamepad, Input::Touch}) {}

std::string PlatformSettingPC::GetAppSaveDataPath() {
    // Starts inside the persistent-data folder, where the base rule starts from its parent when an
    // override is set.
    std::string path = AppendCompanyAndProduct(PersistentDataPath());
    Log::Info("Save data folder: " + path);
    return path;
}

PlatformSettingXBox::PlatformSettingXBox() : PlatformSettingBase(PlatformsEnum::XBox, {Input::Gamepad}) {}

std::string PlatformSettingXBox::GetAppSaveDataPath() { return path; }

PlatformSettingPS4::PlatformSettingPS4() : PlatformSettingBase(PlatformsEnum::PS4, {Input::Gamepad}) {}

std::string PlatformSettingPS4::GetAppSaveDataPath() { return AppendCompanyAndProduct(PersistentDataPath()); }

PlatformSettingSwitch::PlatformSettingSwitch()
    : PlatformSettingBase(PlatformsEnum::Switch, {Input::Gamepad, Input::Touch}) {}

std::string PlatformSettingSwitch::GetAppSaveDataPath() { return std::string(); }

} // namespace VX
