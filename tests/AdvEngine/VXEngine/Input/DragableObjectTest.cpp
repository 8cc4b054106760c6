/*
 * Drives a draggable item through whole gestures, by mouse, by finger and by tap, and checks where
 * it ends up, which drop zones were offered it, and that nothing stays held afterwards. Input is
 * injected a step at a time with a frame after it, so the gesture code sees press, move and
 * release in separate frames. The fixture records the item's start, end and ended events in one
 * list, and the zones record their offers, so tests can compare order as well as outcome.
 * Restriction angles and grid snapping run as parameterised cases on the same fixture.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Physics/Collider2D.h"

using namespace VX;

namespace {

/// A drop zone's handler that takes what it is told to, and writes down what it was offered.
class DropLog : public Component, public IDropZoneHandler {
public:
    bool Accept = true;
    std::vector<std::string> offered;
    /// When this zone was last offered a drop, counting the offers of all zones.
    int order = 0;

    bool DropHandler(Ref<DragableObject> dragable, Ref<DropZone> /*zone*/) override {
        // The counter is shared by all logs and is not reset between tests, so order values mean
        // something only when compared with each other.
        static int offers = 0;
        offered.push_back(dragable->Name());
        order = ++offers;
        return Accept;
    }

private:
    // The zone has to be on the same object by the time this runs, so code that builds a zone by
    // hand adds the DropZone before the DropLog.
    void OnEnable() override { Owner().GetComponent<DropZone>()->OnDrop.push_back(this); }
};

} // namespace

ENGINE_TYPE(DropLog, Engine::Component, Accept);

namespace {

// World units are screen pixels here: the camera shows 1280 x 720 round the screen's centre.
constexpr std::string_view kRoom = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Shelf": {"position": [200, 200, 0], "children": {
        "Key": {"BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                "SpriteRenderer": {"SortingOrder": 5}, "children": {"Glint": {}}}}},
    "Chest": {"position": [900, 200, 0], "BoxCollider2D": {"Size": [200, 200]}, "DropZone": {}, "DropLog": {}},
    // Carries whatever it is applied to back to its parent's origin in half a second.
    "ReturnHome": {"TweenAnimation": {"EndValue": [0, 0, 0], "Duration": 0.5, "AutoPlay": false}, "vxEffect": {}}}})";

constexpr Vec2 kKey{200, 200};
constexpr Vec2 kChest{900, 200};
constexpr Vec2 kFloor{600, 500};
/// Just past the distance at which a held pointer starts to swipe. The item keeps the offset it had from the pointer
/// there, so moving the pointer to a place plus this puts the item on the place.
constexpr Vec2 kNudge{25, 0};

// Holds the room and the gesture helpers. The key sits at its parent's origin, so its home is
// local (0, 0) and world (200, 200), which is kKey.
class DragableObjectTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Application.json",
                      R"({"vxApplicationParams": {}, "advAdventureParams": {"WrongItemHintID": ""}})");
        Load(kRoom);
    }

    // The managers are fetched and a frame is run before the key is looked up and its events are
    // hooked, so the list starts empty for the first gesture.
    void Load(std::string_view scene) {
        LoadScene(scene);
        manager = GestureManager::Instance();
        input = vxInputManager::Instance();
        TouchManager::Instance();
        // Focus reaches the game through the application object.
        vxApplication::Instance();
        Step();
        key = Find<DragableObject>("Test/Shelf/Key");
        drops = Find<DropLog>("Test/Chest");
        key->OnDragStart.Add([this](Ref<DragableObject>) { events.push_back("start"); });
        key->OnDragEnd.Add([this](Ref<DragableObject>) { events.push_back("end"); });
        key->OnDragEnded.Add([this](Ref<DragableObject>) { events.push_back("ended"); });
    }

    /// Presses on the key and moves it so that it lies at `target`; a frame for each step.
    void MouseDragTo(Vec2 target, bool release = true) {
        InputInjection::MouseButton(kKey, 0, true);
        Step();
        // This move starts the drag, with the pointer at (225, 200) and the key still at (200,
        // 200). The offset of 25 is kept from here on, so a pointer at (925, 200) puts the key on
        // the chest at (900, 200).
        InputInjection::MouseMove(kKey + kNudge);
        Step();
        InputInjection::MouseMove(target + kNudge);
        Step();
        // Without a release the button stays down, and the test has to end the drag itself by a
        // release or an interruption.
        if (!release) return;
        InputInjection::MouseButton(target + kNudge, 0, false);
        Step();
    }

    // The same path as the mouse drag, made with finger 0, so a test that adds another finger has
    // to use a different index.
    void FingerDragTo(Vec2 target, bool release = true) {
        InputInjection::FingerDown(0, kKey);
        Step();
        InputInjection::FingerMove(0, kKey + kNudge);
        Step();
        InputInjection::FingerMove(0, target + kNudge);
        Step();
        if (!release) return;
        InputInjection::FingerUp(0, target + kNudge);
        Step();
    }

    Vec2 KeyAt() const { return Vec2(key->Owner().Position()); }
    /// Screen points come back from the camera with a little rounding.
    static bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }
    // The scene gives the key order 5 and a drag adds 1000, so 1005 means raised once, and 5 means
    // fully put back.
    int KeySorting() const { return key->Owner().GetComponent<SpriteRenderer>()->SortingOrder(); }

    /// Nothing of a drag is left behind.
    void ExpectNothingHeld() {
        EXPECT_EQ(manager->GetCapturedCount(), 0);
        EXPECT_FALSE(PlayerCursor::IsHided());
        EXPECT_FALSE(GameManager::Instance()->IsGameplayLocked());
    }

    Ref<GestureManager> manager;
    Ref<vxInputManager> input;
    Ref<DragableObject> key;
    Ref<DropLog> drops;
    std::vector<std::string> events;
    InputDriver hand{[this] { Step(); }};
};

