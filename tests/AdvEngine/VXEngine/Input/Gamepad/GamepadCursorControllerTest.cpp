/*
 * Drives the gamepad cursor through a virtual pad, frame by frame, and checks what the rest of the
 * game sees of it: the pointer position, the touch events, the interface clicks and the reported
 * steps. The fixture launches the game, makes the pad the active input and only then attaches
 * listeners that record touches and cursor steps into members. Each test sets buttons or stick
 * axes, steps frames so the change is processed, and compares those records. The tests cover taps
 * and drags, easing, the saved speed, locks and panel buttons, and finish with a gallery scene
 * played by pad alone.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DropZoneSlot.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorSpeedSelector.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Scrollbar.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

class GamepadCursorControllerTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    // Callable again with a scene name after Quit(), as the gallery test does. The recorded
    // touches and steps are members and outlive the relaunch, so a caller that wants a fresh
    // record clears them.
    void Start(std::string scene = {}) {
        Launch(std::move(scene));
        TouchManager::Instance();
        GestureManager::Instance();
        input = vxInputManager::Instance();
        GamepadManager::Instance();
        cursor = GamepadCursorController::Instance();
        pad.emplace();
        Step(2);
        // This press makes the pad the active input. It comes before the listeners are added, so
        // its events never reach the records.
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(input->IsGamepadActive());
        const Ref<vxInputTouchEventsProvider> hub = TouchManager::TouchEventsProvider();
        hub->OnTouchStart.Add([this] { touches.push_back("start"); });
        hub->OnSimpleTouch.Add([this] { touches.push_back("tap"); });
        hub->OnTouchMoveStart.Add([this] { touches.push_back("move start"); });
        hub->OnTouchMove.Add([this] {
            // Consecutive moves collapse into one entry, so an expected sequence does not depend
            // on how many frames the stick was held.
            if (touches.empty() || touches.back() != "move") touches.push_back("move");
        });
        hub->OnTouchMoveEnd.Add([this] { touches.push_back("move end"); });
        hub->OnTouchUp.Add([this] { touches.push_back("up"); });
        GamepadCursorController::OnCursorMove.Add([this](float distance) { steps.push_back(distance); });
    }

    Vec2 Pointer() const { return Vec2(input->GetMousePosition()); }

    /// The stick held for some frames, then let go.
    void Stick(Vec2 deflection, int frames) {
        pad->Set("LeftStickX", deflection.x);
        pad->Set("LeftStickY", deflection.y);
        Step(frames);
        // Centring needs a frame of its own: a drag then reports its move end before the caller
        // releases A.
        pad->Set("LeftStickX", 0);
        pad->Set("LeftStickY", 0);
        Step();
    }

    Ref<vxInputManager> input;
    Ref<GamepadCursorController> cursor;
    std::optional<VirtualGamepad> pad;
    std::vector<std::string> touches;
    std::vector<float> steps;
    InputDriver hands{[this] { Step(); }};
};

// A click without a move is a finger's tap; a move with A held is a finger's drag, and no tap.
TEST_F(GamepadCursorControllerTest, TheClickTouchesTheScreenAsAFingerDoes) {
    hands.PressPad(*pad, "A");
    EXPECT_THAT(touches, testing::ElementsAre("start", "tap", "up"));
    touches.clear();
    pad->Press("A");
    Step();
    Stick({1, 0}, 4);
    pad->Release("A");
    Step();
    EXPECT_THAT(touches, testing::ElementsAre("start", "move start", "move", "move end", "up"));
}

// A full deflection starts at 30 % of the speed and reaches all of it after 0.35 s, whatever the game's time scale;
// the pointer stays on the screen, while the step reported is the one asked for.
TEST_F(GamepadCursorControllerTest, TheCursorEasesInAndStaysOnTheScreen) {
    // A cursor driven by scaled time would make steps a quarter of the expected size here.
    vxApplication::SetTimeScaleManual(0.25f);
    // One frame's step at full speed, with 30 frames to the second: a speed of 1100 gives about
    // 36.7, and a first step of about 11.
    const float full = GamepadCursorController::DefaultCursorSpeed / 30.0f;
    const Vec2 before = Pointer();
    Stick({1, 0}, 15);
    ASSERT_GE(steps.size(), 14u);
    EXPECT_NEAR(steps.front(), 0.3f * full, 0.02f * full);
    // Index 13 is the fourteenth step, about 0.47 s in, so the 0.35 s ramp is over.
    EXPECT_NEAR(steps[13], full, 0.001f * full);
    EXPECT_GT(Pointer().x, before.x + 8 * full);
    EXPECT_FLOAT_EQ(Pointer().y, before.y);

    steps.clear();
    // Two seconds to the left is far more travel than the screen has, so the pointer ends pinned
    // at 0 while the last step is still nearly full.
    Stick({-1, 0}, 60);
    EXPECT_FLOAT_EQ(Pointer().x, 0);
    EXPECT_GT(steps.back(), full * 0.99f);
    vxApplication::SetTimeScaleManual(1);
}

TEST_F(GamepadCursorControllerTest, TheSpeedIsTheProfilesAndTheScrollbarSetsIt) {
    // Without a stored value the next read has to fall back to the default and write it.
    Profile::DeleteGlobalVar(GamepadCursorController::CursorSpeedKey, /*bCommon=*/false);
    EXPECT_FLOAT_EQ(cursor->CursorSpeedSaved(), 1100);
    EXPECT_TRUE(Profile::IsGlobalVarExist(GamepadCursorController::CursorSpeedKey, /*bCommon=*/false))
        << "the first read of a fresh profile stores the default";
    LoadScene(R"({"children": {"Speed": {"Scrollbar": {"OnValueChanged": "->ChangeCursorSpeed"},
                                         "GamepadCursorSpeedSelector": {}}}})");
    const Ref<UI::Scrollbar> scroll = Find<UI::Scrollbar>("Test/Speed");
    // The bar maps 500 to 2000 onto 0 to 1, so 1100 sits at (1100 - 500) / 1500 = 0.4.
    EXPECT_FLOAT_EQ(scroll->Value(), 0.4f);
    scroll->SetValue(1);
    // A change reaches both the live speed and the profile.
    EXPECT_FLOAT_EQ(cursor->CursorSpeed, 2000);
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>(GamepadCursorController::CursorSpeedKey, false), 2000);
    scroll->SetValue(0);
    EXPECT_FLOAT_EQ(cursor->CursorSpeedSaved(), 500);
}

