/*
 * Keeps the menu's map button, its two hint buttons and the gamepad icons in step with the profile
 * and the game state. Events subscribed in OnEnable lead to the Update methods, which recompute
 * from saved flags and managers and ignore the event's arguments, so they can run repeatedly and
 * in any order. Finding the doll is the path that writes: it saves the flag first, then flies an
 * effect to the doll's button and swaps the hint buttons on landing.
 */
#include "_AddressableAssets/Common/GameplayMenu/qvGameplayMenu.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"
#include "_AddressableAssets/Part1/Gate/qvGateDollZoom.h"

ENGINE_TYPE(QV1::qvGameplayMenu, Engine::Component, MapButton, HintButtonSimple, HintButtonDoll, DollFindEffectPrefab,
            DollFindEffectEndPrefab, TestDollFinded);

namespace QV1 {
namespace {

// Set by OnEnable and cleared by OnDisable, so it is null while no menu is enabled.
RunStatic<Ref<qvGameplayMenu>> live;

// A flag that was never saved counts as false.
bool SavedFlag(const char* name) {
    return Profile::IsGlobalVarExist(name, false) && Profile::LoadGlobalVar<bool>(name, false);
}

// Added to the doll button's position: a button at (400, 300, 0) gives a landing point of (450,
// 280, 0).
constexpr Vec3 LandingOffset{50, -20, 0};

} // namespace

Ref<qvGameplayMenu> qvGameplayMenu::Instance() { return *live; }

void qvGameplayMenu::OnEnable() {
    *live = this;
    CheatsManager::OnCheat.Add(this, &qvGameplayMenu::OnCheat);
    GameManager::OnDifficultyChanged.Add(this, &qvGameplayMenu::OnDifficultyChanged);
    GameManager::OnZoomClose.Add(this, &qvGameplayMenu::HandleOnZoomClose);
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &qvGameplayMenu::HandleMenuShown);
    qvGateDollZoom::OnDollFinded.Add(this, &qvGameplayMenu::OnDollFinded);
    // Catches up at once, since events raised while the menu was disabled did not reach it.
    OnScene();
}

void qvGameplayMenu::OnDisable() {
    // If another menu was enabled before this one went, the reference is already the other's and
    // must stay.
    if (*live == Ref<qvGameplayMenu>(this)) *live = nullptr;
    CheatsManager::OnCheat.Remove(this, &qvGameplayMenu::OnCheat);
    GameManager::OnDifficultyChanged.Remove(this, &qvGameplayMenu::OnDifficultyChanged);
    GameManager::OnZoomClose.Remove(this, &qvGameplayMenu::HandleOnZoomClose);
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &qvGameplayMenu::HandleMenuShown);
    qvGateDollZoom::OnDollFinded.Remove(this, &qvGameplayMenu::OnDollFinded);
}

// Runs the same three updates as OnScene, but without needing the menu manager and without raising
// OnMenuUpdated.
void qvGameplayMenu::OnFirstFrame() {
    UpdateMapButtonState();
    UpdateHintButtonsState();
    UpdateInputMapIcons();
}

void qvGameplayMenu::OnScene() {
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!menus || !menus->mMenuComparer) return;
    UpdateMapButtonState();
    UpdateHintButtonsState();
    UpdateInputMapIcons();
    OnMenuUpdated.Raise();
}

void qvGameplayMenu::UpdateMapButtonState() {
    if (!MapButton) return;
    // A saved value wins over the cheat, even when it is false; the map cheat counts only while
    // the profile has no entry at all.
    if (Profile::IsGlobalVarExist(MapFoundVar, false)) {
        MapButton->SetActive(Profile::LoadGlobalVar<bool>(MapFoundVar, false));
        return;
    }
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    MapButton->SetActive(cheats && cheats->GetCheatOn(CheatsManager::MapCheat));
}

void qvGameplayMenu::UpdateHintButtonsState() {
    const Ref<GameManager> game = GameManager::Instance();
    // TestDollFinded serves only the scene editor, which this build does not have.
    const bool dollFound = SavedFlag(DollFoundVar) || (game && game->IsSingleLevelMode());
    if (HintButtonSimple) HintButtonSimple->SetActive(!dollFound);
    if (HintButtonDoll) HintButtonDoll->SetActive(dollFound);
}

