/*
 * Checks who may hide the pointer, which picture it shows and who draws it. After Launch the
 * fixture takes the singletons, subscribes to the hide reports and makes one holder to hide in the
 * name of. Hiding is kept per holder; the pause overrules it, and an idle timer can hide the
 * pointer as well. The picture is the default, a chosen cursor or the gamepad's. Tests that ask
 * whether the cursor is drawn call UseMouse first, so that the mouse is the active method and the
 * pointer is shown.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Mouse.h"

using namespace VX;

namespace {

/// Draws a cursor at the middle of the screen on every overlay pass, as the pointer cursor does.
class CursorPainter : public Component {
public:
    Ref<Cursor> cursor;

private:
    void OnOverlay() override {
        if (cursor) cursor->Draw({640, 360});
    }
};

} // namespace

ENGINE_TYPE(CursorPainter, Engine::Component);

namespace {

class PlayerCursorTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        input = vxInputManager::Instance();
        cursor = PlayerCursor::Instance();
        PlayerCursor::OnCursorHide.Add([this](bool hidden) { hideReports.push_back(hidden); });
        holder = SceneObject::Create("Holder");
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void UseMouse() {
        InputInjection::MouseMove({100, 100});
        input->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
        Step();
        ASSERT_TRUE(input->IsMouseActive());
        ASSERT_FALSE(PlayerCursor::IsHided());
    }

    Ref<vxInputManager> input;
    Ref<PlayerCursor> cursor;
    Ref<SceneObject> holder;
    std::vector<bool> hideReports;
};

TEST_F(PlayerCursorTest, TheShippedCursorsAreNamedByTheReferences) {
    const Ref<CursorsManager> manager = CursorsManager::GetInstance();
    ASSERT_TRUE(manager);
    for (const std::string name : {"Quill", "Hand", "Take", "Magnifier", "Back", "Gamepad"}) {
        const Ref<Cursor> named = CursorsManager::GetCursor(name);
        ASSERT_TRUE(named) << name;
        EXPECT_TRUE(named->Texture() && named->Texture()->IsValid()) << name;
        EXPECT_EQ(named->HardwareCursorTexture(), named->Texture()) << name;
    }
    EXPECT_EQ(CursorsManager::GetDefaultCursor()->CursorName(), "Quill");
    EXPECT_EQ(CursorsManager::GetGamepadCursor()->CursorName(), "Gamepad");
    // An unknown name gives an empty reference, not the default cursor.
    EXPECT_FALSE(CursorsManager::GetCursor("Nothing"));
    EXPECT_EQ(PlayerCursor::GetCursor(), CursorsManager::GetDefaultCursor());
}

TEST_F(PlayerCursorTest, EachHideNeedsItsShowAndAGoneHolderStopsHiding) {
    PlayerCursor::SetVisible(false, holder);
    PlayerCursor::SetVisible(false, holder);
    EXPECT_TRUE(PlayerCursor::IsHided());
    // True while the holder has a hide open; the pointer's own state is IsHided.
    EXPECT_TRUE(PlayerCursor::IsVisible(holder));
    PlayerCursor::SetVisible(true, holder);
    EXPECT_TRUE(PlayerCursor::IsHided());
    PlayerCursor::SetVisible(true, holder);
    EXPECT_FALSE(PlayerCursor::IsHided());

    // A holder that goes inactive drops out for good.
    PlayerCursor::SetVisible(false, holder);
    holder->SetActive(false);
    Step();
    EXPECT_FALSE(PlayerCursor::IsHided());
    // Coming back does not bring the old hide with it; the holder has to hide anew.
    holder->SetActive(true);
    Step();
    EXPECT_FALSE(PlayerCursor::IsHided());
    PlayerCursor::SetVisible(false, holder);
    Destroy(holder);
    Step(2);
    EXPECT_FALSE(PlayerCursor::IsHided());
    // Three pairs: two hides against two shows, then the holder switched off, then the holder
    // destroyed. The second hide and the first show change nothing and are not reported.
    EXPECT_THAT(hideReports, testing::ElementsAre(true, false, true, false, true, false));
}

TEST_F(PlayerCursorTest, TheGlobalPauseShowsAHiddenPointer) {
    vxApplication::Instance();
    PlayerCursor::SetVisible(false, holder);
    const Ref<SceneObject> pauser = SceneObject::Create("Pauser");
    vxApplication::SetPause(pauser, true);
    Step(2);
    EXPECT_FALSE(PlayerCursor::IsHided());
    EXPECT_THAT(PlayerCursor::Logs(), testing::HasSubstr("pause True isHide False"));
    vxApplication::SetPause(pauser, false);
    Step(2);
    EXPECT_TRUE(PlayerCursor::IsHided());
}

TEST_F(PlayerCursorTest, ACursorChosenWhileHiddenIsIgnored) {
    UseMouse();
    cursor->SetCursor("Hand");
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Hand");
    PlayerCursor::SetVisible(false, holder);
    cursor->SetCursor("Back");
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Hand");
    EXPECT_FALSE(cursor->IsDrawn());
    PlayerCursor::SetVisible(true, holder);
    EXPECT_TRUE(cursor->IsDrawn());
    cursor->ResetCursor();
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Quill");
}

TEST_F(PlayerCursorTest, TheHideTimerHidesAStillPointer) {
    UseMouse();
    cursor->SetHideTimer(3);
    StepSeconds(2.5);
    EXPECT_FALSE(PlayerCursor::IsHided());
    // 2.5 + 0.6 = 3.1 seconds without movement, past the 3 set.
    StepSeconds(0.6);
    EXPECT_TRUE(PlayerCursor::IsHided());
    EXPECT_FALSE(cursor->IsDrawn());
    InputInjection::MouseMove({300, 200});
    Step(2);
    EXPECT_FALSE(PlayerCursor::IsHided());
    StepSeconds(2.5);
    EXPECT_FALSE(PlayerCursor::IsHided());
    // The timer runs on scaled time. 5 seconds at scale 0 add nothing to the 2.5 since the move;
    // one more at scale 1 makes 3.5.
    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_FALSE(PlayerCursor::IsHided());
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_TRUE(PlayerCursor::IsHided());
    // 0 switches the timer off and shows the pointer in the same call.
    cursor->SetHideTimer(0);
    EXPECT_FALSE(PlayerCursor::IsHided());
}

TEST_F(PlayerCursorTest, WithTheHardwareOptionTheSystemCursorShowsIt) {
    bool ready = false;
    // Init reports through a callback, so the test waits for it before touching the hardware
    // option.
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&ready] { return ready; }));
    UseMouse();
    EXPECT_TRUE(cursor->IsDrawn());
    EXPECT_FALSE(Mouse::IsCursorVisible());
    // The two pointers take turns: with the option on, the system's is visible and the game stops
    // drawing its own.
    cursor->SetHardwareCursor(true);
    EXPECT_TRUE(cursor->HardwareCursor());
    EXPECT_FALSE(cursor->IsDrawn());
    EXPECT_TRUE(Mouse::IsCursorVisible());
    cursor->SetGamepadCursor(true);
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Gamepad");
    EXPECT_FALSE(Mouse::IsCursorVisible());
}

TEST_F(PlayerCursorTest, ACursorIsASquareOfItsShareOfTheScreenWidth) {
    const Ref<Cursor> plain = CreateAsset<Cursor>("Plain");
    plain->SetSize({0.05f, 0.05f});
    // 0.05 of the width 1920 is 96, used for both sides; the height 1080 would give 54. The rect's
    // corner lies half of that, 48, from the middle.
    const Rect square = plain->DrawRect({960, 540}, {1920, 1080});
    EXPECT_FLOAT_EQ(square.width, 96);
    EXPECT_FLOAT_EQ(square.height, 96);
    // Without a picture there is nothing to shift.
    EXPECT_FLOAT_EQ(square.x, 960 - 48);
    EXPECT_FLOAT_EQ(square.y, 540 - 48);
    // Pointer heights count from the bottom and the rect from the top: 720 - 600 = 120. Quill's
    // corner sits right at the pointer, without the half-size offset.
    const Rect shifted = CursorsManager::GetCursor("Quill")->DrawRect({100, 600}, {1280, 720});
    EXPECT_FLOAT_EQ(shifted.x, 100);
    EXPECT_FLOAT_EQ(shifted.y, 120);
}

TEST_F(PlayerCursorTest, ASceneChoosesItsDefaultCursor) {
    LoadScene(R"({"DefaultCursorSelector": {"DefaultCursor": "Input/Cursors#Magnifier"}})");
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Magnifier");
    cursor->SetCursor("Hand");
    // The reset goes to the scene's choice, not to the shipped Quill.
    cursor->ResetCursor();
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Magnifier");
    cursor->SetGamepadCursor(true);
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Gamepad");
}

TEST_F(PlayerCursorTest, AnAnimatedCursorCyclesItsFramesAsItIsDrawn) {
    const Ref<Cursor> animated = CreateAsset<Cursor>("Candle");
    animated->SetAnimated(true);
    animated->SetAnimSpeed(0.1f);
    // One picture serves for all three frames, because the test reads the frame number, not the
    // image.
    const Ref<Texture> frame = CursorsManager::GetDefaultCursor()->Texture();
    animated->SetAnimTextures({frame, frame, frame});
    SceneObject::Create("Painter")->AddComponent<CursorPainter>()->cursor = animated;
    std::vector<int> frames;
    // 16 steps at three per frame reach the sixth frame but not the seventh, so the cycle is seen
    // exactly twice.
    for (int step = 0; step < 16; ++step) {
        Step();
        if (frames.empty() || frames.back() != animated->CurrentAnimFrame())
            frames.push_back(animated->CurrentAnimFrame());
    }
    // A frame lasts 0.1 s: three frames of the fixed clock.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 2, 0, 1, 2));
}

} // namespace