// The events arrive in a fixed order: start, then end at the release, then ended once the item is
// home. With no return effect set, all three have come by the frame after the release.
TEST_F(DragableObjectTest, AMouseDragHidesThePointerDropsOnTheZoneAndReturns) {
    MouseDragTo(kChest, /*release=*/false);
    EXPECT_TRUE(key->DragStarted);
    EXPECT_TRUE(PlayerCursor::IsHided());
    EXPECT_PRED2(Near, KeyAt(), kChest) << "the item follows the pointer";
    EXPECT_EQ(KeySorting(), 1005) << "and is drawn above the room";

    InputInjection::MouseButton(kChest + kNudge, 0, false);
    Step();
    EXPECT_THAT(drops->offered, testing::ElementsAre("Key"));
    EXPECT_EQ(key->WasDropOnZone, Find<DropZone>("Test/Chest"));
    EXPECT_PRED2(Near, KeyAt(), kKey) << "it returns even after the zone took it";
    EXPECT_EQ(KeySorting(), 5);
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "ended"));
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, TapToTakeFollowsTheMouseAndTheNextTapPutsItDown) {
    // The click involves no swipe, so there is no offset from the pointer, and the key later lies
    // exactly where the mouse goes, without kNudge.
    hand.Click(kKey);
    EXPECT_TRUE(key->IsClickClick());
    InputInjection::MouseMove(kChest);
    Step();
    EXPECT_PRED2(Near, KeyAt(), kChest);

    hand.Click(kChest);
    EXPECT_THAT(drops->offered, testing::ElementsAre("Key"));
    EXPECT_PRED2(Near, KeyAt(), kKey);
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, OnTouchATapTakesAndATapOnTheZoneDropsThere) {
    hand.Tap(kKey);
    EXPECT_TRUE(key->IsClickClick());
    EXPECT_TRUE(input->IsTouchActive());
    // The chest is 200 wide round x = 900, so it spans 800 to 1000, and a tap at 990 is inside it
    // though well off its centre.
    hand.Tap({kChest.x + 90, kChest.y});
    EXPECT_THAT(drops->offered, testing::ElementsAre("Key")) << "dropped at the tap, inside the chest";
    ExpectNothingHeld();

    // A tap on the floor offers it to nobody.
    hand.Tap(kKey);
    hand.Tap(kFloor);
    EXPECT_EQ(drops->offered.size(), 1u);
    EXPECT_FALSE(key->DragStarted);
}

// The tap has already stored the item's home and raised its sorting. The finger drag that takes
// over must not store or raise them again, or the item would be drawn at 2005 and come back to the
// wrong place.
TEST_F(DragableObjectTest, AFingerDragTakingOverATapKeepsTheFirstStart) {
    hand.Tap(kKey);
    ASSERT_TRUE(key->IsClickClick());
    ASSERT_EQ(KeySorting(), 1005);

    FingerDragTo(kFloor, /*release=*/false);
    EXPECT_TRUE(key->DragAfterClick);
    EXPECT_FALSE(key->IsClickClick());
    EXPECT_EQ(KeySorting(), 1005) << "raised once, not twice";
    EXPECT_PRED2(Near, KeyAt(), kFloor);
    InputInjection::FingerUp(0, kFloor + kNudge);
    Step();

    EXPECT_PRED2(Near, KeyAt(), kKey) << "back to where the tap took it, not where the finger picked it up";
    EXPECT_EQ(KeySorting(), 5);
    ExpectNothingHeld();
}