// Goes through the shared list of gamepad buttons, not just this menu's. Buttons that are inactive
// or have ShowIcon off are skipped and keep their present icon state.
void qvGameplayMenu::UpdateInputMapIcons() {
    const Ref<GamepadManager> pad = GamepadManager::Instance();
    const bool gamepad = pad && pad->IsGamepadEnabled();
    for (const Ref<GamepadButtonBase>& button : GamepadButtonBase::GetGamepadButtonBaseList()) {
        if (!button || !button->IsActiveAndEnabled() || !button->ShowIcon) continue;
        if (gamepad) {
            button->ShowButtonIcon();
        } else {
            button->HideButtonIcon();
        }
    }
}

void qvGameplayMenu::OnCheat(std::string /*name*/, bool /*on*/) { UpdateMapButtonState(); }

void qvGameplayMenu::OnDifficultyChanged(GameManager::GameDifficulty /*newDifficulty*/,
                                         GameManager::GameDifficulty /*oldDifficulty*/) {
    UpdateHintButtonsState();
}

void qvGameplayMenu::HandleOnZoomClose(Ref<RootObject> /*level*/, std::shared_ptr<SceneOperationBase> /*operation*/) {
    UpdateInputMapIcons();
}

// Only re-reads the profile, so MapFoundVar must already be saved when this is called for the find
// to show.
void qvGameplayMenu::OnMapFinded() { UpdateMapButtonState(); }

void qvGameplayMenu::MapButtonClick() {
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance()) tutorials->TutorialClose(false);
}

void qvGameplayMenu::OnDollFinded(Vec3 screenPosition) {
    if (HintButtonSimple) {
        if (const Ref<HintButton> hint = HintButtonSimple->GetComponent<HintButton>()) hint->Save();
    }
    // Written before the checks and the animation below, so the find is kept even if a prefab is
    // missing or the flight is cut short.
    Profile::SaveGlobalVar(DollFoundVar, true, false);
    Profile::Save();
    if (!HintButtonDoll) {
        Log::Error("GameplayMenu: " + Owner().Name() +
                   ": OnDollFinded: HintButtonDoll is not selected in qvGameplayMenu scripts!");
        return;
    }
    if (!DollFindEffectPrefab) {
        // With no flight to wait for, the buttons swap immediately.
        UpdateHintButtonsState();
        return;
    }
    const Ref<SceneObject> flyer = Instantiate(DollFindEffectPrefab);
    flyer->SetParent(&Owner(), Keep::WorldPose);
    flyer->SetLocalScale({1, 1, 1});
    flyer->SetActive(true);
    // Stays the start point when no camera renders the flyer.
    Vec3 start = flyer->Position();
    if (const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(flyer)) {
        start = camera->ScreenToWorld(screenPosition);
    }
    // The depth from the camera conversion is dropped: (120, 80, -10) starts at (120, 80, 0).
    flyer->SetPosition({start.x, start.y, 0});
    StartRoutine(FlyDoll(flyer, HintButtonDoll->Position() + LandingOffset));
}

// The doll swells to 1.5 in 0.15 s, then shrinks to 0.75 while it moves, because Join runs the
// move alongside the second scale. The whole flight takes about 0.55 s.
Routine qvGameplayMenu::FlyDoll(Ref<SceneObject> flyer, Vec3 target) {
    Tween flight = Tweens::Sequence();
    flight.Append(Tweens::Scale(flyer, {1.5f, 1.5f, 1}, 0.15f));
    flight.Append(Tweens::Scale(flyer, {0.75f, 0.75f, 1}, 0.4f));
    flight.Join(Tweens::Move(flyer, target, 0.4f));
    co_await Until([flight] { return !flight.IsActive(); });
    // The button appears before the flyer is destroyed and before the landing effect, so it does
    // not wait for that effect to finish.
    UpdateHintButtonsState();
    // The flyer may have been destroyed elsewhere during the wait.
    if (flyer) Destroy(flyer);
    if (DollFindEffectEndPrefab) co_await PlayLanding(target);
}

Routine qvGameplayMenu::PlayLanding(Vec3 target) {
    const Ref<vxEffect> landing = vxEffect::InstantiateEffect(DollFindEffectEndPrefab, &Owner(), false, false);
    if (!landing) co_return;
    Ref<SceneObject> object = &landing->Owner();
    object->SetPosition(target);
    object->SetLocalScale({1, 1, 1});
    // Started only once the effect is in place and at its final scale, so it does not begin at the
    // prefab's own position.
    landing->StartEffect();
    co_await landing->WaitForAnimation();
    if (object) Destroy(object);
}

} // namespace QV1
