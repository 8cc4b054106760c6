#include "AdvEngine/VXEngine/Effects/FlashingEffect.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::FlashingEffect, Engine::Component, ProfileKey, FirstFlashingChild, CommonFlashingChild);

namespace VX {
namespace {

/// The first variant is counted this many times, and then gives way.
constexpr int32_t kMostFirstShows = 2;
/// Meetings closer together than this count as one.
constexpr auto kSameMeeting = std::chrono::seconds(5);

RunStatic<std::optional<Time::WallTime>> lastShowTime;

} // namespace

Time::WallTime FlashingEffect::LastShowTime() {
    if (!*lastShowTime) *lastShowTime = Time::UtcNow();
    return **lastShowTime;
}

void FlashingEffect::OnFirstFrame() {
    if (ProfileKey.empty()) return;
    const std::string location = Owner().Root()->Name();
    const int32_t count =
        Profile::IsLocalVarExist(ProfileKey, location) ? Profile::LoadLocalVar<int32_t>(ProfileKey, location) : 0;
    const bool first = count <= kMostFirstShows;
    if (first && Time::UtcNow() - LastShowTime() > kSameMeeting) {
        Profile::SaveLocalVar(ProfileKey, count + 1, location);
        *lastShowTime = Time::UtcNow();
    }
    const Ref<SceneObject> shown = first ? FirstFlashingChild : CommonFlashingChild;
    if (shown) shown->SetActive(true);
}

} // namespace VX
