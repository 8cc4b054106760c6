/*
 * Turns taps on a list of zones into saved finds. SetClickableZones lists the zones not yet saved
 * as found, enables them and subscribes; ClickHandler disables and saves the tapped zone with its
 * namesakes, then tests the board. Found zones stay in the list until the next set, so the enabled
 * state of their clickables tells IsCompleted and GetRemainCount what is left.
 */
#include "AdvEngine/Minigames/FindDifference/mgFindDifferenceController.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <algorithm>

ENGINE_TYPE(Minigames::mgFindDifferenceController, Minigames::MinigameController, FoundDifferenceSound);

namespace Minigames {
namespace {

Ref<ClickableObject> ClickableOf(const Ref<SceneObject>& zone) {
    return zone ? zone->GetComponent<ClickableObject>() : nullptr;
}

} // namespace

void mgFindDifferenceController::OnDestroy() {
    ClickUnsubscribe();
    MinigameController::OnDestroy();
}

const std::string& mgFindDifferenceController::SceneName() {
    // Looked up on first use and kept, as it is needed for each flag read or written.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

std::string mgFindDifferenceController::ZoneKey(const SceneObject& zone) {
    const Ref<SceneObject> parent = zone.Parent();
    // Zone "Cup" under "Left" gives "Zone_finded_Cup_Left". The parent's name keeps twins apart;
    // renaming either object loses the saved find.
    return std::string(ZONE_FINDED_SAVE_VAR) + zone.Name() + "_" + (parent ? parent->Name() : "");
}

bool mgFindDifferenceController::IsZoneFinded(Ref<SceneObject> zone) {
    return Profile::LoadLocalVar<bool>(ZoneKey(*zone), SceneName());
}

void mgFindDifferenceController::SetZoneFinded(Ref<SceneObject> zone) {
    Profile::SaveLocalVar(ZoneKey(*zone), true, SceneName());
}

void mgFindDifferenceController::SetClickableZones(const std::vector<Ref<SceneObject>>& zones) {
    // Must come before the clear, since it walks the old list to find the handlers to remove.
    ClickUnsubscribe();
    clickable_zones.clear();
    for (const Ref<SceneObject>& zone : zones) {
        if (zone && !IsZoneFinded(zone)) clickable_zones.push_back(zone);
    }
    ClickSubscribe();
    // With everything found before, the list is empty and IsCompleted is true, so an active board
    // is solved here without a tap.
    CheckWinState();
}

void mgFindDifferenceController::ClickSubscribe() {
    for (const Ref<SceneObject>& zone : clickable_zones) {
        const Ref<ClickableObject> clickable = ClickableOf(zone);
        if (!clickable) continue;
        clickable->SetEnabled(true);
        clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
}

void mgFindDifferenceController::ClickUnsubscribe() {
    for (const Ref<SceneObject>& zone : clickable_zones) {
        if (const Ref<ClickableObject> clickable = ClickableOf(zone)) {
            // Erases all equal entries, so a zone listed twice is fully left on the first pass.
            std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        }
    }
}

void mgFindDifferenceController::RemoveClickableZone(Ref<SceneObject> zone) { RemoveClickableZone(ClickableOf(zone)); }

void mgFindDifferenceController::RemoveClickableZone(Ref<ClickableObject> clickable) {
    if (clickable) clickable->SetEnabled(false);
}

bool mgFindDifferenceController::ClickHandler(Ref<ClickableObject> obj) {
    RemoveClickableZone(obj);
    const Ref<SceneObject> tapped = &obj->Owner();
    // Done apart from the loop, so that a tapped zone outside the list is saved as well.
    SetZoneFinded(tapped);
    if (FoundDifferenceSound) FoundDifferenceSound->PlayMe();
    // By index over the list as it stands: the twin in the other picture, and the tapped zone itself.
    for (size_t i = 0; i < clickable_zones.size(); ++i) {
        const Ref<SceneObject> zone = clickable_zones[i];
        if (!zone || zone->Name() != tapped->Name()) continue;
        RemoveClickableZone(zone);
        SetZoneFinded(zone);
    }
    CheckWinState();
    return true;
}

bool mgFindDifferenceController::IsCompleted() {
    return std::ranges::none_of(clickable_zones, [](const Ref<SceneObject>& zone) {
        const Ref<ClickableObject> clickable = ClickableOf(zone);
        return clickable && clickable->IsEnabled();
    });
}

void mgFindDifferenceController::CheckWinState() {
    // Finds made while inactive are saved, but the win state waits for a test when active.
    if (IsActive()) SetWinState(IsCompleted());
}

int32_t mgFindDifferenceController::GetRemainCount() {
    int32_t remain = 0;
    // For A, A, B, B with A found, positions 0 and 2 are read and the result is 1.
    for (size_t i = 0; i < clickable_zones.size(); i += 2) {
        const Ref<ClickableObject> clickable = ClickableOf(clickable_zones[i]);
        if (clickable && clickable->IsEnabled()) ++remain;
    }
    return remain;
}

} // namespace Minigames
