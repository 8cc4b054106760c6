/*
 * Plays whole gestures against one small room and checks what the touch targets, the cursor, the
 * gamepad mark and the input recorder make of them. SetUp loads the room, creates the input
 * managers and waits for the profile, so that each test starts from a settled game. Input then
 * enters through InputDriver or InputInjection, and frames must be stepped before its effect can
 * be read. Results are read from the components themselves, from event handlers that fill local
 * lists, or from TapCounter, which counts the door's taps.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_MainInfo.h"
#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "AdvEngine/VXEngine/Input/MouseWheelScrollObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchLocker.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TransformOverChecker.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// Counts the taps of the clickable on its object.
class TapCounter : public Component, public IClickableObjectClickHandler {
public:
    int taps = 0;
    // The count is raised before the comparison, so the handler already reports true for the first
    // tap.
    bool ClickedHandler(Ref<ClickableObject> /*obj*/) override { return ++taps > 0; }

private:
    // Needs a ClickableObject on the same object, as the room's door has; the pointer is used
    // without a check.
    void OnEnable() override { Owner().GetComponent<ClickableObject>()->OnClickedHandlers.push_back(this); }
    // Undoes OnEnable by removing the entries equal to this component, so that a disabled counter
    // gets no taps and enabling it again does not count each tap twice.
    void OnDisable() override {
        std::erase(Owner().GetComponent<ClickableObject>()->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
};

} // namespace

// The room's JSON names TapCounter as a component of the door, so the type is declared to the
// engine, with Component as its base. The anonymous namespace is closed around the macro to keep
// it at global scope.
ENGINE_TYPE(TapCounter, Engine::Component);

namespace {

// A room of the game's own kinds of touch target, reached by the real hand through the touch hub and the gesture
// manager: a door to tap, a wheel to turn, a bell to hold, and two wheel areas.
constexpr std::string_view kRoom = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Door": {"position": [200, 500], "BoxCollider2D": {"Size": [160, 160]},
             "ClickableObject": {"Cursor": "Input/Cursors#Hand"}, "TapCounter": {}},
    "Wheel": {"position": [640, 360], "BoxCollider2D": {"Size": [300, 300]}, "RotateObject": {}},
    "Bell": {"position": [1100, 150], "BoxCollider2D": {"Size": [150, 150]}, "LongTouchObject": {}},
    "Pages": {"position": [1100, 600], "BoxCollider2D": {"Size": [100, 100]}, "MouseWheelScrollObject": {"Priority": 5}},
    "Notes": {"position": [900, 600], "BoxCollider2D": {"Size": [100, 100]}, "MouseWheelScrollObject": {"Priority": 1}}}})";

// These repeat the positions in kRoom and must change with them. With the camera at the middle of
// the screen, a place in the room and the screen point to touch have the same numbers.
constexpr Vec2 kDoor{200, 500};
constexpr Vec2 kWheel{640, 360};
constexpr Vec2 kBell{1100, 150};

class GestureKindsFramesTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(kRoom);
        // As the start-up makes them.
        GestureManager::Instance();
        TouchManager::Instance();
        input = vxInputManager::Instance();
        // The session selects the profile, which resets the cursor, as a changed hardware option may ask.
        bool selected = false;
        // Subscribed before GameManager is created, so that the selection cannot happen unheard.
        Profile::OnProfileSelected.Add([&selected](std::string) { selected = true; });
        GameManager::Instance();
        // Without this wait the cursor reset could fall in the middle of a test.
        ASSERT_TRUE(StepUntil([&selected] { return selected; }));
        Step();
    }

    // Brings the wheel's angle between 0 and 360, whichever way it was counted. fmod keeps the
    // sign, so 375 gives 15, while -15 stays -15 and becomes 345.
    float Heading() const {
        const float angle = std::fmod(Find("Test/Wheel")->LocalEulerAngles().z, 360.0f);
        return angle < 0 ? angle + 360 : angle;
    }

    /// A finger a quarter round the wheel, counter-clockwise: first straight out from the centre, then round.
    std::vector<Vec2> QuarterTurn() const {
        // Both opening points lie at angle 0, so moving out adds no turn. Nine points from 10 to
        // 90 degrees follow, ending at (640, 480), straight above the centre.
        std::vector<Vec2> points{kWheel + Vec2(100, 0), kWheel + Vec2(120, 0)};
        for (int degrees = 10; degrees <= 90; degrees += 10) {
            const float radians = glm::radians(static_cast<float>(degrees));
            points.push_back(kWheel + 120.0f * Vec2(std::cos(radians), std::sin(radians)));
        }
        return points;
    }

    Ref<vxInputManager> input;
    InputDriver hands{[this] { Step(); }};
};

