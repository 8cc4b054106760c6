// The profile files, the patches that change them, the cloud's compressed copies and the older binary files.
#include "FuzzTarget.h"

#include "AdvEngine/Platforms/PS4/PrefsSaver.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_DeleteProfilesInfo.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/Helpers/StringCompressor.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfilePatch.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/Old/OldBinaryStream.h"
#include "AdvEngine/VXEngine/Profile/Old/VariableBase.h"
#include "Engine/Core/Json.h"

#include <stdexcept>

using namespace VX;

namespace {

/// Reads a profile as the savers do; what was read must write out and read back the same.
void ReadProfile(std::string_view text) {
    std::shared_ptr<ProfileData> data;
    try {
        data = ProfileFile::Read(text);
    } catch (const Engine::JsonError&) {
        return;
    }
    if (!data) return;
    const std::shared_ptr<ProfileData> again = ProfileFile::Read(ProfileFile::Write(*data));
    Fuzz::Expect(again && ProfileData::Equals(*data, *again), "a profile that was read does not read back the same");
}

/// A small profile of every kind of value, for patches to work on.
ProfileData SampleProfile() {
    ProfileData data("Profile_1", "guid", "device");
    data.ProfileVars.Set("Hints", int32_t{3});
    data.ProfileVars.Set("Name", std::string("Ada"));
    data.ProfileVars.Set("Volume", 0.5f);
    VarsData& hall = data.AddLocalVars("Gate_Hall");
    hall.Set("Open", true);
    hall.Set("Score", int64_t{1} << 40);
    return data;
}

} // namespace

FUZZ_TARGET(profile, bytes) { ReadProfile(bytes); }

FUZZ_TARGET(patch, bytes) {
    ProfilePatch patch;
    try {
        patch = ProfilePatch::Parse(bytes);
    } catch (const Engine::JsonError&) {
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    ProfileData data = SampleProfile();
    try {
        patch.PatchProfile(data, /*isNew=*/false);
    } catch (const ProfileCastError&) {
        Fuzz::Expect(ProfileData::Equals(data, SampleProfile()), "a patch that failed changed the data");
        return;
    }
    ReadProfile(ProfileFile::Write(data));
}

// A cloud entry is a profile's text in raw LZF, beside the list of profiles deleted elsewhere.
FUZZ_TARGET(cloud, bytes) {
    (void)Profiles::Cloud::CloudSaver_DeleteProfilesInfo::FromJson(bytes);
    const std::optional<std::string> text = StringCompressor::DecompressString(bytes);
    if (text) ReadProfile(*text);
}

// The older binary files: a header, then typed records; and the same records as preference texts.
FUZZ_TARGET(old_profile, bytes) {
    BinaryReader reader(bytes);
    try {
        while (!reader.AtEnd()) {
            BinaryWriter written;
            VariableBase::Read(reader).Write(written);
            // Compared as bytes, so that a NaN read back counts as the same.
            BinaryReader back(written.Bytes());
            BinaryWriter rewritten;
            VariableBase::Read(back).Write(rewritten);
            Fuzz::Expect(rewritten.Bytes() == written.Bytes(), "an old record does not read back the same");
        }
    } catch (const OldStreamEnd&) {
    }
    try {
        (void)PrefsSaver::ParseRecord(bytes);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
}
