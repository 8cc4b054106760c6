/*
 * Checks hover, drag, cursor hiding and input-method switching, mostly through direct calls on the
 * managers. The fixture loads one scene and then creates the gesture manager, the input manager
 * and the application object, which the tests share as singletons. Tests look up their objects by
 * path under "Test" and read the managers' state back. Some effects come inside the call, such as
 * the end of a hover when its object is switched off; others, such as lost focus, the pause or
 * injected mouse input, need a Step before they show.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/Mouse.h"

using namespace VX;

namespace {

/// Writes down its hover changes.
class HoverLog : public GestureObjectBase {
public:
    // Keeps the whole sequence, so a doubled or missed change shows up as well as a wrong final
    // state.
    std::vector<bool> changes;

private:
    void ProcessZoneOver(bool over) override {
        changes.push_back(over);
        GestureObjectBase::ProcessZoneOver(over);
    }
};

} // namespace

ENGINE_TYPE(HoverLog, VX::GestureObjectBase);

namespace {

class GestureManagerTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Application.json", R"({"vxApplicationParams": {}})");
        LoadScene(R"({"children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Low": {"BoxCollider2D": {}, "HoverLog": {"Priority": 1}},
            "High": {"BoxCollider2D": {}, "HoverLog": {"Priority": 5}},
            "Item": {"BoxCollider2D": {}, "DragableObject": {"Priority": 3}, "children": {"Part": {}}},
            "Fixed": {"BoxCollider2D": {}, "DragableObject": {"ReturnBack": false}}}})");
        // As the start-up makes them; focus reaches the game through the application object.
        manager = GestureManager::Instance();
        vxInputManager::Instance();
        vxApplication::Instance();
    }

    Ref<GestureManager> manager;
};

TEST_F(GestureManagerTest, ObjectsRegisterWhileEnabledAndSortByPriority) {
    Step();
    std::vector<std::string> names;
    for (const Ref<GestureObjectBase>& object : manager->GestureObjects()) names.push_back(object->Name());
    // Highest first: 5, 3, 1, then Fixed, which gives no priority and lands behind Low's 1.
    EXPECT_THAT(names, testing::ElementsAre("High", "Item", "Low", "Fixed"));
    // Switching the object off takes it out of the list at once, four to three, with no Step
    // between.
    Find("Test/Item")->SetActive(false);
    EXPECT_EQ(manager->GestureObjects().size(), 3u);
}

TEST_F(GestureManagerTest, TheHoverEndsOnResetFocusAndRemoval) {
    const Ref<HoverLog> low = Find<HoverLog>("Test/Low");
    const Ref<HoverLog> high = Find<HoverLog>("Test/High");
    manager->SetOverZone(low);
    EXPECT_TRUE(low->IsOver());
    manager->ResetMouseOver();
    EXPECT_FALSE(low->IsOver());
    EXPECT_FALSE(manager->OverZone());

    manager->SetOverZone(high);
    // Losing focus ends the hover too, but in the following frame, hence the Step.
    InputInjection::Focus(false);
    Step();
    EXPECT_THAT(high->changes, testing::ElementsAre(true, false));

    manager->SetOverZone(low);
    Find("Test/Low")->SetActive(false);
    // Two hovers make two pairs: the first ended by ResetMouseOver, the second by switching the
    // object off, without a Step.
    EXPECT_THAT(low->changes, testing::ElementsAre(true, false, true, false));
    EXPECT_FALSE(manager->OverZone());
}

TEST_F(GestureManagerTest, UncapturingEndsEveryDragWithoutADrop) {
    const Ref<DragableObject> item = Find<DragableObject>("Test/Item");
    const Ref<DragableObject> fixed = Find<DragableObject>("Test/Fixed");
    // The number after the object is the finger. Item takes finger 0, so Fixed is refused on
    // finger 0 and also on the free finger 1.
    EXPECT_TRUE(manager->DragStart(item, 0, {}, {}, false, false));
    EXPECT_FALSE(manager->DragStart(fixed, 0, {}, {}, false, false)) << "one object per finger";
    EXPECT_FALSE(manager->DragStart(fixed, 1, {}, {}, false, false)) << "a finger drag holds the screen";
    // Moves the object by hand, so that the return to the start has (100, 50, 0) to undo.
    Find("Test/Item")->SetLocalPosition({100, 50, 0});
    EXPECT_EQ(manager->GetCapturedCount(), 1);

    manager->UncaptureAllObjects();
    EXPECT_EQ(manager->GetCapturedCount(), 0);
    EXPECT_FALSE(item->DragStarted);
    EXPECT_FALSE(fixed->DragStarted);
    EXPECT_EQ(Find("Test/Item")->LocalPosition(), Vec3(0)) << "returned to where it started";
    EXPECT_EQ(DragableObject::mDragableList().size(), 2u);
}

TEST_F(GestureManagerTest, TheCursorHidesWhileAnyHolderAsksOutsideThePause) {
    std::vector<bool> hides;
    PlayerCursor::OnCursorHide.Add([&](bool hidden) { hides.push_back(hidden); });
    const Ref<SceneObject> first = Find("Test/Low");
    const Ref<SceneObject> second = Find("Test/High");
    // Open hides after these four calls: first 2 - 1 = 1, second 1, so the pointer stays hidden.
    PlayerCursor::SetVisible(false, first);
    PlayerCursor::SetVisible(false, first);
    PlayerCursor::SetVisible(false, second);
    PlayerCursor::SetVisible(true, first);
    // IsVisible with a holder answers true while that holder still has a hide open. IsHided tells
    // the state of the pointer itself.
    EXPECT_TRUE(PlayerCursor::IsVisible(first)) << "each hiding call needs its own showing call";
    EXPECT_TRUE(PlayerCursor::IsHided());
    EXPECT_FALSE(Mouse::IsCursorVisible());

    // The global pause shows the pointer, whatever asks to hide it.
    const Ref<SceneObject> menu = SceneObject::Create("Menu");
    // The pause takes effect at the end of a frame; the cursor follows in the next.
    vxApplication::SetPause(menu, true);
    Step(2);
    EXPECT_FALSE(PlayerCursor::IsHided());
    vxApplication::SetPause(menu, false);
    Step(2);
    EXPECT_TRUE(PlayerCursor::IsHided());

    PlayerCursor::SetVisible(true, first);
    // The last open hide belongs to second, which never shows the cursor again; its destruction
    // releases the hide.
    DestroyNow(second);
    Step();
    EXPECT_FALSE(PlayerCursor::IsVisible());
    EXPECT_FALSE(PlayerCursor::IsHided());
    // Without the hardware option the game draws its own pointer, so the system's stays hidden.
    EXPECT_FALSE(Mouse::IsCursorVisible());
    // Changes of the pointer are reported, not calls: hidden by the first of three hiding calls,
    // shown by the pause, hidden after it, shown when the last holder goes.
    EXPECT_THAT(hides, testing::ElementsAre(true, false, true, false));
}

TEST_F(GestureManagerTest, ACarriedItemHidesTheMouseCursorUntilItIsLetGo) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
    ASSERT_TRUE(input->IsMouseActive());
    EXPECT_TRUE(manager->DragStart(Find<DragableObject>("Test/Item"), 0, {}, {}, false, false));
    EXPECT_TRUE(PlayerCursor::IsHided());
    manager->UncaptureAllObjects();
    EXPECT_FALSE(PlayerCursor::IsHided());
}

TEST_F(GestureManagerTest, AMousePressMakesTheMouseTheInputMethod) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    TouchManager::Instance();
    input->SetIsGamepadActive(true);
    ASSERT_FALSE(input->IsMouseActive());
    InputInjection::MouseButton({100, 100}, 0, true);
    Step();
    InputInjection::MouseButton({100, 100}, 0, false);
    Step();
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_FALSE(input->IsGamepadActive());
}

TEST_F(GestureManagerTest, InGamepadModeOnlyAMouseMovedFarEnoughTakesOver) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    InputInjection::MouseMove({300, 300});
    Step();
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Gamepad);
    ASSERT_TRUE(input->IsGamepadActive());
    InputInjection::MouseMove({310, 300});
    Step();
    EXPECT_TRUE(input->IsGamepadActive()) << "10 pixels are not enough";

    // The gamepad's cursor moves the system pointer too, which is not the player's doing.
    EXPECT_EQ(input->SetMousePosition({600, 400, 0}), Vec3(600, 400, 0));
    Step();
    EXPECT_TRUE(input->IsGamepadActive());
    EXPECT_EQ(input->GetMousePosition(), Vec3(600, 400, 0));

    // 11 pixels from (600, 400), against the 10 refused above. The jump made by SetMousePosition
    // was not counted as movement.
    InputInjection::MouseMove({611, 400});
    Step();
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_FALSE(input->IsGamepadActive());
    EXPECT_EQ(input->GetMousePosition(), Vec3(611, 400, 0));
}

TEST_F(GestureManagerTest, TheInputMethodHoldsWhileLocked) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    std::vector<std::string> seen;
    vxInputManager::OnMouseActivateChanged.Add([&](bool on) { seen.push_back(on ? "mouse on" : "mouse off"); });
    vxInputManager::OnGamepadActivated.Add([&](bool on) { seen.push_back(on ? "pad on" : "pad off"); });
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_FALSE(input->IsGamepadActive());

    input->LockChangeState = true;
    // Forgets the events of the switch to the mouse, so what arrives next belongs to the locked
    // time.
    seen.clear();
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Gamepad);
    input->SetIsMouseActive(false);
    EXPECT_TRUE(input->IsMouseActive());
    EXPECT_TRUE(seen.empty());

    // The mouse and the gamepad exclude each other.
    input->LockChangeState = false;
    // Switching the mouse off without naming a successor gives the turn to the gamepad, not to
    // touch, and the off event comes first.
    input->SetIsMouseActive(false);
    EXPECT_THAT(seen, testing::ElementsAre("mouse off", "pad on"));
    EXPECT_FALSE(input->IsTouchActive());
}

} // namespace