// While it rides on the cursor, the key's parent is the Cursor_Key object. If the take-over stored
// that as the parent to go back to, the key would return to an object that is about to be
// destroyed and would go with it.
TEST_F(DragableObjectTest, ATakeOverRidingOnTheCursorObjectKeepsItsOwnParent) {
    key->AttachToCursor = true;
    key->HideChilds = true;
    hand.Tap(kKey);
    ASSERT_EQ(key->Owner().Parent()->Name(), "Cursor_Key");
    EXPECT_FALSE(Find("Test/Shelf")->FindChild("Key")) << "riding on the cursor object";
    FingerDragTo(kFloor);

    EXPECT_EQ(key->Owner().Parent(), Find("Test/Shelf"));
    EXPECT_TRUE(key->Owner().FindChild("Glint")->IsActiveSelf()) << "the hidden child comes back";
    // The extra frame gives the cursor object time to be destroyed, so the next check shows
    // whether the key survived it.
    Step();
    ASSERT_TRUE(key) << "the cursor object went without the item";
    EXPECT_PRED2(Near, KeyAt(), kKey);
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, ASecondTapTakeIsRefusedWithAnError) {
    ASSERT_TRUE(key->DragStart(Vec3(kKey, 0), Vec3(kKey, 0), /*clickClick=*/true, /*manual=*/false));
    // The expected error is announced before the call that logs it. The refused start returns
    // false and leaves the first drag running, which is why the test still has to end it below.
    ExpectError("Key: Attempt to drag a second time!");
    EXPECT_FALSE(key->DragStart(Vec3(kKey, 0), Vec3(kKey, 0), /*clickClick=*/true, /*manual=*/false));
    key->RestoreParent();
    key->DragEnd();
}

// The effect moves the item to its parent's origin in 0.5 seconds. Until then gameplay and the
// input method stay locked and the ended event is held back. Waiting 0.7 seconds leaves room for
// the effect to finish and for its copy to be removed.
TEST_F(DragableObjectTest, AReturnEffectHoldsTheGameplayUntilItHasBroughtTheItemHome) {
    key->ReturnBackEffect = Find<vxEffect>("Test/ReturnHome");
    MouseDragTo(kFloor);
    EXPECT_TRUE(GameManager::Instance()->IsGameplayLocked());
    EXPECT_TRUE(input->LockChangeState);
    EXPECT_THAT(events, testing::ElementsAre("start", "end")) << "the drag is over only once the item is home";
    StepSeconds(0.7);
    EXPECT_PRED2(Near, KeyAt(), kKey);
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "ended"));
    EXPECT_FALSE(input->LockChangeState);
    EXPECT_FALSE(key->Owner().GetComponent<vxEffect>()) << "the effect's copy is gone";
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, DisablingTheItemDuringItsReturnEffectLetsGoOfTheLocks) {
    key->ReturnBackEffect = Find<vxEffect>("Test/ReturnHome");
    MouseDragTo(kFloor);
    StepSeconds(0.1);
    // The item is switched off 0.1 seconds into a return of 0.5, so the effect cannot finish by
    // itself. Disabling has to do what its end would have done: put the item home, raise ended and
    // release the locks.
    key->Owner().SetActive(false);
    key->Owner().SetActive(true);
    Step();
    EXPECT_PRED2(Near, KeyAt(), kKey) << "it jumps home";
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "ended"));
    EXPECT_FALSE(input->LockChangeState);
    // This runs past the moment the effect would have finished, to show that it does not raise
    // ended a second time.
    StepSeconds(0.7);
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "ended")) << "and ends once";
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, WithHalfSensitivityTheItemCoversHalfOfEachStep) {
    key->DragSensitivity = 0.5f;
    MouseDragTo(kFloor, /*release=*/false);
    // The pointer moves by (400, 300) after the drag has started, and half of that is (200, 150),
    // so the key lies at (400, 350), midway between its home and the floor point.
    EXPECT_PRED2(Near, KeyAt(), (kKey + kFloor) / 2.0f);
    InputInjection::MouseButton(kFloor + kNudge, 0, false);
    Step();
}

struct RestrictionCase {
    DragableObject::RestrictionStyle restriction;
    float degrees;
    bool allowed;
};

class DragableRestrictionTest : public DragableObjectTest, public testing::WithParamInterface<RestrictionCase> {};