TEST_F(GestureKindsFramesTest, TheHandTurnsTheWheelByTapAndByDrag) {
    hands.Tap(kWheel);
    StepSeconds(0.3);
    EXPECT_NEAR(Heading(), 15, 1e-2);
    // The drag adds its quarter turn to the 15 degrees left by the tap: 15 + 90 = 105. The wait
    // before it lets the tap's own turn finish first.
    hands.Swipe(QuarterTurn());
    StepSeconds(0.3);
    EXPECT_NEAR(Heading(), 105, 1);
    EXPECT_FALSE(Find<RotateObject>("Test/Wheel")->IsRotation());
}

TEST_F(GestureKindsFramesTest, AFingerRestingOnTheBellIsALongTouchUntilItLifts) {
    const Ref<LongTouchObject> bell = Find<LongTouchObject>("Test/Bell");
    std::vector<std::string> log;
    bell->OnLongTouchStart.Add([&](Ref<LongTouchObject>) { log.push_back("start"); });
    bell->OnLongTouchEnd.Add([&](Ref<LongTouchObject>) { log.push_back("end"); });
    InputInjection::FingerDown(0, kBell);
    // A second of holding is enough for the touch to count as long; the finger is injected
    // directly because it has to stay down while frames pass.
    StepSeconds(1);
    EXPECT_TRUE(bell->IsLongTouch);
    InputInjection::FingerUp(0, kBell);
    Step(2);
    EXPECT_FALSE(bell->IsLongTouch);
    EXPECT_THAT(log, testing::ElementsAre("start", "end"));

    // Moving the finger ends the long touch too, at the move's start and with no end event.
    InputInjection::FingerDown(0, kBell);
    StepSeconds(1);
    // The swipe starts where the finger already rests. The bell reaches 75 to each side, so the 60
    // step is still on it and the 100 step is outside.
    hands.Swipe({kBell, kBell + Vec2(60, 0), kBell + Vec2(100, 0)});
    EXPECT_FALSE(bell->IsLongTouch);
    // The list still holds the first touch's pair, so only the last "start" belongs to this one.
    EXPECT_THAT(log, testing::ElementsAre("start", "end", "start"));
}

TEST_F(GestureKindsFramesTest, TheWheelReachesTheFirstWheelAreaWhereverThePointerIs) {
    std::vector<std::pair<std::string, float>> scrolls;
    MouseWheelScrollObject::OnScrollBroadcast.Add(
        [&](Ref<MouseWheelScrollObject> area, float delta) { scrolls.emplace_back(area->Owner().Name(), delta); });
    // This point is outside both wheel areas, so the scrolls that follow cannot depend on what
    // lies under the pointer.
    hands.Click({50, 50});
    InputInjection::Wheel({0, 1});
    Step(2);
    InputInjection::Wheel({0, -2});
    Step(2);
    // With Pages off, the same wheel movement goes to Notes. Three movements give three reports in
    // all, so one area takes a scroll and the other is not told of it.
    Find("Test/Pages")->SetActive(false);
    InputInjection::Wheel({0, 1});
    Step(2);
    ASSERT_EQ(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[0].first, "Pages");
    EXPECT_EQ(scrolls[1].first, "Pages");
    EXPECT_EQ(scrolls[2].first, "Notes");
    EXPECT_GT(scrolls[0].second * scrolls[1].second, -1e9);
    EXPECT_NE(scrolls[0].second, scrolls[1].second);
}

