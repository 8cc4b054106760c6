/*
 * Loads versioned patches from the resources and runs them over profile or common data.
 * LoadPatches sorts them into two lists in rising version order, and TryPatched picks the list by
 * type and relies on that order. A patch that fails to parse drops out alone, while one that fails
 * to run stops the rest.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfilePatcher.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace VX {

void ProfilePatcher::LoadPatches() {
    // Both lists are emptied first, so a second load does not double the patches.
    _commonPatches.clear();
    _profilePatches.clear();
    for (const std::string& name : Engine::Resources::List("ProfilePatchs")) {
        const std::optional<std::string> text = Engine::Resources::LoadText(name);
        if (!text) continue;
        try {
            ProfilePatch patch = ProfilePatch::Parse(*text);
            (patch.PatchType == EPatchType::COMMON ? _commonPatches : _profilePatches).push_back(std::move(patch));
        } catch (const std::exception& error) {
            Engine::Log::Error(
                fmt::format("The profile patch \"{}\" cannot be read and is left out: {}", name, error.what()));
        }
    }
    const auto byVersion = [](const ProfilePatch& a, const ProfilePatch& b) { return a.Version < b.Version; };
    // The stable sort keeps patches of equal version in the order the resources listed them.
    std::ranges::stable_sort(_commonPatches, byVersion);
    std::ranges::stable_sort(_profilePatches, byVersion);
}

void ProfilePatcher::TryPatched(ProfileData& data, EPatchType profileType, bool isNew) {
    // Done before the version check, so data that is already up to date gets its device id too.
    FixDeviceId(data);
    const std::vector<ProfilePatch>& patches = profileType == EPatchType::COMMON ? _commonPatches : _profilePatches;
    // The last patch has the highest version: with patches 1, 3 and 5, data at version 5 returns
    // here and data at version 3 goes on.
    if (patches.empty() || data.Version >= patches.back().Version) return;
    for (const ProfilePatch& patch : patches) {
        try {
            patch.PatchProfile(data, isNew);
        } catch (const std::exception& error) {
            // The data keeps the version of the last patch that ran whole; later patches wait for the next load.
            Engine::Log::Error(
                fmt::format("The profile patch {} failed on \"{}\": {}", patch.Version, data.FileName, error.what()));
            return;
        }
    }
}

void ProfilePatcher::FixDeviceId(ProfileData& data) {
    if (data.DeviceId.empty()) data.DeviceId = Profile::DeviceUniqueId();
}

} // namespace VX
