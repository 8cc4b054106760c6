/*
 * Clicks on overlapping boxes to see which one gets the tap, and what keeps a tap from them. Box
 * writes one clickable entry as JSON, Room puts the entries into a scene with a camera, and the
 * hand clicks while stepping frames. The ClickLog on a box then adds the box's name to a list
 * owned by the fixture, so the order of names is the order in which the click was offered.
 * Components reach that list through a global pointer, set in SetUp and cleared in TearDown.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Physics/Collider2D.h"

using namespace VX;

namespace {

// The scene loader creates the components, so the list is not handed to them but found here. Null
// means there is no test to log for.
std::vector<std::string>* clickLog = nullptr;

/// Writes its object's name down for each click it is offered, and consumes the click unless told not to.
class ClickLog : public Component, public IClickableObjectClickHandler {
public:
    bool Consume = true;

    bool ClickedHandler(Ref<ClickableObject> object) override {
        if (clickLog) clickLog->push_back(object->Name());
        return Consume;
    }

private:
    void OnEnable() override { Owner().GetComponent<ClickableObject>()->OnClickedHandlers.push_back(this); }
};

} // namespace

ENGINE_TYPE(ClickLog, Engine::Component, Consume);

namespace {

class GestureSelectionTest : public GameTest {
protected:
    void SetUp() override { clickLog = &clicks; }
    void TearDown() override {
        // Goes before the base teardown, so that nothing that still runs there can write into the
        // list of a finished test.
        clickLog = nullptr;
        GameTest::TearDown();
    }

    /// A room of clickable boxes, given as `"Name": {...}` entries with position, size and clickable fields.
    void Room(std::string_view objects) {
        LoadScene(fmt::format(R"({{"children": {{"Camera": {{"position": [640, 360, -10], "Camera": {{}}}}, {}}}}})",
                              objects));
        manager = GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        // Focus reaches the game through the application object.
        vxApplication::Instance();
        Step();
    }

    // clickable and log are the insides of JSON objects, without braces; left empty, the component
    // keeps its defaults. Callers put the commas between boxes themselves.
    static std::string Box(std::string_view name, Vec2 at, Vec2 size, std::string_view clickable = "",
                           std::string_view log = "") {
        return fmt::format(R"("{}": {{"position": [{}, {}, 0], "BoxCollider2D": {{"Size": [{}, {}]}},
            "ClickableObject": {{{}}}, "ClickLog": {{{}}}}})",
                           name, at.x, at.y, size.x, size.y, clickable, log);
    }

    std::vector<std::string> clicks;
    Ref<GestureManager> manager;
    InputDriver hand{[this] { Step(); }};
};

struct TapCase {
    const char* what;
    int nearPriority;
    bool nearInside;
    int farPriority;
    bool farInside;
    const char* winner;
};

class WhoGetsTheTap : public GestureSelectionTest, public testing::WithParamInterface<TapCase> {};

// The tap lands at (400, 300). "Near" has its centre nearer the tap than "Far" has; each either holds the tap
// inside or is reached only by the touch radius of a desktop pointer.
TEST_P(WhoGetsTheTap, ByInsideThenPriorityThenDistance) {
    const TapCase tap = GetParam();
    // Inside: a box round the tap. Outside: a box whose left edge lies 3 pixels right of the tap.
    const Vec2 nearAt = tap.nearInside ? Vec2(410, 300) : Vec2(413, 300);
    const Vec2 farAt = tap.farInside ? Vec2(430, 300) : Vec2(433, 300);
    // Spans in x: Near 390..430 or 403..423, Far 390..470 or 403..463. The centres are 10 or 13
    // pixels from the tap against 30 or 33, so Near is the nearer one in each mix.
    Room(Box("Near", nearAt, {tap.nearInside ? 40.0f : 20.0f, 40}, fmt::format(R"("Priority": {})", tap.nearPriority)) +
         "," +
         Box("Far", farAt, {tap.farInside ? 80.0f : 60.0f, 40}, fmt::format(R"("Priority": {})", tap.farPriority)));
    hand.Click({400, 300});
    // One name is the whole log: the winner consumes the click, so the other box is not offered
    // it.
    EXPECT_THAT(clicks, testing::ElementsAre(tap.winner)) << tap.what;
}

// With equal priorities of 2 and both inside, distance decides, 10 against 30. The huge values
// must compare as plain numbers: 300000 beats 0, and 0 beats -300000, though Near is closer both
// times.
INSTANTIATE_TEST_SUITE_P(Cases, WhoGetsTheTap,
                         testing::Values(TapCase{"inside beats priority", 0, true, 1, false, "Near"},
                                         TapCase{"inside beats priority, the other way", 1, false, 0, true, "Far"},
                                         TapCase{"both inside: priority", 0, true, 1, true, "Far"},
                                         TapCase{"both inside, one priority: the nearer", 2, true, 2, true, "Near"},
                                         TapCase{"both by the radius: priority", 0, false, 3, false, "Far"},
                                         TapCase{"a huge priority does not wrap round", 0, true, 300000, true, "Far"},
                                         TapCase{"nor a huge negative one", -300000, true, 0, true, "Far"}));

TEST_F(GestureSelectionTest, AClickThatIsNotConsumedGoesOnToTheNext) {
    Room(Box("Top", {400, 300}, {40, 40}, R"("Priority": 5)", R"("Consume": false)") + "," +
         Box("Under", {400, 300}, {80, 80}));
    hand.Click({400, 300});
    EXPECT_THAT(clicks, testing::ElementsAre("Top", "Under"));
}

TEST_F(GestureSelectionTest, TouchZonesKeepTapsFromWhatLiesInThem) {
    // Fog spans x 200..800 and y 200..400, so both boxes lie wholly within it.
    Room(Box("Plain", {300, 300}, {100, 100}) + "," +
         Box("Hardy", {700, 300}, {100, 100}, R"("AllowTouchDisabledZones": true)") + "," +
         R"("Fog": {"position": [500, 300, 0], "BoxCollider2D": {"Size": [600, 200]}, "DisableTouchZone": {}})");
    hand.Click({300, 300});
    hand.Click({700, 300});
    EXPECT_THAT(clicks, testing::ElementsAre("Hardy")) << "only objects that allow disabled zones";

    clicks.clear();
    Find<DisableTouchZone>("Test/Fog")->Strong = true;
    hand.Click({700, 300});
    EXPECT_TRUE(clicks.empty()) << "a strong zone stops everyone";

    clicks.clear();
    Find("Test/Fog")->SetActive(false);
    const Ref<SceneObject> window = SceneObject::Create("Window", Find("Test"));
    window->SetPosition({300, 300, 0});
    window->AddComponent<BoxCollider2D>()->SetSize({100, 100});
    // The window has exactly Plain's place and size. While it allows touches there, Hardy outside
    // it still gets its tap through AllowTouchDisabledZones.
    window->AddComponent<AllowTouchZone>();
    hand.Click({300, 300});
    hand.Click({700, 300});
    EXPECT_THAT(clicks, testing::ElementsAre("Plain", "Hardy")) << "outside the window only the hardy one";
    // The question is about the object, not the spot: Plain and the window share one box and get
    // different answers.
    EXPECT_FALSE(manager->IsTouchInAllowZone(Find("Test/Plain")));
    EXPECT_TRUE(manager->IsTouchInAllowZone(window));
}

TEST_F(GestureSelectionTest, LockedClicksPauseAndASecondFingerRefuseTheTap) {
    Room(Box("Bell", {400, 300}, {100, 100}) + "," + Box("Clock", {800, 300}, {100, 100}, R"("WorkOnPause": true)"));
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    manager->LockClicks(true, first, /*withDelay=*/false);
    manager->LockClicks(true, second, /*withDelay=*/false);
    hand.Click({400, 300});
    EXPECT_TRUE(clicks.empty());
    // first never unlocks, yet clicks come back: the lock is a single state, not a count of
    // holders.
    manager->LockClicks(false, second, /*withDelay=*/true);
    EXPECT_TRUE(manager->LockedClick()) << "the delayed unlock comes a frame later";
    Step();
    EXPECT_FALSE(manager->LockedClick()) << "the last call decides, whoever else locked";
    hand.Click({400, 300});
    EXPECT_THAT(clicks, testing::ElementsAre("Bell"));
    EXPECT_EQ(manager->LastClickPosition, Vec3(400, 300, 0));

    clicks.clear();
    vxApplication::SetPause(first, true);
    // The pause takes effect at the end of a frame, so one has to pass before the clicks.
    Step();
    hand.Click({400, 300});
    hand.Click({800, 300});
    EXPECT_THAT(clicks, testing::ElementsAre("Clock")) << "only what works on pause";
    vxApplication::SetPause(first, false);
    Step();

    clicks.clear();
    // Rests finger 0 on a spot away from both boxes, so that the tap on Bell comes from a second
    // finger.
    InputInjection::FingerDown(0, {100, 600});
    Step();
    hand.Tap({400, 300}, /*finger=*/1);
    InputInjection::FingerUp(0, {100, 600});
    Step();
    EXPECT_TRUE(clicks.empty()) << "on touch a second finger taps nothing";
}

} // namespace
