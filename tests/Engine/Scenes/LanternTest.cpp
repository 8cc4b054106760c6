// The engine guide's example component, written as a game writes one, with the least of its neighbours around it.
#include "support/GameTest.h"

using namespace Engine;

namespace LanternExample {

struct advAction : Asset {};

struct advActionsManager {
    static inline StaticEvent<Ref<advAction>> OnActionExecute;
};

struct advActionMB : Component {
    Ref<advAction> Action() const { return action; }
    Ref<advAction> action;
};

struct SpriteRenderer : Component {
    void SetAlpha(float value) { alpha = value; }
    float alpha = 1;
};

/// Flickers, then stays lit, once its action has run.
class Lantern : public Engine::Component {
public:
    Ref<advActionMB> LightAction;
    Ref<SpriteRenderer> Flame;
    float FlickerSeconds = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAction(Ref<advAction> action);
    Routine Flicker();
};

} // namespace LanternExample

// Only the lantern is declared: the stand-ins must not take the names of the game's own classes in content.
ENGINE_TYPE(LanternExample::Lantern, Engine::Component, LightAction, Flame, FlickerSeconds);

namespace LanternExample {

void Lantern::OnEnable() { advActionsManager::OnActionExecute.Add(this, &Lantern::HandleAction); }
void Lantern::OnDisable() { advActionsManager::OnActionExecute.Remove(this, &Lantern::HandleAction); }

void Lantern::HandleAction(Ref<advAction> action) {
    if (action == LightAction->Action()) StartRoutine(Flicker());
}

Routine Lantern::Flicker() {
    Flame->SetAlpha(0.5f);
    co_await Seconds(FlickerSeconds);
    Flame->SetAlpha(1.0f);
}

} // namespace LanternExample

using LanternExample::Lantern;
using Lanterns = GameTest;

TEST_F(Lanterns, FlickerOnceTheirActionHasRunAndNotWhileDisabled) {
    Launch();
    const Ref<SceneObject> room = SceneObject::Create("Room");
    const auto hook = SceneObject::Create("Hook", room)->AddComponent<LanternExample::advActionMB>();
    const auto flame = SceneObject::Create("Flame", room)->AddComponent<LanternExample::SpriteRenderer>();
    hook->action = CreateAsset<LanternExample::advAction>("LightTheLantern");
    const Ref<Lantern> lantern = SceneObject::Create("Lantern", room)->AddComponent<Lantern>();
    lantern->LightAction = hook;
    lantern->Flame = flame;
    lantern->FlickerSeconds = 0.5f;

    LanternExample::advActionsManager::OnActionExecute.Raise(hook->action);
    EXPECT_EQ(flame->alpha, 0.5f);
    StepSeconds(0.5);
    EXPECT_EQ(flame->alpha, 1.0f);

    lantern->SetEnabled(false);
    LanternExample::advActionsManager::OnActionExecute.Raise(hook->action);
    EXPECT_EQ(flame->alpha, 1.0f);
}
