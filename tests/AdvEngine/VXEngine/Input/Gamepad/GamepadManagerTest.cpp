#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadObject.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/InputMap.h"
#include "Engine/Input/InputPlayer.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

/// Writes down which listener heard which action.
class Listener : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    /// Removes these handlers of the same action when it hears one.
    std::vector<Ref<Listener>> removeOnHearing;

    void Heard(const ActionEvent& event) {
        heard->push_back(Name() + ":" + event.action);
        for (const Ref<Listener>& other : removeOnHearing)
            GamepadManager::RemoveInputEventDelegate_ButtonPress(event.action, Handler(other));
    }
    static GamepadManager::ActionDelegate Handler(Ref<Listener> listener) {
        return GamepadManager::ActionDelegate(listener, &Listener::Heard);
    }
};

} // namespace

ENGINE_TYPE(Listener, Engine::Component);

namespace {

class GamepadManagerTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        TouchManager::Instance();
        input = vxInputManager::Instance();
        manager = GamepadManager::Instance();
        pad.emplace();
        Step(2);
    }

    /// The first press only takes the pad up.
    void TakeUpThePad() {
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(input->IsGamepadActive());
    }

    Ref<Listener> MakeListener(std::string name) {
        const Ref<Listener> listener = SceneObject::Create(std::move(name))->AddComponent<Listener>();
        listener->heard = &heard;
        return listener;
    }

    Ref<vxInputManager> input;
    Ref<GamepadManager> manager;
    std::optional<VirtualGamepad> pad;
    std::vector<std::string> heard;
    InputDriver hands{[this] { Step(); }};
};

// Handlers run newest first; one registered twice is refused with a message and runs once; a handler that removes
// older ones of the same list in the middle of the walk leaves a walk that still ends well.
TEST_F(GamepadManagerTest, PressHandlersRunNewestFirstOncePerRegistration) {
    const Ref<Listener> first = MakeListener("First");
    const Ref<Listener> second = MakeListener("Second");
    GamepadManager::AddInputEventDelegate_ButtonPress("HintClick", Listener::Handler(first));
    GamepadManager::AddInputEventDelegate_ButtonPress("HintClick", Listener::Handler(second));
    ExpectError("GamepadManager:: try add delegate twice for action HintClick!");
    GamepadManager::AddInputEventDelegate_ButtonPress("HintClick", Listener::Handler(second));
    TakeUpThePad();
    hands.PressPad(*pad, "Y");
    EXPECT_THAT(heard, testing::ElementsAre("Second:HintClick", "First:HintClick"));
    EXPECT_TRUE(GamepadManager::ExistsInputEventDelegate_ButtonPress("HintClick", Listener::Handler(first)));

    heard.clear();
    const Ref<Listener> third = MakeListener("Third");
    third->removeOnHearing = {first, second};
    GamepadManager::AddInputEventDelegate_ButtonPress("HintClick", Listener::Handler(third));
    hands.PressPad(*pad, "Y");
    EXPECT_THAT(heard, testing::ElementsAre("Third:HintClick"));
    EXPECT_FALSE(GamepadManager::ExistsInputEventDelegate_ButtonPress("HintClick", Listener::Handler(first)));
}

// While a finger or the mouse is the input, the pad's events reach no handler: the press that takes the pad up is
// not heard.
TEST_F(GamepadManagerTest, EventsReachHandlersOnlyWhileThePadIsTheInput) {
    const Ref<Listener> listener = MakeListener("Listener");
    GamepadManager::AddInputEventDelegate_ButtonPress("ClosePanel", Listener::Handler(listener));
    GamepadManager::AddInputEventDelegate_AxisActive("SliderHor", Listener::Handler(listener));
    hands.PressPad(*pad, "B");
    EXPECT_TRUE(heard.empty());
    hands.PressPad(*pad, "B");
    EXPECT_THAT(heard, testing::ElementsAre("Listener:ClosePanel"));
    hands.Tap({300, 300});
    ASSERT_FALSE(input->IsGamepadActive());
    heard.clear();
    InputMap::Players().front()->OnPressed.Raise(ActionEvent{.action = "ClosePanel", .axis = 1});
    EXPECT_TRUE(heard.empty());
    // The stick reports its axis every frame it is off centre.
    pad->Set("LeftStickX", 0.8f);
    Step(3);
    EXPECT_GE(std::ranges::count(heard, "Listener:SliderHor"), 2);
}