TEST_F(GestureKindsFramesTest, ThePointerShowsEachObjectsCursorAndHidesOnRequest) {
    // The click makes the mouse the current input method, and its place is clear of the room's
    // objects, so the default cursor shows.
    hands.Click({50, 50});
    ASSERT_TRUE(input->IsMouseActive());
    const Ref<PlayerCursor> cursor = PlayerCursor::Instance();
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Quill");
    InputInjection::MouseMove(kDoor);
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Hand");
    EXPECT_TRUE(cursor->IsDrawn());
    InputInjection::MouseMove({640, 700});
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Quill");

    const Ref<SceneObject> video = SceneObject::Create("Video");
    // The request is made in the name of an object, and the same object is passed again below to
    // withdraw it.
    PlayerCursor::SetVisible(false, video);
    Step();
    EXPECT_FALSE(cursor->IsDrawn());
    InputInjection::MouseMove(kDoor);
    Step(2);
    EXPECT_EQ(PlayerCursor::GetCursor()->CursorName(), "Quill") << "no cursor is chosen while hidden";
    PlayerCursor::SetVisible(true, video);
    // The pointer is already on the door, so it is moved by 5, still within the door, to give the
    // game a fresh movement.
    InputInjection::MouseMove(kDoor + Vec2(5, 0));
    Step(2);
    EXPECT_TRUE(cursor->IsDrawn());
}

// F12 records the hand; the recording, replayed on the same room, leaves it as the hand did.
TEST_F(GestureKindsFramesTest, ARecordingReplaysToTheSameResult) {
    DebugInfo::Instance()->Initialize();
    CheatsManager::Instance()->SetCheatOn(CheatsManager::DebugCheat, true);
    // No level is loaded, so the name typed into the panel is kept.
    InputSimulateRecord::SetRecordName("Hall");
    // The same key starts and stops a recording: the current record exists after this press and is
    // gone after the second one.
    hands.PressKey(Key::F12);
    ASSERT_TRUE(InputSimulateRecord::CurrentRecord());
    hands.Tap(kDoor);
    StepSeconds(0.5);
    hands.Tap(kWheel);
    StepSeconds(0.5);
    hands.Swipe(QuarterTurn());
    StepSeconds(0.5);
    hands.Tap(kDoor);
    Step(3);
    hands.PressKey(Key::F12);
    ASSERT_FALSE(InputSimulateRecord::CurrentRecord());
    // Kept in locals because the room they are read from is destroyed before the replay. The hand
    // tapped the door twice and turned the wheel by 15 + 90 degrees.
    const int taps = Find<TapCounter>("Test/Door")->taps;
    const float heading = Heading();
    EXPECT_EQ(taps, 2);
    EXPECT_NEAR(heading, 105, 1);

    const std::filesystem::path file = *InputSimulateRecord::RecordPath("Hall");
    ASSERT_TRUE(std::filesystem::exists(file));
    // The room as it was before the hand came.
    DestroyNow(Find("Test"));
    Step();
    LoadScene(kRoom);
    Step();
    ASSERT_EQ(Find<TapCounter>("Test/Door")->taps, 0);
    bool finished = false;
    // The callback both tells the loop below that the replay is over and stops the simulation,
    // which the last check relies on.
    InputSimulateRecord::Play(file, true, [&] {
        finished = true;
        InputSimulate::Instance()->StopSimulate();
    });
    ASSERT_TRUE(StepUntil([&] { return finished; }, 20));
    // The replay may end while the wheel is still turning, so its angle is read half a second
    // later.
    StepSeconds(0.5);
    EXPECT_EQ(Find<TapCounter>("Test/Door")->taps, taps);
    EXPECT_NEAR(Heading(), heading, 1);
    EXPECT_FALSE(InputSimulate::IsRunning());
}

TEST_F(GestureKindsFramesTest, ATouchLockerBlocksTapsUntilTheFrameAfterItGoes) {
    const Ref<SceneObject> locker = SceneObject::Create("Locker");
    locker->AddComponent<TouchLocker>();
    // The blocked tap is dropped and not kept for later: after the next tap the count is 1, not 2.
    hands.Tap(kDoor);
    EXPECT_EQ(Find<TapCounter>("Test/Door")->taps, 0);
    locker->SetActive(false);
    // No frame is stepped by hand after the locker goes; those the tap runs itself are enough for
    // it to get through.
    hands.Tap(kDoor);
    EXPECT_EQ(Find<TapCounter>("Test/Door")->taps, 1);
}

