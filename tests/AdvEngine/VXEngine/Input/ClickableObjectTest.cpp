/*
 * Checks how a clickable zone gathers answers from its click handlers, when it accepts a click,
 * what counts as a hit, and how a press-and-hold is timed. A small scene is loaded once per test,
 * and the handler components in it report back what they were offered. Most tests call the objects
 * directly instead of sending input, so each rule shows in a return value or a counter. The click
 * handlers are wired up inside each test, and the zone starts with none.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/Input/ClickableTimeObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// Answers a fixed value to every click it is offered, counting them; may throw or add a handler instead.
class ClickAnswer : public Component, public IClickableObjectClickHandler, public IClickableObjectClickAdvanced {
public:
    bool answer = false;
    bool fail = false;
    int clicks = 0;
    std::vector<Vec3> positions;

    // The count goes up before the throw, so a failing call is still counted.
    bool ClickedHandler(Ref<ClickableObject> /*obj*/) override {
        ++clicks;
        if (fail) throw std::runtime_error("handler failed");
        return answer;
    }
    // Returns false, so a click can be consumed through ClickedHandler but not through this list.
    bool ClickHandlerAdvanced(Ref<ClickableObject> /*obj*/, Vec3 position) override {
        positions.push_back(position);
        return false;
    }
};

} // namespace

// The scene JSON names the component by this type name, so the two have to stay the same.
ENGINE_TYPE(ClickAnswer, Engine::Component);

namespace {

class ClickableObjectTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(R"({"children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Door": {"position": [640, 360], "BoxCollider2D": {"Size": [200, 100]}, "ClickableObject": {"Cursor": "Input/Cursors#Hand"}},
            "Yes": {"ClickAnswer": {}}, "No": {"ClickAnswer": {}},
            "Hold": {"position": [200, 200], "BoxCollider2D": {"Size": [50, 50]}, "ClickableTimeObject": {}}}})");
        door = Find<ClickableObject>("Test/Door");
        yes = Find<ClickAnswer>("Test/Yes");
        no = Find<ClickAnswer>("Test/No");
        yes->answer = true;
        // The hit testers are built before the first frame.
        Step();
    }

    Ref<ClickableObject> door;
    Ref<ClickAnswer> yes;
    Ref<ClickAnswer> no;
    InputDriver hands{[this] { Step(); }};
};

TEST_F(ClickableObjectTest, EveryHandlerIsOfferedTheClickAndAnyOneConsumesIt) {
    // With no handler attached there is nobody to consume the click.
    EXPECT_FALSE(door->Click({1, 2, 0}));
    door->OnClickedHandlers = {yes, no};
    door->OnClickHandlerAdvanced = {no};
    EXPECT_TRUE(door->Click({5, 6, 0}));
    EXPECT_EQ(yes->clicks, 2 - 1);
    EXPECT_EQ(no->clicks, 1);
    EXPECT_THAT(no->positions, testing::ElementsAre(Vec3(5, 6, 0)));
    // The broadcast list is static and outlives the door, so it is cleared below before the next
    // part. One click now reaches this handler twice, once from each list, which takes its count
    // from 1 to 3.
    ClickableObject::OnClickedBroadcast().push_back(no);
    door->Click({});
    EXPECT_EQ(no->clicks, 3) << "the static list first, then the object's";
    ClickableObject::OnClickedBroadcast().clear();

    // A failing handler ends the walk quietly with what was gathered so far.
    yes->fail = true;
    // The first handler is called and takes its count to 4, the second throws, and the third is
    // never reached. The answer is false because the one result gathered before the throw was
    // false.
    door->OnClickedHandlers = {no, yes, no};
    EXPECT_FALSE(door->Click({}));
    EXPECT_EQ(no->clicks, 4);
}

// No handler is attached here, so a true result can come from the automatic flags alone. The touch
// screen flag depends on the current input method, while bAutomaticClick works without it.
TEST_F(ClickableObjectTest, AutomaticClicksCountAsConsumed) {
    door->bAutomaticClickOnTouchScreen = true;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
    EXPECT_FALSE(door->Click({}));
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Touch);
    EXPECT_TRUE(door->Click({}));
    door->bAutomaticClick = true;
    door->bAutomaticClickOnTouchScreen = false;
    EXPECT_TRUE(door->Click({}));
}