// Each case is checked twice, by asking CheckRestriction directly and by a real finger, so the
// rule and its use in the gesture code cannot drift apart unnoticed.
TEST_P(DragableRestrictionTest, ATouchDragStartsOnlyTheAllowedWay) {
    const RestrictionCase drag = GetParam();
    key->Restriction = drag.restriction;
    const float radians = drag.degrees * 3.14159265f / 180;
    // The target is 100 units away, well past the distance at which a swipe starts, so a drag that
    // does not start was refused for its angle and not for being too short.
    const Vec2 towards = kKey + Vec2(std::cos(radians), std::sin(radians)) * 100.0f;
    EXPECT_EQ(key->CheckRestriction(kKey, towards), drag.allowed);

    // The same through the hand: a refused start leaves the item where it lies.
    InputInjection::FingerDown(0, kKey);
    Step();
    InputInjection::FingerMove(0, towards);
    Step();
    EXPECT_EQ(key->DragStarted, drag.allowed);
    InputInjection::FingerUp(0, towards);
    Step();
    ExpectNothingHeld();
}

// The angles come in mirrored pairs, such as 10 with 170 and 17.6 with 162.4, so left and right
// must behave alike. Vertical does not need a steep move: 10 degrees, about (98, 17), is refused,
// and 17.6 degrees, about (95, 30), is allowed. Horizontal still accepts 60 degrees, about (50,
// 87).
INSTANTIATE_TEST_SUITE_P(Angles, DragableRestrictionTest,
                         testing::Values(RestrictionCase{DragableObject::RestrictionStyle::Horizontal, 90, false},
                                         RestrictionCase{DragableObject::RestrictionStyle::Horizontal, 60, true},
                                         RestrictionCase{DragableObject::RestrictionStyle::Horizontal, 180, true},
                                         RestrictionCase{DragableObject::RestrictionStyle::Vertical, 10, false},
                                         RestrictionCase{DragableObject::RestrictionStyle::Vertical, 170, false},
                                         RestrictionCase{DragableObject::RestrictionStyle::Vertical, 17.6f, true},
                                         RestrictionCase{DragableObject::RestrictionStyle::Vertical, 162.4f, true},
                                         RestrictionCase{DragableObject::RestrictionStyle::None, 90, true}));

TEST_F(DragableObjectTest, OnTouchTheZoneThePointLiesInComesFirstWithTheMouseTheHighestPriority) {
    // A second zone of higher priority, its left edge 3 pixels right of where the tap will land in the chest.
    constexpr Vec2 kTap{990, 200};
    const Ref<SceneObject> ledge = SceneObject::Create("Ledge", Find("Test"));
    // The ledge is 100 wide with its centre at x = 1043, so it spans 993 to 1093 and overlaps the
    // last 7 units of the chest.
    ledge->SetPosition({kTap.x + 3 + 50, kTap.y, 0});
    ledge->AddComponent<BoxCollider2D>()->SetSize({100, 200});
    ledge->AddComponent<DropZone>()->SetPriority(5);
    const Ref<DropLog> ledgeDrops = ledge->AddComponent<DropLog>();
    // Both zones refuse the item, so each drop goes on to the second zone and the two order values
    // can be compared.
    ledgeDrops->Accept = false;
    drops->Accept = false;
    Step(2);

    // The mouse drops the item, whose box reaches both zones: the priority decides.
    MouseDragTo({kTap.x - 10, kTap.y});
    ASSERT_EQ(drops->offered.size(), 1u);
    ASSERT_EQ(ledgeDrops->offered.size(), 1u);
    EXPECT_LT(ledgeDrops->order, drops->order);

    // A tap drops it at the tap, inside the chest and only near the ledge: inside comes first.
    hand.Tap(kKey);
    hand.Tap(kTap);
    ASSERT_EQ(ledgeDrops->offered.size(), 2u);
    EXPECT_LT(drops->order, ledgeDrops->order);
}

// Bad input in the middle of a drag ends it and leaves nothing held.

TEST_F(DragableObjectTest, ASecondFingerEndsAFingerDrag) {
    FingerDragTo(kFloor, /*release=*/false);
    ASSERT_TRUE(key->DragStarted);
    // A second finger cancels the drag at once and the key goes home, though the first finger is
    // still down. The moves after that check that the first finger does not pick it up again.
    InputInjection::FingerDown(1, {1000, 600});
    Step();
    EXPECT_FALSE(key->DragStarted);
    EXPECT_PRED2(Near, KeyAt(), kKey);
    InputInjection::FingerMove(0, {700, 500});
    InputInjection::FingerUp(1, {1000, 600});
    Step();
    InputInjection::FingerUp(0, {700, 500});
    Step();
    EXPECT_PRED2(Near, KeyAt(), kKey) << "the finger that stays moves nothing";
    ExpectNothingHeld();
}