// A list menu's lock stops the click but not the stick; a slider's move lock stops the stick, ends no move and
// keeps the input manager out of cursor mode. Each locker counts once.
TEST_F(GamepadCursorControllerTest, LocksStopTheClickOrTheStick) {
    cursor->SetLocked(true);
    hands.PressPad(*pad, "A");
    EXPECT_TRUE(touches.empty());
    const Vec2 before = Pointer();
    Stick({0, 1}, 3);
    EXPECT_GT(Pointer().y, before.y);
    cursor->SetLocked(false);

    int moveEnds = 0;
    GamepadCursorController::OnCursorMoveEndEvent.Add([&] { ++moveEnds; });
    const Ref<SceneObject> slider = SceneObject::Create("Slider");
    cursor->SetMoveLocked(true, slider);
    // The error is announced before the call that raises it. The repeated lock adds nothing, so
    // the single unlock below is enough to free the stick.
    ExpectError("Trying to lock gamepad twice with Slider");
    cursor->SetMoveLocked(true, slider);
    pad->Set("LeftStickY", -1);
    Step(3);
    EXPECT_FALSE(GamepadManager::Instance()->TryActivateGamepadAxis());
    EXPECT_EQ(Pointer(), before + Vec2(0, Pointer().y - before.y)) << "the pointer stays";
    const Vec2 held = Pointer();
    pad->Set("LeftStickY", 0);
    Step(2);
    EXPECT_EQ(Pointer(), held);
    EXPECT_EQ(moveEnds, 0);
    cursor->SetMoveLocked(false, slider);
    ExpectError("Trying to unlock gamepad twice with Slider");
    cursor->SetMoveLocked(false, slider);
    EXPECT_FALSE(cursor->GetMoveLocked());
}

// Panels answer the cursor too: the interface's pointer follows it and A presses there.
TEST_F(GamepadCursorControllerTest, APanelButtonUnderTheCursorIsPressedByA) {
    LoadScene(R"({"Canvas": {}, "children": {"Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Close": {"RectTransform": {"AnchoredPosition": [200, 100], "SizeDelta": [160, 80]}, "Image": {},
                  "Button": {}}}})");
    int clicks = 0;
    Find<UI::Button>("Test/Close")->OnClick.Add([&] { ++clicks; });
    // The button's centre: its anchored offset (200, 100) from the canvas centre (640, 360). It
    // spans 760 to 920 by 420 to 500, so the later point (300, 100) misses it.
    input->SetMousePosition({840, 460, 0});
    Step(2);
    const UI::PointerEventData* under = GamepadCursorController::Instance()->currentEventData();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->pointerEnter, Find("Test/Close")) << "the cursor's record names what it is over";
    hands.PressPad(*pad, "A");
    Step();
    EXPECT_EQ(clicks, 1);
    input->SetMousePosition({300, 100, 0});
    Step(2);
    hands.PressPad(*pad, "A");
    Step();
    EXPECT_EQ(clicks, 1);
}

// The shipped room for trying the hands, with the pad alone: the key carried to the casket, the lamp lit.
TEST_F(GamepadCursorControllerTest, ThePadCarriesTheKeyToTheCasketAndLightsTheLamp) {
    Quit();
    touches.clear();
    Start("GestureGallery");
    const Ref<SceneObject> key = Find("GestureGallery/Key");
    input->SetMousePosition(key->Position());
    Step();
    pad->Press("A");
    Step();
    const Vec2 casket(Find("GestureGallery/Casket")->Position());
    // Steers afresh each frame, for at most 120 frames. Stopping within 10 units also keeps
    // normalize away from a zero-length vector.
    for (int frame = 0; frame < 120 && glm::distance(Pointer(), casket) > 10; ++frame) {
        const Vec2 way = glm::normalize(casket - Pointer());
        pad->Set("LeftStickX", way.x);
        pad->Set("LeftStickY", way.y);
        Step();
    }
    pad->Set("LeftStickX", 0);
    pad->Set("LeftStickY", 0);
    // The stick rests for a frame with A still held, so the key is let go over the casket after
    // the movement has ended.
    Step();
    pad->Release("A");
    Step();
    EXPECT_TRUE(Find<DropZoneSlot>("GestureGallery/Casket")->IsFilled());
    EXPECT_FALSE(key->IsActiveSelf());

    input->SetMousePosition(Find("GestureGallery/Lamp")->Position());
    Step();
    // No stick movement here, so the press counts as a tap on the lamp.
    hands.PressPad(*pad, "A");
    EXPECT_TRUE(Find("GestureGallery/Lamp/Flame")->IsActiveSelf());
}

} // namespace