TEST_F(GestureKindsFramesTest, AnOverlapIsReportedWhenItBeginsAndWhenItEnds) {
    LoadScene(R"({"children": {
        "Key": {"position": [200, 200], "BoxCollider2D": {"Size": [40, 40]}, "DragableObject": {},
                "TransformOverChecker": {}}}})",
              "Hand");
    // Set in code because the door belongs to another scene than the key. The key starts clear of
    // it: its top edge is at 220 and the door's bottom edge at 420.
    Find<TransformOverChecker>("Hand/Key")->TargetObject = Find("Test/Door");
    std::vector<bool> reports;
    Find<TransformOverChecker>("Hand/Key")->OnZoneOver.Add([&](bool over) { reports.push_back(over); });
    Step(2);
    Find("Hand/Key")->SetPosition(Vec3(kDoor, 0));
    Step(3);
    Find("Hand/Key")->SetPosition({700, 100, 0});
    Step(3);
    // One report for each change: nothing for the frames spent apart at the start, and no repeats
    // while the key stays on the door.
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST_F(GestureKindsFramesTest, TheGamepadMarksTheZoneUnderItsCursorAndPressesTheMark) {
    input->SetCurrentInputMethod(vxInputManager::InputMethod::Gamepad);
    ASSERT_TRUE(input->IsGamepadActive());
    input->SetMousePosition(Vec3(kDoor, 0));
    Step(2);
    const Ref<ClickableObject> door = Find<ClickableObject>("Test/Door");
    const Ref<GamepadZoneIcon> mark = door->GamepadIcon();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Owner().Parent(), door->Owner().Root());
    const Ref<GamepadIcon_PressEffect> press = mark->Owner().GetComponentInChildren<GamepadIcon_PressEffect>();
    ASSERT_TRUE(press);
    // Despite its name this performs the click: it lights the mark and counts a tap. The colour is
    // read with no frame in between, before the flash can fade.
    door->GetClickAction();
    EXPECT_EQ(press->Owner().GetComponent<Engine::SpriteRenderer>()->Color(), press->ColorPressed);
    EXPECT_EQ(Find<TapCounter>("Test/Door")->taps, 1);
    input->SetMousePosition({640, 700, 0});
    Step(2);
    // The reference tests false once the mark's object is destroyed, so this shows that the mark
    // was removed and not just hidden.
    EXPECT_FALSE(mark);
}

// The panel's own clicks are not the player's: one started with "Record" drops its first record, one stopped with
// "Stop" its last. F12 keeps everything.
TEST_F(GestureKindsFramesTest, ThePanelLeavesItsOwnClicksOutOfTheRecording) {
    CheatsManager::Instance()->SetCheatOn(CheatsManager::DebugCheat, true);
    SceneObject::Create("Overlay")->AddComponent<DebugCheatObject_MainInfo>();
    InputSimulateRecord::SetRecordName("Panel");
    // In screen points from the bottom left: the panel's toggle, then its second and third rows.
    constexpr Vec2 kToggle{330, 710};
    constexpr Vec2 kRecord{370, 670};
    constexpr Vec2 kStop{370, 650};
    hands.Click(kToggle);
    ASSERT_TRUE(InputSimulateRecord::IsGuiOpen());
    hands.Click(kRecord);
    ASSERT_TRUE(InputSimulateRecord::CurrentRecord());
    // Frames between the panel's clicks and the tap keep the player's input apart from the records
    // dropped at either end.
    Step(2);
    hands.Tap(kDoor);
    Step(2);
    hands.Click(kStop);
    ASSERT_FALSE(InputSimulateRecord::CurrentRecord());
    const auto records = InputSimulateRecord::ReadRecords(*InputSimulateRecord::RecordPath("Panel"));
    // front() below needs at least one record, so the test stops here if the file could not be
    // read or is empty.
    ASSERT_TRUE(records && !records->empty());
    const auto isAt = [](const InputSimulateRecord::Record& record, int type, Vec2 at) {
        return record.type == type && glm::distance(record.position, at) < 1;
    };
    EXPECT_FALSE(isAt(records->front(), 6, kRecord)) << "the pointer resting on Record";
    // The tap on the door must survive, which shows that dropping the panel's clicks takes nothing
    // of the player's with them.
    EXPECT_TRUE(std::ranges::any_of(*records, [&](const auto& record) { return isAt(record, 1, kDoor); }));
    EXPECT_FALSE(std::ranges::any_of(*records, [&](const auto& record) { return isAt(record, 1, kStop); }));
}

} // namespace