TEST_F(ClickableObjectTest, AnEmptyClickNeedsAnOpenGameAndAnActiveZone) {
    door->OnClickedHandlers = {yes};
    door->EmptyClick();
    EXPECT_EQ(yes->clicks, 1);
    const Ref<SceneObject> pauser = SceneObject::Create("Pauser");
    vxApplication::Instance();
    // The pause blocks the empty click until the zone is told to work on pause, so the count stays
    // at 1 and then moves to 2.
    vxApplication::SetPause(pauser, true);
    Step();
    door->EmptyClick();
    EXPECT_EQ(yes->clicks, 1);
    door->SetWorkOnPause(true);
    door->GetClickAction();
    EXPECT_EQ(yes->clicks, 2);
}

TEST_F(ClickableObjectTest, AnInvertedZoneIsHitOutsideItsColliderAndHintedAtItsCorner) {
    float distance = -1;
    bool inside = false;
    EXPECT_TRUE(door->HitTest(Vec2(640, 360), 0, distance, inside));
    EXPECT_TRUE(inside);
    door->SetInverseHitZone(true);
    EXPECT_FALSE(door->HitTest(Vec2(640, 360), 0, distance, inside));
    EXPECT_TRUE(door->HitTest(Vec2(100, 100), 0, distance, inside));
    EXPECT_EQ(distance, 0);
    door->HintOffset = {1, 2, 0};
    // The collider is 200 by 100 round (640, 360), so its far corner is (740, 410). An inverted
    // zone adds 10 on each axis and then HintOffset, giving (751, 422). A normal zone starts from
    // its centre, giving x = 641.
    const Vec3 hint = ClickableObject::GetHintPosition(&door->Owner());
    EXPECT_NEAR(hint.x, 740 + 10 + 1, 1e-3);
    EXPECT_NEAR(hint.y, 410 + 10 + 2, 1e-3);
    door->SetInverseHitZone(false);
    EXPECT_NEAR(ClickableObject::GetHintPosition(&door->Owner()).x, 641, 1e-3);
    // A hint point replaces the computed place entirely: HintOffset is still (1, 2, 0) here and is
    // not added.
    door->SetHintPoint(Find("Test/Yes"));
    EXPECT_EQ(ClickableObject::GetHintPosition(&door->Owner()), Find("Test/Yes")->Position());
}

TEST_F(ClickableObjectTest, APressAndHoldClicksOnlyWhenHeldLongEnough) {
    const Ref<ClickableTimeObject> hold = Find<ClickableTimeObject>("Test/Hold");
    EXPECT_TRUE(hold->OnTouchUp({})) << "the idle counter counts as a full hold";
    hold->OnTouchStart({});
    StepSeconds(0.5);
    hold->OnTouchStart({});
    EXPECT_FALSE(hold->OnTouchUp({}));
    hold->OnTouchStart({});
    StepSeconds(1.05);
    EXPECT_TRUE(hold->OnTouchUp({}));
    // With a ClickTime of zero, a press released without a frame in between already counts as
    // held.
    hold->ClickTime = 0;
    hold->OnTouchStart({});
    EXPECT_TRUE(hold->OnTouchUp({}));
}

TEST_F(ClickableObjectTest, TheEventsContainerLaysTheClicksOpen) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    // The box is inactive while the container is added, so clickableObject is already set when the
    // container is first enabled.
    box->SetActive(false);
    const Ref<ClickableObjectEventsContayner> container = box->AddComponent<ClickableObjectEventsContayner>();
    container->clickableObject = door;
    box->SetActive(true);
    int clicks = 0;
    container->OnClick.Add([&](Ref<ClickableObject>) { return ++clicks > 0; });
    EXPECT_TRUE(door->Click({}));
    EXPECT_EQ(clicks, 1);
    // Once the container is gone the door has no handler left, so the same click is no longer
    // consumed.
    DestroyNow(box);
    EXPECT_FALSE(door->Click({}));
}

} // namespace
