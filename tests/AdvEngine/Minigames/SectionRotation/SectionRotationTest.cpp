#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationController.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationRules.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"

#include <cmath>

using namespace Engine;
using Minigames::MinigameObserver;
using Minigames::MinigameState;
using Minigames::SectionRotationController;
using Minigames::SectionRotationItem;
using Minigames::SectionRotationSection;
namespace SectionRotationRules = Minigames::SectionRotationRules;

namespace {

TEST(SectionRotationRules, ASectionTakesTheFirstPartNearerThanTenUnits) {
    const std::vector<Vec2> parts{{100, 0}, {9.9f, 0}, {0, 5}, {10, 0}};
    struct Case {
        Vec2 from;
        std::optional<size_t> found;
    };
    for (const Case& c : {Case{{0, 0}, 1}, Case{{100, 9.99f}, 0}, Case{{100, 10}, std::nullopt}, Case{{3, 3}, 1},
                          Case{{-5, 5}, 2}, Case{{500, 500}, std::nullopt}}) {
        EXPECT_EQ(SectionRotationRules::PartInSection(parts, c.from), c.found) << c.from.x << " " << c.from.y;
    }
    EXPECT_EQ(SectionRotationRules::PartInSection({}, {0, 0}), std::nullopt);
}

/// A section at (x, y) below the board, with its part "P" lying in it.
std::string Section(std::string_view name, int x, int y) {
    return fmt::format(R"("{}": {{"position": [{}, {}], "SectionRotationSection": {{"ItemsPart": "P"}},
                                 "children": {{"P": {{}}}}}},)",
                       name, x, y);
}

/// Two rings side by side, a quarter turn a step, that share the section "D" between them: the left ring's sections
/// are A (top), B (left), C (bottom) and D (right), the right ring's D (left), E (top), F (right) and G (bottom).
/// `leftStep` changes the left ring's step.
std::string Board(int leftStep = 90) {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Board": {{"position": [640, 360], "SectionRotationController": {{"Items": ["Left", "Right"]}}, "children": {{
      {}{}{}{}{}{}{}
      "Left": {{"position": [-60, 0], "CircleCollider2D": {{"Radius": 55}},
               "RotateObject": {{"RotationStep": [0, 0, {}], "RotationSpeed": [0, 0, 360], "RotationByDrag": false}},
               "SectionRotationItem": {{"Sections": ["../A", "../B", "../C", "../D"]}}}},
      "Right": {{"position": [60, 0], "CircleCollider2D": {{"Radius": 55}},
                "RotateObject": {{"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360], "RotationByDrag": false}},
                "SectionRotationItem": {{"Sections": ["../D", "../E", "../F", "../G"]}}}}}}}})",
                       Section("A", -60, 60), Section("B", -120, 0), Section("C", -60, -60), Section("D", 0, 0),
                       Section("E", 60, 60), Section("F", 120, 0), Section("G", 60, -60), leftStep);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class SectionRotationTest : public PiecesFixture {
protected:
    void OpenBoard(const std::string& children = Board()) { Open(children, kActions); }

    static Ref<SectionRotationController> Controller() { return Find<SectionRotationController>(Path("Board")); }
    static Ref<SectionRotationItem> Ring(std::string_view name) {
        return Find<SectionRotationItem>(Path("Board/" + std::string(name)));
    }
    static Ref<SectionRotationSection> Slot(std::string_view name) {
        return Find<SectionRotationSection>(Path("Board/" + std::string(name)));
    }
    /// Which section authored this part.
    static std::string OwnerOf(Ref<SceneObject> part) {
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
            if (Slot(name)->CorrectPart == part) return name;
        }
        return "?";
    }
    static std::string Parts() {
        std::string text;
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) text += OwnerOf(Slot(name)->ItemsPart);
        return text;
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// The board as authored: the scramble undone, and the rings at their angles.
    void Unscramble() {
        Ring("Left")->Owner().SetLocalAngle(0);
        Ring("Right")->Owner().SetLocalAngle(0);
        Controller()->ShowFinalScreen();
        ASSERT_EQ(Parts(), "ABCDEFG");
    }

    void TapRing(std::string_view name) {
        const Vec2 at = Ring(name)->Owner().Position2D() + Vec2(0, -30);
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step();
    }
};

TEST_F(SectionRotationTest, ATurnCarriesThePartsAndRingsExchangeThemWhereTheyMeet) {
    OpenBoard();
    ASSERT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_TRUE(Controller()->bRandomized);
    Unscramble();

    // A quarter counter-clockwise: the part of the shared section goes up to A, and each other moves on one.
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    TapRing("Left");
    const Ref<SceneObject> left = &Ring("Left")->Owner();
    EXPECT_TRUE(game->IsGameplayLocked()) << "held while the ring turns";
    EXPECT_TRUE(VX::PlayerCursor::IsVisible(left)) << "the ring hides the cursor";
    StepSeconds(0.5);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_FALSE(VX::PlayerCursor::IsVisible(left));
    EXPECT_EQ(Parts(), "DABCEFG");
    EXPECT_EQ(Slot("A")->ItemsPart->Parent(), Ref<SceneObject>(&Ring("Left")->Owner())) << "the parts ride on the ring";
    // The right ring now carries the left ring's C, from the shared section down to G.
    TapRing("Right");
    StepSeconds(0.5);
    EXPECT_EQ(Parts(), "DABEFGC");
    EXPECT_EQ(Controller()->State(), MinigameState::Started);

    // Back the other way round: three more quarters each, the right ring first.
    for (int i = 0; i < 3; ++i) {
        TapRing("Right");
        StepSeconds(0.5);
    }
    EXPECT_EQ(Parts(), "DABCEFG");
    for (int i = 0; i < 2; ++i) {
        TapRing("Left");
        StepSeconds(0.5);
    }
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    TapRing("Left");
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(Parts(), "ABCDEFG");
    EXPECT_FALSE(Ring("Left")->IsEnabled()) << "a won board turns no more";
}

