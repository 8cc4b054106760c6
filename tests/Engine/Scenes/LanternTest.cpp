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

ENGINE_TYPE(LanternExample::advAction, Engine::Asset);
ENGINE_TYPE(LanternExample::advActionMB, Engine::Component, action);
ENGINE_TYPE(LanternExample::SpriteRenderer, Engine::Component);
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
    WriteResource("Actions/LightTheLantern.json", R"({"$type": "LanternExample.advAction"})");
    LoadScene(R"({"children": {
        "Hook": {"LanternExample.advActionMB": {"action": "Actions/LightTheLantern"}},
        "Flame": {"LanternExample.SpriteRenderer": {}},
        "Lantern": {"LanternExample.Lantern": {"LightAction": "../Hook", "Flame": "../Flame", "FlickerSeconds": 0.5}}
    }})");
    const auto flame = Find<LanternExample::SpriteRenderer>("Test/Flame");
    const auto action = Resources::Load<LanternExample::advAction>("Actions/LightTheLantern");
    ASSERT_TRUE(action);

    LanternExample::advActionsManager::OnActionExecute.Raise(action);
    EXPECT_EQ(flame->alpha, 0.5f);
    StepSeconds(0.5);
    EXPECT_EQ(flame->alpha, 1.0f);

    Find<Lantern>("Test/Lantern")->SetEnabled(false);
    LanternExample::advActionsManager::OnActionExecute.Raise(action);
    EXPECT_EQ(flame->alpha, 1.0f);
}
