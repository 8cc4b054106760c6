/*
 * Moves a location's back zones between their recorded positions and a height far off screen.
 * Activating a level collects the zones whose cursor has the configured name and records where
 * each one stands. That record then drives hiding, restoring and the correction of hint positions,
 * while a change of the option only flips the flag and applies it to the same record.
 */
#include "AdvEngine/Platforms/Android/Mobile/qvBackZoneDisabler.h"

#include "AdvEngine/AdventureEngine/Hint/advHintEffect.h"
#include "AdvEngine/Platforms/Android/Mobile/qvBackButton.h"
#include "AdvEngine/Platforms/Android/Mobile/qvCheckboxBackZoneDisabler.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_TYPE(VX::qvBackZoneDisabler, Engine::Component, BackCursorName);

namespace VX {

std::vector<Ref<ClickableObject>>
qvBackZoneDisabler::FindBackZones(const std::string& cursorName, const std::vector<Ref<ClickableObject>>* clickables) {
    // Only a null pointer leads to the search of loaded clickables; a list that is present but
    // empty gives no zones.
    const std::vector<Ref<ClickableObject>> candidates = clickables ? *clickables : FindComponents<ClickableObject>();
    std::vector<Ref<ClickableObject>> zones;
    for (const Ref<ClickableObject>& zone : candidates) {
        const Ref<Cursor> cursor = zone ? zone->GetCursor() : nullptr;
        if (cursor && cursor->CursorName() == cursorName) zones.push_back(zone);
    }
    return zones;
}

void qvBackZoneDisabler::OnCreate() {
    // The option is read first because HandleLevelActivated ends in UpdateState, which depends on
    // it. A level that is already active is handled directly, since the subscriptions below report
    // only later activations.
    bStateActive = qvCheckboxBackZoneDisabler::ReadStartVarState();
    if (const Ref<GameManager> game = GameManager::Instance()) {
        if (const Ref<RootObject> level = game->GetCurrentLevel()) HandleLevelActivated(level, level->IsZoomWindow);
    }
    qvCheckboxBackZoneDisabler::onStateChange.Add(this, &qvBackZoneDisabler::HandleStateChange);
    GameManager::OnLevelActivated.Add(this, &qvBackZoneDisabler::HandleLevelActivated);
    Adv::advHintEffect::SetBackDelegate([self = Ref<qvBackZoneDisabler>(this)](Ref<SceneObject> zone, Vec3& position) {
        return self && self->CorrectHintPosition(zone, position);
    });
}

void qvBackZoneDisabler::OnDestroy() {
    qvCheckboxBackZoneDisabler::onStateChange.Remove(this, &qvBackZoneDisabler::HandleStateChange);
    GameManager::OnLevelActivated.Remove(this, &qvBackZoneDisabler::HandleLevelActivated);
}

void qvBackZoneDisabler::HandleStateChange(bool on) {
    SetNewState(on);
    UpdateState(/*reset=*/false);
}

void qvBackZoneDisabler::HandleLevelActivated(Ref<RootObject> level, bool zoom) {
    // A zoom window keeps the location's list: its scene is still the one to go back from.
    if (zoom || !level) return;
    const std::vector<Ref<ClickableObject>> clickables = level->Owner().GetComponentsInChildren<ClickableObject>();
    SetBackZones(FindBackZones(BackCursorName, &clickables));
}

void qvBackZoneDisabler::SetBackZones(const std::vector<Ref<ClickableObject>>& clickables) {
    mBackZones.clear();
    for (const Ref<ClickableObject>& zone : clickables) {
        if (zone) mBackZones.push_back({zone, zone->Owner().Position()});
    }
    UpdateState(/*reset=*/false);
}

void qvBackZoneDisabler::UpdateState(bool reset) {
    // Without the HUD button nothing would stand in for the zones, so they are left where they
    // are, even on a reset.
    if (!qvBackButton::GetInstance()) return;
    for (const BackZone& zone : mBackZones) {
        if (!zone.click) continue;
        SceneObject& object = zone.click->Owner();
        if (reset || bStateActive) {
            object.SetPosition(zone.startPos);
        } else {
            const Vec3 now = object.Position();
            // Only the height changes: a zone at (300, 40, 0) goes to (300, 99999, 0). The height
            // is set, not added, so repeated calls give the same result.
            object.SetPosition({now.x, HiddenY, now.z});
        }
    }
}

bool qvBackZoneDisabler::CorrectHintPosition(Ref<SceneObject> zone, Vec3& position) const {
    for (const BackZone& recorded : mBackZones) {
        if (!recorded.click || Ref<SceneObject>(&recorded.click->Owner()) != zone) continue;
        // Shifts the hint by the distance the zone was moved and so keeps its offset from the
        // zone. With a recorded height of 40 and a zone hidden at 99999, a hint at 100009 lands at
        // 50. A zone still at its recorded height gives a shift of 0.
        position.y += recorded.startPos.y - zone->Position().y;
        return true;
    }
    return false;
}

} // namespace VX