TEST_F(DragableObjectTest, LosingFocusEndsAMouseDrag) {
    MouseDragTo(kFloor, /*release=*/false);
    ASSERT_TRUE(key->DragStarted);
    // Losing focus must end the drag by itself, since the button release may never arrive. The
    // release sent after focus returns finds no drag to finish and leaves the key at home.
    InputInjection::Focus(false);
    Step();
    EXPECT_FALSE(key->DragStarted);
    ExpectNothingHeld();
    InputInjection::Focus(true);
    InputInjection::MouseButton(kFloor, 0, false);
    Step();
    EXPECT_PRED2(Near, KeyAt(), kKey);
}

TEST_F(DragableObjectTest, DestroyingTheItemMidDragLeavesNoCaptureLockOrCursor) {
    key->AttachToCursor = true;
    MouseDragTo(kFloor, /*release=*/false);
    ASSERT_TRUE(PlayerCursor::IsHided());
    // The reference is taken while the item exists, because key->cursor cannot be read after the
    // item is destroyed. It tests false once the cursor object is gone too.
    const Ref<SceneObject> cursor = key->cursor;
    ASSERT_TRUE(cursor);
    DestroyNow(&key->Owner());
    Step();
    EXPECT_FALSE(cursor);
    ExpectNothingHeld();
    // The button is still down from the drag, so moving and releasing over the chest shows that no
    // leftover capture offers it the destroyed item.
    InputInjection::MouseMove(kChest);
    Step();
    InputInjection::MouseButton(kChest, 0, false);
    Step();
    EXPECT_TRUE(drops->offered.empty());
}

// Grids.

struct GridCase {
    float releaseAt;
    float gridSize;
    float snapsTo;
};

class DragableGridTest : public DragableObjectTest, public testing::WithParamInterface<GridCase> {};

TEST_P(DragableGridTest, AReleaseSnapsToTheNearestCellWithinTheBounds) {
    const GridCase grid = GetParam();
    key->direction = DragableObject::directionStyle::HorizontalMove;
    // The item must stay where it is dropped, or the return home would hide where the grid placed
    // it.
    key->ReturnBack = false;
    key->SnapOnGrid = true;
    key->GridSize = grid.gridSize;
    key->ScrollBounds = {0, 100};
    int aligned = 0;
    key->OnAlignEnd.Add([&](Ref<DragableObject>) { ++aligned; });
    // The release is also 40 units off in y, which a horizontal drag has to ignore.
    MouseDragTo({kKey.x + grid.releaseAt, kKey.y + 40});
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(key->Owner().LocalPosition().x, grid.snapsTo);
    EXPECT_EQ(key->Owner().LocalPosition().y, 0) << "a horizontal drag keeps its height";
    EXPECT_EQ(aligned, 1) << "the snap is announced even where no cell can be had";
}

// With cells of 25, 60 is 2.4 cells and goes to 50, while 62.5 is exactly 2.5 and goes up to 75.
// Releases at -40 and 140 end on the bounds, 0 and 100. A cell size of zero or less gives no grid,
// so the item stays at 60.
INSTANTIATE_TEST_SUITE_P(Cells, DragableGridTest,
                         testing::Values(GridCase{60, 25, 50}, GridCase{62.5f, 25, 75}, GridCase{-40, 25, 0},
                                         GridCase{140, 25, 100}, GridCase{60, 0, 60}, GridCase{60, -5, 60}));

// The wrong item.

TEST_F(DragableObjectTest, AnInventoryItemNoZoneTakesRaisesTheWrongUseOnceForTheFirstZone) {
    drops->Accept = false;
    // The action is on the chest for both drags, so the inventory component added to the key in
    // between is the one thing that changes the outcome.
    Find("Test/Chest")->AddComponent<Adv::advActionMB>();
    std::vector<std::string> wrong;
    GestureManager::OnWrongUse.Add([&](Ref<DropZone> zone, Ref<DragableObject>) { wrong.push_back(zone->Name()); });
    MouseDragTo(kChest);
    EXPECT_TRUE(wrong.empty()) << "a plain draggable is no inventory item";

    key->Owner().AddComponent<Adv::advInventoryItemVisual>();
    MouseDragTo(kChest);
    EXPECT_THAT(wrong, testing::ElementsAre("Chest"));
    // The chest was offered the key in both drags, so the first one was silent because of the kind
    // of item and not because no zone was reached.
    EXPECT_EQ(drops->offered.size(), 2u);
}

} // namespace
