/*
 * Plays the object's effect from the first frame, waits for its animation and then deactivates the
 * object. With Once set, a flag saved in the profile under the scene's name is checked before
 * playing and written after it, so a later visit hides the object without playing.
 */
#include "AdvEngine/VXEngine/Effects/EffectCompleted.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::EffectCompleted, Engine::Component, Once, LockGameplay);

namespace VX {
namespace {

void LockGameplayFor(bool lock, SceneObject& holder) {
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->SetGameplayLocked(lock, &holder, /*bHideCursor=*/true);
    }
}

} // namespace

void EffectCompleted::OnCreate() { effect = Owner().AddComponent<vxEffect>(); }

void EffectCompleted::OnFirstFrame() { StartRoutine(Play()); }

std::string EffectCompleted::SaveName() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // An object Smoke below Room gives "Smoke_Room_effcompl". Two objects in one scene with the
    // same name and parent name would share one flag.
    return Owner().Name() + "_" + (parent ? parent->Name() : std::string()) + "_effcompl";
}

std::string EffectCompleted::SceneName() {
    if (_SceneName.empty()) _SceneName = Owner().Root()->Name();
    return _SceneName;
}

bool EffectCompleted::IsEffectCompleted() const {
    const std::string location = const_cast<EffectCompleted*>(this)->SceneName();
    // A flag saved as false counts as not completed, just like a missing one.
    return Profile::IsLocalVarExist(SaveName(), location) && Profile::LoadLocalVar<bool>(SaveName(), location);
}

void EffectCompleted::SetEffectCompleted(bool completed) { Profile::SaveLocalVar(SaveName(), completed, SceneName()); }

Routine EffectCompleted::Play() {
    if (Once && IsEffectCompleted()) {
        Owner().SetActive(false);
        SetEffectCompleted(true);
        co_return;
    }
    if (LockGameplay) LockGameplayFor(true, Owner());
    if (effect) co_await effect->WaitForAnimation();
    if (LockGameplay) LockGameplayFor(false, Owner());
    Owner().SetActive(false);
    // Written only once the animation is over, so an effect left halfway plays again next time.
    if (Once) SetEffectCompleted(true);
}

} // namespace VX