TEST_F(SectionRotationTest, ARingCountsAsHomeWithinItsToleranceAcrossTheFullTurn) {
    OpenBoard();
    const Ref<SectionRotationItem> ring = Ring("Left");
    for (const auto& [angle, home] :
         {std::pair{357.0f, true}, {354.0f, false}, {4.9f, true}, {5.0f, false}, {0.0f, true}, {90.0f, false}}) {
        ring->Owner().SetLocalAngle(angle);
        EXPECT_EQ(ring->IsCompleted(), home) << angle;
    }
    ring->Precision = 1;
    ring->Owner().SetLocalAngle(357);
    EXPECT_FALSE(ring->IsCompleted());
}

TEST_F(SectionRotationTest, TheScrambleIsMadeOncePerCycleAndASkipLaysOutTheAuthoredParts) {
    OpenBoard();
    Unscramble();
    const Vec3 authored = Slot("A")->CorrectPart->Position();
    TapRing("Left");
    StepSeconds(0.5);
    // Stopped and started again without a reset, the board is not scrambled again.
    const Ref<SectionRotationController> controller = Controller();
    controller->SetMinigameStarted(false);
    controller->SetMinigameStarted(true);
    EXPECT_EQ(Parts(), "DABCEFG");
    EXPECT_EQ(std::round(Ring("Left")->Owner().LocalAngle()), 90);

    // The skip puts every part back as authored, even with the ring still turned.
    Find<MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(Parts(), "ABCDEFG");
    EXPECT_EQ(Slot("A")->CorrectPart->Parent(), Ref<SceneObject>(&Slot("A")->Owner()));
    EXPECT_LT(glm::distance(Slot("A")->CorrectPart->Position(), authored), 0.01f);
    EXPECT_EQ(std::round(Ring("Left")->Owner().LocalAngle()), 90);
}

TEST_F(SectionRotationTest, AResetScramblesTheNextStartAgain) {
    OpenBoard();
    Unscramble();
    const Ref<SectionRotationController> controller = Controller();
    controller->SetMinigameStarted(false);
    controller->ResetProgress();
    EXPECT_FALSE(controller->bRandomized);
    // Ten random turns of quarters leave the rings on whole quarters, each part in a section.
    controller->SetMinigameStarted(true);
    EXPECT_TRUE(controller->bRandomized);
    for (const char* name : {"Left", "Right"}) {
        const float angle = Ring(name)->Owner().LocalAngle();
        EXPECT_NEAR(std::fmod(std::round(angle), 90.0f), 0, 0.01f) << angle;
    }
    std::string parts = Parts();
    std::ranges::sort(parts);
    EXPECT_EQ(parts, "ABCDEFG");
}

TEST_F(SectionRotationTest, AScrambleThatCannotMoveAnythingIsWonAtOnce) {
    // A ring of one whole turn a step has only its solved angle to land on.
    Open(R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Board"}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"position": [640, 360], "SectionRotationController": {"Items": ["Ring"]}, "children": {
      "A": {"position": [0, 60], "SectionRotationSection": {"ItemsPart": "P"}, "children": {"P": {}}},
      "Ring": {"CircleCollider2D": {"Radius": 80}, "RotateObject": {"RotationStep": [0, 0, 360]},
               "SectionRotationItem": {"Sections": ["../A"]}}}})",
         kActions);
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

TEST_F(SectionRotationTest, BadAuthoringIsNamedAndTheBoardStillPlays) {
    ExpectError("SectionRotationSection Empty ItemsPart is not selected!");
    ExpectError("Plate Stray need to have SectionRotationController component in one of his parents");
    // An eighth of a turn carries the part away from its section, which keeps its part and says so.
    ExpectError("Odd: SectionRotationItem:: MyRotate_OnRotateEnd: selecting items part error!");
    ExpectError("SectionRotationController Holder has no rings");
    OpenBoard(Board() + R"(, "Stray": {"SectionRotationSection": {"ItemsPart": "P"}, "children": {"P": {}}},
        "Holder": {"position": [300, 600], "SectionRotationController": {}, "children": {
          "Empty": {"SectionRotationSection": {}},
          "H": {"position": [0, 40], "SectionRotationSection": {"ItemsPart": "P"}, "children": {"P": {}}},
          "Odd": {"CircleCollider2D": {"Radius": 55}, "RotateObject": {"RotationStep": [0, 0, 45], "RotationByDrag": false},
                  "SectionRotationItem": {"Sections": ["../H"]}}}})");
    const Ref<SectionRotationSection> kept = Find<SectionRotationSection>(Path("Holder/H"));
    const Vec2 at = kept->Owner().Position2D() + Vec2(0, -60);
    InputInjection::MouseButton(at, 0, true);
    Step();
    InputInjection::MouseButton(at, 0, false);
    StepSeconds(1);
    EXPECT_EQ(kept->ItemsPart, kept->CorrectPart);
    EXPECT_FALSE(VX::GameManager::Instance()->IsGameplayLocked());
    // The board can always be skipped.
    Find<MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

} // namespace
