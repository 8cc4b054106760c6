/*
 * Plays a plate whose squares must be both turned upright and exchanged onto their own places. A
 * rotation controller and a swap controller sit on the plate with a third that couples them, and
 * the tests check the coupling: a turn drops the choice, a square locks once both controllers find
 * it right, and a place's knobs act on the square standing there now. Input goes through real taps
 * at world positions, each followed by enough time for the movement to finish. A relaunch helper
 * reopens the same plate to show that the arrangement is kept.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/RotateAndSwap/mgRotateAndSwapController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationButton.h"
#include "AdvEngine/Minigames/Rotation/mgRotationController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemPlace.h"
#include "AdvEngine/Minigames/Swap/mgSwapController.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace Engine;
using Minigames::mgRotationItem;
using Minigames::mgRotationItemPlace;
using Minigames::mgSwapItem;

namespace {

/// A plate of three squares on three places, each place with a knob either side below it. A stands on B's place
/// turned a quarter, B on A's place upright, C home and upright from the start.
std::string Plate() {
    // The knobs lie clear of the square: the place reaches down to -60 and a knob spans -110 to
    // -70, so a tap on a knob cannot land on the square. Direction 1 adds a quarter turn and -1
    // takes one away.
    const auto place = [](const char* name, int x, const char* item) {
        const auto knob = [](const char* side, int dx, int direction) {
            return fmt::format(R"("{}": {{"position": [{}, -90], "BoxCollider2D": {{"Size": [40, 40]}},
                "ClickableObject": {{"Priority": 5}}, "mgRotationButton": {{"direction": {}}}}})",
                               side, dx, direction);
        };
        // Both place components sit on one object and name the same square. The swap and rotation
        // sides each keep their own link, and the two must agree again after an exchange.
        return fmt::format(R"("{}": {{"position": [{}, 0], "BoxCollider2D": {{"Size": [120, 120]}},
            "ClickableObject": {{"Priority": 1}}, "DropZone": {{"Priority": 1}},
            "mgSwapItemPlace": {{"Item": "../{}"}},
            "mgRotationItemPlace": {{"Item": "../{}", "RotateButtons": ["Left", "Right"]}},
            "children": {{{}, {}}}}})",
                           name, x, item, item, knob("Left", -40, 1), knob("Right", 40, -1));
    };
    // Clicks and drags do not turn a square, which leaves turning to the knobs. The start angle
    // comes from the marker beside it, without randomness, and a 90 degree step at 360 degrees a
    // second takes a quarter of a second.
    const auto square = [](const char* name, const char* target, int start, int order) {
        return fmt::format(
            R"("{0}": {{"SpriteRenderer": {{"SortingOrder": {3}}}, "BoxCollider2D": {{"Size": [110, 110]}},
            "ClickableObject": {{"Priority": 2}}, "DragableObject": {{"Priority": 3, "ReturnBack": true}},
            "RotateObject": {{"RotationByClick": false, "RotationByDrag": false, "CanManage": false,
                             "RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360]}},
            "mgRotationItem": {{"StartRotation": "../{0}Start", "RandomRotation": false}},
            "mgSwapItem": {{"TargetPlace": "../{1}", "RotateByPlace": false}}}},
            "{0}Start": {{"rotation": {2}}})",
            name, target, start, order);
    };
    // The plate's centre is at (640, 400), so the places lie at x 390, 640 and 890. The coupling
    // finds both controllers on its own object through ".".
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": ["../Plate:mgRotationController",
                                                                        "../Plate:mgSwapController"]}}],
                                        "MinigameAction": "Win"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Plate": {{"position": [640, 400],
              "mgRotationController": {{"Items": ["A", "B", "C"]}},
              "mgSwapController": {{"Items": ["A", "B", "C"], "Places": ["PA", "PB", "PC"], "FullscreenZone": "Cloth"}},
              "mgRotateAndSwapController": {{"RotationController": ".", "SwapController": ".",
                                            "AllowRotateAndSwapAlways": false, "ItemPlacedEffect": "@Placed"}},
              "children": {{
      "Cloth": {{"BoxCollider2D": {{"Size": [1000, 500]}}, "ClickableObject": {{}}}},
      {}, {}, {}, {}, {}, {}}}}})",
                       place("PA", -250, "B"), place("PB", 0, "A"), place("PC", 250, "C"), square("A", "PA", 90, 5),
                       square("B", "PB", 0, 6), square("C", "PC", 0, 7));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class RotateAndSwap : public PiecesFixture {
protected:
    // The effect has to be written before the plate opens, because the plate refers to it by name.
    // The half second afterwards lets the start settle, including the locking of C.
    void SetUp() override {
        // A placed effect that lasts long enough to be counted.
        WriteResource("Placed.json", R"({"vxEffect": {},
            "TweenAnimation": {"Kind": "Scale", "EndValue": [1.2, 1.2, 1], "Duration": 5}})");
        Open(Plate(), kActions);
        StepSeconds(0.5);
    }

    // The plate's text still puts B on PA, so an arrangement that differs from it after this call
    // has come from saved progress. The scene name stays Table for the same reason.
    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Plate()),
                  "Table");
        StepSeconds(0.5);
    }

    static Ref<SceneObject> Square(std::string_view name) {
        // Searches at any depth, so the lookup does not depend on which object is the square's
        // parent at the moment.
        return VX::TransformExtentions::FindRecursively(Find(Path("Plate")), std::string(name));
    }
    static Ref<mgRotationItem> Turning(std::string_view name) { return Square(name)->GetComponent<mgRotationItem>(); }
    static Ref<mgSwapItem> Moving(std::string_view name) { return Square(name)->GetComponent<mgSwapItem>(); }
    static Ref<Minigames::mgSwapController> Swaps() { return Find<Minigames::mgSwapController>(Path("Plate")); }
    // Counts effects that still exist beneath the square; the five second effect outlasts the 0.7
    // seconds after a tap.
    static int Effects(std::string_view name) {
        return static_cast<int>(Square(name)->GetComponentsInChildren<VX::vxEffect>().size());
    }
    static Vec2 At(std::string_view path) { return Find(Path("Plate/" + std::string(path)))->Position2D(); }
    static float Angle(std::string_view name) { return Square(name)->LocalAngle(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// A tap, and the time a turn or a glide takes.
    void TapAt(std::string_view path) {
        hand.Click(At(path));
        StepSeconds(0.7);
    }

    // The driver gets the fixture's step as a callback so that it can run frames itself between
    // press and release.
    InputDriver hand{[this] { Step(); }};
};

TEST_F(RotateAndSwap, TurningTheChosenSquareLetsGoOfTheChoiceSoTheNextTapChoosesAfresh) {
    // The tap is aimed at the place but lands on A, which stands there and has the higher
    // priority.
    hand.Click(At("PB"));
    Step();
    ASSERT_EQ(Swaps()->SelectedItem(), Ref<Minigames::SwapObject>(Moving("A")));
    TapAt("PB/Left");
    // A started at 90, and the left knob adds 90.
    EXPECT_NEAR(Angle("A"), 180, 0.5f);
    EXPECT_FALSE(Moving("A")->IsSelected());
    EXPECT_FALSE(Swaps()->SelectedItem()) << "the controller still held the turned square";
    // The next tap chooses B; nothing is exchanged.
    TapAt("PA");
    EXPECT_EQ(Swaps()->SelectedItem(), Ref<Minigames::SwapObject>(Moving("B")));
    EXPECT_EQ(Moving("A")->Place()->Owner().Name(), "PB");
    EXPECT_EQ(Moving("B")->Place()->Owner().Name(), "PA");
}

TEST_F(RotateAndSwap, ASquareRightOneWayOnlyStaysFreeAndRightBothWaysLocksWithTheEffectOnce) {
    // C was right at the start: locked, without the effect.
    EXPECT_FALSE(Turning("C")->IsActive());
    EXPECT_FALSE(Moving("C")->IsActive());
    EXPECT_EQ(Effects("C"), 0);

    // A upright on B's place: right one way, still free.
    TapAt("PB/Right");
    EXPECT_TRUE(Turning("A")->IsCompleted());
    EXPECT_TRUE(Turning("A")->IsActive());
    EXPECT_TRUE(Moving("A")->IsActive());
    EXPECT_EQ(Effects("A"), 0);

    // Exchanged, both stand home upright: both lock, each with one effect, and the plate is won.
    TapAt("PB");
    TapAt("PA");
    for (const char* name : {"A", "B"}) {
        EXPECT_FALSE(Turning(name)->IsActive()) << name;
        EXPECT_FALSE(Moving(name)->IsActive()) << name;
        EXPECT_EQ(Effects(name), 1) << name;
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Won());
}

TEST_F(RotateAndSwap, AfterAnExchangeEachPlacesKnobsTurnTheSquareNowOnItAlsoAfterARelaunch) {
    TapAt("PB");
    TapAt("PA");
    ASSERT_EQ(Moving("A")->Place()->Owner().Name(), "PA");
    // The link is checked from both ends, since the square names its place and the place names its
    // square.
    EXPECT_EQ(Turning("A")->Place(), Find<mgRotationItemPlace>(Path("Plate/PA")));
    EXPECT_EQ(Find<mgRotationItemPlace>(Path("Plate/PA"))->Item, Turning("A"));

    Reopen();
    EXPECT_EQ(Find<mgRotationItemPlace>(Path("Plate/PA"))->Item, Turning("A"));
    EXPECT_EQ(Find<mgRotationItemPlace>(Path("Plate/PB"))->Item, Turning("B"));
    // In the authored layout this knob would turn B. A kept its 90 degrees through the exchange
    // and the relaunch, so one step brings it to 180 while B stays at 0.
    TapAt("PA/Left");
    EXPECT_NEAR(Angle("A"), 180, 0.5f) << "the knob of A's new place turns A";
    EXPECT_NEAR(Angle("B"), 0, 0.5f);
}

TEST_F(RotateAndSwap, APlaceWithoutASquareLetsTheTapOfItsKnobGoOn) {
    const Ref<mgRotationItemPlace> place = Find<mgRotationItemPlace>(Path("Plate/PA"));
    const Ref<VX::ClickableObject> knob = Find<VX::ClickableObject>(Path("Plate/PA/Left"));
    // Cutting the rotation link alone leaves B standing on the place, so its unchanged angle shows
    // that the handler turned nothing. The false result leaves the tap unhandled.
    place->Item = nullptr;
    EXPECT_FALSE(place->ClickedHandler(knob));
    EXPECT_NEAR(Angle("B"), 0, 0.5f);
}

TEST_F(RotateAndSwap, WithoutItsControllersTheCouplingSaysSoAndLocksNothing) {
    ExpectError("mgRotateAndSwapController: SwapController == null!");
    ExpectError("mgRotateAndSwapController: RotationController == null!");
    // The component stands alone with neither reference set. The time afterwards lets it run some
    // frames in that state, where a further error or a crash would show.
    LoadScene(R"({"children": {"Lone": {"mgRotateAndSwapController": {}}}})", "Elsewhere");
    StepSeconds(0.2);
}

} // namespace
