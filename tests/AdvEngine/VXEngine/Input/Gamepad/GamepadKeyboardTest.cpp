#include "AdvEngine/VXEngine/Input/Gamepad/GamepadKeyboard.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextField.h"
#include "Tyvelle/KeyboardButtons.h"
#include "Tyvelle/TyvelleController.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

/// The shipped naming panel opened by a pad player: its keyboard comes up at once, driven by the pad.
class GamepadKeyboardTest : public GameTest {
protected:
    static constexpr const char* Panel = "RenameProfile";

    GamepadKeyboardTest() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
    }

    void OpenWithThePad() {
        Launch("Boot");
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        TouchManager::Instance();
        GamepadManager::Instance();
        pad.emplace();
        Step(2);
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(vxInputManager::Instance()->IsGamepadActive());
        GameScenesManager::Instance()->LoadPanel(Panel);
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded(Panel); }, 5));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        ASSERT_TRUE(StepUntil([] { return PadLayer() && PadLayer()->IsActiveAndEnabled(); }, 2));
        Step(2);
        Field()->SetText("");
    }

    static Ref<UI::TextField> Field() { return Find<UI::TextField>("RenameProfile/Canvas/Frame/Paper/Name"); }
    static Ref<GamepadKeyboard> PadLayer() {
        const Ref<SceneObject> keyboard = qvButtonShowKeyboard::GetVirtualKeyboard();
        return keyboard ? keyboard->GetComponentInChildren<GamepadKeyboard>(Inactive::Include) : nullptr;
    }
    static std::string Lit() {
        const Ref<ButtonBase> key = TyvelleController::Get()->SelectedKey();
        return key ? key->Owner().Name() : "";
    }

    std::optional<VirtualGamepad> pad;
    InputDriver hands{[this] { Step(); }};
};

// The pad player walks the keys with the cross and presses with A, each on the release and each once, though the
// panel's own arrow selection hears the same buttons; the keys wrap round.
TEST_F(GamepadKeyboardTest, TheCrossWalksTheKeysAndAPressesThemOnTheRelease) {
    OpenWithThePad();
    EXPECT_TRUE(GamepadKeyboard::GamepadKeyboardActive());
    EXPECT_FALSE(TyvelleController::Get()->IsMouse);
    EXPECT_EQ(Lit(), "q");

    pad->Press("DPadRight");
    Step(2);
    EXPECT_EQ(Lit(), "q");
    pad->Release("DPadRight");
    Step();
    EXPECT_EQ(Lit(), "w");
    // The naming panel lets the cross walk its controls: the keyboard keeps the cross and the enter action to itself.
    EXPECT_TRUE(vxInputManager::Instance()->IsGamepadArrowsSelect());

    for (const char* element : {"DPadDown", "DPadLeft", "DPadLeft"}) hands.PressPad(*pad, element);
    EXPECT_EQ(Lit(), "l");
    pad->Press("A");
    Step(2);
    EXPECT_EQ(Field()->GetText(), "");
    pad->Release("A");
    Step();
    EXPECT_EQ(Field()->GetText(), "l");
    // Up from the end of the second row is the end of the first: the erasing key, then the last letter before it.
    hands.PressPad(*pad, "DPadUp");
    EXPECT_EQ(Lit(), "BACKSPACE");
    hands.PressPad(*pad, "DPadLeft");
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Field()->GetText(), "lp");
}

// With the pad's cursor resting on a key, that key is the lit one, and A types it once: the cursor's click, not the
// keyboard's enter as well.
TEST_F(GamepadKeyboardTest, AKeyUnderThePadsCursorIsTypedOnce) {
    OpenWithThePad();
    const Ref<SceneObject> key = TyvelleController::Get()->SelectedKey()->Owner().Parent()->FindChild("t");
    const Ref<UI::RectTransform> rect = key->GetComponent<UI::RectTransform>();
    vxInputManager::Instance()->SetMousePosition(Vec3(key->Position2D() + rect->LocalRect().Center(), 0));
    Step(2);
    EXPECT_EQ(Lit(), "t");
    hands.PressPad(*pad, "A");
    EXPECT_EQ(Field()->GetText(), "t");
}

// B lets go of the keyboard a frame after its release; until then the list menus stay held. The show button gives
// the keyboard back to the pad.
TEST_F(GamepadKeyboardTest, TheClosingActionLetsGoOfTheKeyboardAFrameLater) {
    OpenWithThePad();
    pad->Press("B");
    Step();
    pad->Release("B");
    Step();
    EXPECT_TRUE(GamepadKeyboard::GamepadKeyboardActive());
    Step();
    EXPECT_FALSE(GamepadKeyboard::GamepadKeyboardActive());
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded(Panel));
    hands.PressPad(*pad, "DPadRight");
    EXPECT_EQ(Lit(), "q");

    Find<ButtonBase>("RenameProfile/Canvas/Frame/Paper/Keys")->Click();
    Step(2);
    EXPECT_TRUE(GamepadKeyboard::GamepadKeyboardActive());
    hands.PressPad(*pad, "DPadRight");
    EXPECT_EQ(Lit(), "w");
}

// Taking up the mouse lets go of the pad's keyboard; the keys then answer the pointer only.
TEST_F(GamepadKeyboardTest, TheMouseTakesTheKeyboardFromThePad) {
    OpenWithThePad();
    InputInjection::MouseMove({300, 300});
    Step();
    InputInjection::MouseMove({400, 320});
    StepUntil([] { return !vxInputManager::Instance()->IsGamepadActive(); }, 2);
    Step(2);
    EXPECT_FALSE(GamepadKeyboard::GamepadKeyboardActive());
    EXPECT_FALSE(PadLayer()->Owner().IsActiveSelf());
}

} // namespace
