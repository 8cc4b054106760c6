/*
 * Runs the life of a zoom window from opening to the unload of its scene, leaving the camera work
 * to the derived class. Creation locks gameplay and shrinks the window; the first frame starts the
 * opening flight or, without fading, opens at once. The phase ties the routines, tweens and events
 * together: each late step checks it, so that a close can overtake an opening. On closing, the
 * scene's unload is paused with this window's lock object and goes on once the window has flown
 * back, or when it is destroyed earlier.
 */
#include "AdvEngine/VXEngine/qvZoomBase.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"
#include "_AddressableAssets/Common/Scripts/qvZoomAnimAfterMenu.h"

ENGINE_TYPE(VX::qvZoomBase, Engine::Component, FadeAnimDuration, ZoomCamera, ZoomRect, DisableWhileFade, SetupViewRect,
            FadeEnabled, SoundZoomOpen, SoundZoomClose, gfxAdjustScaleFactor);

namespace VX {
namespace {

// Practically invisible until it opens.
constexpr float kTinyScale = 0.001f;
constexpr float kOpenDelaySeconds = 0.1f;

void PlaySound(const Ref<SoundComponent>& sound) {
    if (sound) sound->PlayMe();
}

} // namespace

void qvZoomBase::OnCreate() {
    FindViewCamera();
    MyLevel = ScenesLoader::GetSceneRoot(&Owner());
    if (Owner().Parent()) FindZoomParent();
    SetLocked(true);
    // The full scale must be kept before the window is shrunk, as it is the target of the opening
    // tween.
    InitScale = Owner().LocalScale();
    if (FadeEnabled) Owner().SetLocalScale(Vec3(kTinyScale));
}

void qvZoomBase::SetLocked(bool locked) {
    if (const Ref<GameManager> session = GameManager::Instance()) {
        // The window itself is passed as the holder of the lock, so locking and unlocking must
        // both come from the same window.
        session->SetGameplayLocked(locked, &Owner(), /*bHideCursor=*/false);
    }
}

void qvZoomBase::OnFirstFrame() {
    // The scene's cameras may not have been enabled when the window was made.
    if (!HasViewCamera()) FindViewCamera();
    // Must come before any view setup, which starts from the saved camera state.
    if (HasViewCamera()) SaveCameraState();
    if (FadeEnabled) {
        HideWhileFading();
        // Set before WaitForLevelMenu below, which may move the window under a holder; OnEnable
        // relies on this phase to start the opening again.
        phase_ = Phase::Opening;
        opening_ = StartRoutine(FadeIn());
    } else {
        SetupZoomViewRect(false);
        SetLocked(false);
        // The adjustment goes into InitScale itself, so it must be applied once only: a scale of 1
        // and a factor of 1.2 give 1.2, and a second pass would give 1.44.
        InitScale.x *= gfxAdjustScaleFactor.x;
        InitScale.y *= gfxAdjustScaleFactor.y;
        Owner().SetLocalScale(InitScale);
        phase_ = Phase::Open;
    }
    GameManager::OnZoomClose.Add(this, &qvZoomBase::OnZoomClose);
    WaitForLevelMenu();
    FollowSceneView();
    if (const Ref<GameManager> session = GameManager::Instance()) session->ZoomLoaded(&Owner());
}

// A window held back for its level menu loses its opening routine; it opens once it is shown again.
void qvZoomBase::OnEnable() {
    if (phase_ == Phase::Opening && !opening_.IsRunning()) opening_ = StartRoutine(FadeIn());
}

void qvZoomBase::HideWhileFading() {
    DisabledObjects.clear();
    for (const Ref<SceneObject>& object : DisableWhileFade) {
        // Only objects that were on are noted, so the end of the opening does not switch on
        // something the scene keeps off.
        if (!object || !object->IsActiveSelf()) continue;
        object->SetActive(false);
        DisabledObjects.push_back(object);
    }
}

void qvZoomBase::WaitForLevelMenu() {
    const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance();
    const Ref<GameManager> session = GameManager::Instance();
    if (!menus || menus->mMenuComparer || !session) return;
    const Adv::advGameplayMenuManager::LoadedMenus* menu = menus->GetLevelMenu(session->GetCurrentLevel());
    // No holder is needed when the level has no menu of its own or the menu's scene is already
    // loaded.
    if (!menu || menu->MenuName.empty() || ScenesLoader::IsSceneLoaded(menu->MenuName, false)) return;
    OnPanelStartLoading(menu->MenuName);
}

void qvZoomBase::OnPanelStartLoading(const std::string& menu) {
    const Ref<SceneObject> holder = SceneObject::Create(Owner().Name() + " (after menu)", Owner().Parent());
    // Gives the holder the window's place among its siblings. The index has to be read before the
    // window moves, since afterwards it would count within the holder.
    holder->SetSiblingIndex(Owner().SiblingIndex());
    Owner().SetParent(holder);
    const Ref<qvZoomAnimAfterMenu> after = holder->AddComponent<qvZoomAnimAfterMenu>();
    after->SetMenuName(menu);
    after->SetChild(&Owner());
}

Routine qvZoomBase::FadeIn() {
    co_await Seconds(kOpenDelaySeconds);
    // p2 is the window's home and p1 the start of the flight, both in local space. The zone centre
    // is a world position, so it is set as such and read back: under an unscaled, unrotated parent
    // at (100, 0), a centre at (300, 200) gives p1 = (200, 200). Closing flies back to p1.
    p2 = Owner().LocalPosition();
    const Vec2 zoneCenter = *Adv::advActionMB::ZoneCenter;
    Owner().SetPosition({zoneCenter.x, zoneCenter.y, 0});
    p1 = Owner().LocalPosition();
    // Only the move reports its end; the scale tween has the same duration and needs no handler of
    // its own.
    Tweens::Move(&Owner(), p2, FadeAnimDuration, Space::Local).OnComplete({this, &qvZoomBase::EndOfOpening});
    InitScale.x *= gfxAdjustScaleFactor.x;
    InitScale.y *= gfxAdjustScaleFactor.y;
    Tweens::Scale(&Owner(), InitScale, FadeAnimDuration).SetEase(Ease::OutSine);
    PlaySound(SoundZoomOpen);
    if (const Ref<GameManager> session = GameManager::Instance()) session->ZoomFadeIn(&Owner());
}

void qvZoomBase::EndOfOpening() {
    // An end that is reported after a close has begun must not unlock gameplay or mark the window
    // open.
    if (phase_ != Phase::Opening) return;
    phase_ = Phase::Open;
    StartRoutine(DelayedSetupZoomViewRect());
    SetLocked(false);
    if (const Ref<GameManager> session = GameManager::Instance()) session->ZoomFadeInEnded(&Owner());
}

Routine qvZoomBase::DelayedSetupZoomViewRect() {
    // The view is measured from ZoomRect's world bounds, so it waits until the window has settled
    // at its final place and size. The hidden objects come back only after the view is set.
    co_await NextFrame();
    co_await NextFrame();
    // A close that came meanwhile has put the camera back to its full view for the flight home.
    if (phase_ != Phase::Open) co_return;
    SetupZoomViewRect(false);
    for (const Ref<SceneObject>& object : DisabledObjects) {
        if (object) object->SetActive(true);
    }
}

void qvZoomBase::SetupZoomViewRect(bool bOnlyResetViewRect) {
    if (!SetupViewRect || !HasViewCamera()) return;
    if (!ZoomRect) {
        Log::Error("qvZoom: ZoomRect not selected in scene " + Owner().Root()->Name() + "!", this);
        return;
    }
    // ApplyView measures with the collider enabled; one that was disabled is switched off again
    // afterwards, so it does not stay in the scene's physics.
    const bool wasOn = ZoomRect->IsEnabled() && ZoomRect->Owner().IsActiveInHierarchy();
    if (!wasOn) ZoomRect->SetEnabled(true);
    ApplyView(*ZoomRect, bOnlyResetViewRect);
    if (!wasOn) ZoomRect->SetEnabled(false);
}

void qvZoomBase::OnZoomClose(Ref<RootObject> level, std::shared_ptr<SceneOperationBase> operation) {
    // The event is shared by all zoom windows, so each one answers only for its own scene root.
    if (!level || level != MyLevel) return;
    if (const auto unload = std::dynamic_pointer_cast<SceneOperation>(operation)) {
        // Holds the unload so the scene outlives the closing flight. Proceed must later be given
        // the same lock object. An operation of another type is not held.
        unload->Pause(LockObject());
        heldUnload_ = operation;
    }
    // Goes through the whole list, not just DisabledObjects, as some may have been switched on
    // since the opening.
    for (const Ref<SceneObject>& object : DisableWhileFade) {
        if (object) object->SetActive(false);
    }
    if (HasViewCamera()) ResetCameraOnClose();
    // The phase changes before the routine and tweens are stopped, so any opening step that still
    // runs sees that a close is under way. The old tweens must go, or they would pull against the
    // flight back.
    phase_ = Phase::Closing;
    opening_.Stop();
    Tweens::Kill(Ref<SceneObject>(&Owner()));
    if (FadeEnabled) {
        // Gameplay is locked again for the flight; EndOfClosing releases it.
        SetLocked(true);
        Tweens::Move(&Owner(), p1, FadeAnimDuration, Space::Local).OnComplete({this, &qvZoomBase::EndOfClosing});
        Tweens::Scale(&Owner(), Vec3(0), FadeAnimDuration).SetEase(Ease::OutSine);
    } else {
        StartOperationProceed();
    }
    PlaySound(SoundZoomClose);
    if (const Ref<GameManager> session = GameManager::Instance()) session->ZoomFadeOut(&Owner());
}

void qvZoomBase::EndOfClosing() {
    SetLocked(false);
    StartOperationProceed();
}

// On the shared host, since the window's own scene is going away.
void qvZoomBase::StartOperationProceed() {
    // Moving the operation out empties heldUnload_, so OnDestroy does not let the same unload go
    // on a second time.
    std::shared_ptr<SceneOperationBase> operation = std::move(heldUnload_);
    heldUnload_ = nullptr;
    const Ref<CoroutineManager> host = CoroutineManager::Instance();
    if (!host) return;
    host->StartRoutine(DelayedOperationProceed(LockObject(), std::move(operation)));
}

Routine qvZoomBase::DelayedOperationProceed(Ref<Engine::Object> lock, std::shared_ptr<SceneOperationBase> operation) {
    // The lock and the operation are taken by value, so the routine holds its own references and
    // does not touch the window, which may be gone by the next frame. A null operation makes the
    // cast null and nothing happens.
    co_await NextFrame();
    if (const auto unload = std::dynamic_pointer_cast<SceneOperation>(operation)) unload->Proceed(lock);
}

// A window that goes before its flight back has ended (its tween then ends silently) still lets its unload go on.
void qvZoomBase::OnDestroy() {
    // The event is static and outlives the window, so a handler left on it would be called on a
    // destroyed object.
    GameManager::OnZoomClose.Remove(this, &qvZoomBase::OnZoomClose);
    UnfollowSceneView();
    if (heldUnload_) StartOperationProceed();
}

} // namespace VX
