#pragma once

#include "AdvEngine/Game.h"

#include <unordered_set>

namespace Engine::UI {
class Button;
}

namespace VX {

/// Holds the interface buttons of its object non-interactable while any locker holds it. The buttons that were
/// interactable at the first lock come back when the last locker leaves; the others stay as they were.
class SharedInteractionComponent : public Engine::Component {
public:
    void SetNonInteractable(Ref<Engine::Object> locker);
    void SetInteractable(Ref<Engine::Object> locker);
    /// Exactly one locker holds it.
    bool ItIsFirstLocker() const { return _lockers.size() == 1; }
    /// No locker holds it.
    bool IsLastLocker() const { return _lockers.empty(); }

    /// Every active one below the scene root of `object`, for the fade objects and the blur to lock together.
    static std::vector<Ref<SharedInteractionComponent>> InSceneOf(SceneObject& object);
    static void LockScene(SceneObject& object, Ref<Engine::Object> locker);
    static void UnlockScene(SceneObject& object, Ref<Engine::Object> locker);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<Engine::UI::Button>> _buttons;
    std::vector<Ref<Engine::UI::Button>> _affectedButtons;
    std::unordered_set<Ref<Engine::Object>> _lockers;
    bool _interactionEnabled = true;
};

} // namespace VX
