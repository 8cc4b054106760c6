#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Services/Files/Files.h"
#include "support/GameTest.h"

#include <fmt/format.h>

/// A run with the profiles loaded from the test's own data folder, as the game loads them at start-up.
class ProfileFixture : public GameTest {
protected:
    /// Launches (or relaunches) and loads the profiles; answers how often the ready callback ran.
    int StartProfiles(bool relaunch = false) {
        if (relaunch) {
            Relaunch();
            KeepSavesInTheTestsFolder();
        }
        EnsureLaunched();
        readyCount = std::make_shared<int>(0);
        VX::Profile::Init([count = readyCount] { ++*count; });
        Step(3);
        return *readyCount;
    }

    /// Launches once, so that the platform's save folder is known.
    void EnsureLaunched() {
        if (launched_) return;
        launched_ = true;
        Launch();
        KeepSavesInTheTestsFolder();
    }
    /// The platform's save folder lies beside the data folder; the test's own stays below its data folder.
    void KeepSavesInTheTestsFolder() const {
        VX::PlatformSettingBase::OverridePersistentDataPath((data.Path() / "persistent").string());
    }
    static std::filesystem::path SaveFolder() { return VX::PlatformsManager::PlatformSetting().GetAppSaveDataPath(); }
    static std::filesystem::path ProfilesFolder() { return SaveFolder() / "Profiles"; }
    static std::filesystem::path FileOf(std::string_view baseName) {
        return ProfilesFolder() / fmt::format("{}.pfl", baseName);
    }
    static std::string ReadFile(std::string_view baseName) {
        return Engine::Files::Read(FileOf(baseName)).value_or(std::string());
    }
    static std::shared_ptr<VX::ProfileData> ReadProfile(std::string_view baseName) {
        return VX::ProfileFile::Read(ReadFile(baseName));
    }
    /// A profile file as an earlier run would have left it.
    std::string WriteProfile(std::string name, std::string guid = VX::ProfileGuids::NewGuid(),
                             std::function<void(VX::ProfileData&)> fill = {}) {
        EnsureLaunched();
        VX::ProfileData profile(std::move(name), guid, "device");
        if (fill) fill(profile);
        (void)Engine::Files::WriteDurably(FileOf(guid), VX::ProfileFile::Write(profile));
        return guid;
    }
    void WriteCommon(std::function<void(VX::ProfileData&)> fill) {
        EnsureLaunched();
        VX::ProfileData common;
        fill(common);
        (void)Engine::Files::WriteDurably(FileOf("common_info"), VX::ProfileFile::Write(common));
    }
    /// The display names of the profile list, in order.
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const VX::ProfileInfo& info : VX::Profile::GetProfileInfos()) names.push_back(info.ProfileName);
        return names;
    }

    std::shared_ptr<int> readyCount = std::make_shared<int>(0);

private:
    bool launched_ = false;
};
