/*
 * Makes one button stand in for the level's back zones. A press is tried in turn as closing a
 * replayed zoom window, as clicking a zone already recorded in the menu's zone controller, and as
 * finding zones by cursor name, recording them and clicking the first enabled one. While it lives,
 * the button is also the shared instance and, unless the checkbox state is on, the hint's target
 * for moving back; its destruction clears both.
 */
#include "AdvEngine/Platforms/Android/Mobile/qvBackButton.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintEffect.h"
#include "AdvEngine/Platforms/Android/Mobile/qvBackZoneDisabler.h"
#include "AdvEngine/Platforms/Android/Mobile/qvCheckboxBackZoneDisabler.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_TYPE(VX::qvBackButton, VX::ButtonHandler, BackCursorName);

namespace VX {

namespace {

Ref<qvBackZoneDisabler> MenuZoneController() {
    const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance();
    return menus ? menus->GetZoneController() : nullptr;
}

} // namespace

void qvBackButton::OnCreate() {
    ButtonHandler::OnCreate();
    *mInstance = this;
    // The starting state is applied by hand, as the event only tells of later changes.
    HandleStateChange(qvCheckboxBackZoneDisabler::ReadStartVarState());
    qvCheckboxBackZoneDisabler::onStateChange.Add(this, &qvBackButton::HandleStateChange);
}

void qvBackButton::OnFirstFrame() {
    mBackZone = MenuZoneController();
    // The zones hide now that a Back button stands in for them.
    if (mBackZone) mBackZone->UpdateState(/*reset=*/false);
}

void qvBackButton::OnDestroy() {
    ButtonHandler::OnDestroy();
    qvCheckboxBackZoneDisabler::onStateChange.Remove(this, &qvBackButton::HandleStateChange);
    Adv::advHintEffect::SetOnMoveBackTarget(nullptr);
    if (mBackZone) mBackZone->UpdateState(/*reset=*/true);
    // Another button may have become the instance by now, and that one must stay.
    if (*mInstance == Ref<qvBackButton>(this)) *mInstance = nullptr;
}

void qvBackButton::HandleStateChange(bool on) { Adv::advHintEffect::SetOnMoveBackTarget(on ? nullptr : &Owner()); }

bool qvBackButton::CloseReplayedZoom() {
    const Ref<GameManager> game = GameManager::Instance();
    // The size test also guards front() below, which needs a non-empty list.
    if (!game || !game->IsSingleLevelMode() || game->GameLevels().size() != 1) return false;
    const Ref<RootObject> level = game->GameLevels().front();
    if (!level || !level->IsZoomWindow) return false;
    game->CloseZoom(level->Owner().Name(), /*instant=*/true);
    return true;
}

bool qvBackButton::ClickFirstRecordedZone() {
    if (!mBackZone || mBackZone->GetBackZones().empty()) return false;
    for (const qvBackZoneDisabler::BackZone& zone : mBackZone->GetBackZones()) {
        if (zone.click && zone.click->IsEnabled()) {
            zone.click->Click(Vec3(0));
            break;
        }
    }
    // True even if no recorded zone was enabled: a non-empty record ends the press, and no new
    // search is made.
    return true;
}

void qvBackButton::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->IsGameplayLocked()) return;
    if (CloseReplayedZoom()) return;
    if (ClickFirstRecordedZone()) return;
    // The menu manager may not have been there on the first frame, so the controller is looked up
    // again.
    if (!mBackZone) {
        mBackZone = MenuZoneController();
        if (mBackZone) mBackZone->UpdateState(/*reset=*/false);
    }
    const std::vector<Ref<ClickableObject>> zones = qvBackZoneDisabler::FindBackZones(BackCursorName, nullptr);
    if (zones.empty() || !mBackZone) return;
    mBackZone->SetBackZones(zones);
    ClickFirstRecordedZone();
}

} // namespace VX
