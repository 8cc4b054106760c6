/*
 * Works out the folders that the targets' save paths are built from. A target starts from either
 * the persistent-data folder or the sandbox around it, and AppendCompanyAndProduct then adds the
 * names from the application parameters. Both starting points obey the same override.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/ApplicationSaveNames.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Services/Files/Folders.h"

#include <filesystem>

ENGINE_ENUM(VX::PlatformSettingBase::PlatformsEnum, None, Windows, Mac, PC, Android, iOS, Mobile, PS4, XBox, Switch,
            Console, All);

namespace VX {
namespace {

namespace fs = std::filesystem;

// Empty means no override.
RunStatic<std::string> persistentDataOverride;

} // namespace

PlatformSettingBase::PlatformSettingBase(PlatformsEnum platform, PlatformSetting_Input input)
    : CurrentPlatform(platform), _inputSetting(std::move(input)) {}

std::string PlatformSettingBase::GetAppSaveDataPath() { return AppendCompanyAndProduct(SandboxPath()); }

std::string PlatformSettingBase::SandboxPath() {
    // With an override of "/t/run/data" the sandbox is "/t/run".
    if (!persistentDataOverride->empty()) return fs::path(*persistentDataOverride).parent_path().string();
    return Folders::Data().string();
}

bool PlatformSettingBase::IsCompanyNameExist(const std::string& path) {
    return vxApplication::IsCompanyNameExist(path);
}

std::string PlatformSettingBase::PersistentDataPath() {
    if (!persistentDataOverride->empty()) return *persistentDataOverride;
    return Folders::Data().string();
}

void PlatformSettingBase::MakeFolder(const std::string& path) {
    std::error_code error;
    // The overload with an error code reports a failure without throwing, so the caller still gets
    // its path.
    fs::create_directories(path, error);
    if (error) Log::Warning(fmt::format("Cannot make the folder {}: {}", path, error.message()));
}

void PlatformSettingBase::OverridePersistentDataPath(std::string path) { persistentDataOverride = std::move(path); }

std::string PlatformSettingBase::AppendCompanyAndProduct(std::string path, bool makeFolders) {
    const std::optional<ApplicationSaveNames> names = ApplicationSaveNames::Current();
    if (!names) return path;
    // The company is skipped when the path already ends in it, so "/d" and "/d/Company" both lead
    // to "/d/Company/Product". The product has no such test and must come second, below the
    // company.
    if (!names->company.empty() && !IsCompanyNameExist(path)) {
        path = (fs::path(path) / names->company).string();
        if (makeFolders) MakeFolder(path);
    }
    if (!names->product.empty()) {
        path = (fs::path(path) / names->product).string();
        if (makeFolders) MakeFolder(path);
    }
    return path;
}

} // namespace VX