TEST_F(GamepadManagerTest, RemovingAMissingHandlerIsSilentOnlyForReleases) {
    const Ref<Listener> listener = MakeListener("Listener");
    GamepadManager::RemoveInputEventDelegate_ButtonRelease("Nothing", Listener::Handler(listener));
    GamepadManager::RemoveInputEventDelegate_ButtonRelease("   ", Listener::Handler(listener));
    ExpectError("GamepadManager:: delegate to remove not found for action Nothing!", 2);
    GamepadManager::RemoveInputEventDelegate_ButtonPress("Nothing", Listener::Handler(listener));
    GamepadManager::RemoveInputEventDelegate_AxisActive("Nothing", Listener::Handler(listener));
}

TEST_F(GamepadManagerTest, TheElementOfAnActionIsTheLastOneBoundToIt) {
    EXPECT_EQ(manager->GetButtonByAction("CursorClick"), "A");
    EXPECT_EQ(manager->GetButtonByAction("HintClick"), "Y");
    EXPECT_EQ(manager->GetButtonByAction(""), "");
    EXPECT_EQ(manager->GetButtonByAction("NoSuchAction"), "");
    ASSERT_TRUE(InputMap::Configure(R"({"actions": [{"id": 0, "name": "OpenMap"}],
        "maps": [{"elements": [{"element": "X", "action": "OpenMap"}, {"element": "Start", "action": "OpenMap"}]}]})"));
    ASSERT_TRUE(manager->SelectPlayer(0));
    EXPECT_EQ(manager->GetButtonByAction("OpenMap"), "Start");
    EXPECT_FALSE(manager->SelectPlayer("Nobody"));
    EXPECT_EQ(manager->GetButtonByAction("OpenMap"), "");
}

// The pad is taken up by any button; the arrows only by the cross, the cursor only by the stick.
TEST_F(GamepadManagerTest, ActivityQuestionsFollowTheHeldControls) {
    EXPECT_FALSE(manager->CheckActivity());
    pad->Press("DPadLeft");
    Step();
    EXPECT_TRUE(manager->CheckActivity());
    EXPECT_TRUE(manager->TryActivateGamepadArrows());
    EXPECT_FALSE(manager->TryActivateGamepadAxis());
    pad->Release("DPadLeft");
    pad->Set("LeftStickY", -0.9f);
    Step();
    EXPECT_TRUE(manager->CheckActivity());
    EXPECT_FALSE(manager->TryActivateGamepadArrows());
    EXPECT_TRUE(manager->TryActivateGamepadAxis());
}

TEST_F(GamepadManagerTest, LockingTellsEveryoneThePadIsOff) {
    std::vector<bool> told;
    GamepadManager::OnActivate.Add([&](bool active) { told.push_back(active); });
    TakeUpThePad();
    manager->SetIsLock(true);
    manager->SetIsLock(false);
    EXPECT_THAT(told, testing::ElementsAre(true, false));
    EXPECT_EQ(manager->DefaultSettings.ActionName, "CursorClick");
    EXPECT_TRUE(manager->IconsList());
}

// A pad-only hint is hidden while the mouse is in use, shows with the first press of the pad, and goes again.
TEST_F(GamepadManagerTest, AGamepadObjectFollowsThePad) {
    LoadScene(R"({"children": {"Hint": {"GamepadObject": {}}, "Other": {"GamepadObjectSwitch": {}}}})");
    hands.Click({600, 400});
    Step();
    EXPECT_FALSE(Find("Test/Hint")->IsActiveSelf());
    EXPECT_FALSE(Find("Test/Other")->IsActiveSelf());
    hands.PressPad(*pad, "B");
    EXPECT_TRUE(Find("Test/Hint")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Other")->IsActiveSelf());
    hands.Click({600, 400});
    EXPECT_FALSE(Find("Test/Hint")->IsActiveSelf());
}

// Where the application does not allow gamepads, the manager switches itself off, and the pad takes nothing up.
using GamepadManagerWithoutLeave = GameTest;

TEST_F(GamepadManagerWithoutLeave, StaysOffWhereGamepadsAreNotAllowed) {
    WriteResource("Application.json", R"({"vxApplicationParams": {"IsGamepadEnabled": false}})");
    Launch();
    TouchManager::Instance();
    const Ref<vxInputManager> input = vxInputManager::Instance();
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    VirtualGamepad pad;
    Step(2);
    InputDriver([this] { Step(); }).PressPad(pad, "A");
    EXPECT_FALSE(manager->Owner().IsActiveSelf());
    EXPECT_FALSE(manager->IsGamepadEnabled());
    EXPECT_FALSE(input->IsGamepadActive());
    EXPECT_FALSE(manager->CurrentPlayer());
}

} // namespace
