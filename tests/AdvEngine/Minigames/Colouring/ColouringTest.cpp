#include "../../../Engine/Media/SoundFiles.h"
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"
#include "AdvEngine/Minigames/Colouring/PaintSelector_Gamepad.h"
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/WorldText.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::MothersPaintingMinigameController;
using Minigames::PaintingBrush;
using Minigames::PaintingPart;
using Minigames::PaintSelector_Gamepad;
namespace ColouringRules = Minigames::ColouringRules;

namespace {

constexpr Rgba kRed{0.8f, 0.2f, 0.1f, 1};
constexpr Rgba kBlue{0.2f, 0.3f, 0.7f, 1};

TEST(ColouringRules, ColoursMatchWithinATinyToleranceAndProgressNeverLies) {
    EXPECT_TRUE(ColouringRules::SameColour(kRed, kRed));
    EXPECT_TRUE(ColouringRules::SameColour(kRed, kRed + Rgba{5e-6f, 0, 0, 0}));
    EXPECT_FALSE(ColouringRules::SameColour(kRed, kRed + Rgba{2e-5f, 0, 0, 0}));
    EXPECT_FALSE(ColouringRules::SameColour(Rgba::White(), Rgba::White().WithAlpha(0)));

    struct Case {
        size_t wrong;
        size_t parts;
        int32_t progress;
    };
    // A picture of no parts is whole, and a wrong part keeps any picture below 100, however many parts it has.
    for (const Case& c : {Case{0, 3, 100}, Case{1, 3, 67}, Case{2, 3, 34}, Case{3, 3, 0}, Case{0, 0, 100},
                          Case{1, 101, 99}, Case{1, 250, 99}, Case{0, 250, 100}}) {
        EXPECT_EQ(ColouringRules::Progress(c.wrong, c.parts), c.progress) << c.wrong << " of " << c.parts;
    }

    EXPECT_EQ(ColouringRules::WrapJar(-1, 3), 2);
    EXPECT_EQ(ColouringRules::WrapJar(3, 3), 0);
    EXPECT_EQ(ColouringRules::WrapJar(1, 3), 1);
    EXPECT_TRUE(ColouringRules::IsValidColour(kRed));
    EXPECT_FALSE(ColouringRules::IsValidColour({1.5f, 0, 0, 1}));
    EXPECT_FALSE(ColouringRules::IsValidColour({0, -0.1f, 0, 1}));
    EXPECT_FALSE(ColouringRules::IsValidColour({0, 0, std::nanf(""), 1}));
}

/// A picture of three fields, two wanting red and one blue, with a red and a blue jar and the brush; the first field
/// has a finished picture of itself. The table under them takes drops that are no dip and no stroke.
std::string Board(std::string_view controllerFields = "") {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Page"}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Page": {{"position": [640, 360],
             "MothersPaintingMinigameController": {{"MyParts": ["Roof", "Door", "Sky"], "MyBrush": "Brush",
                 "SoundEffect": "Stroke", "SoundBrushPaint": "Dip", "TextProgress": "Progress",
                 "MinigameZone": "Table"{}}},
             "PaintSelector_Gamepad": {{"Controller": ".", "PaintJars": ["RedJar", "BlueJar", "SecondRedJar"],
                                        "Brush": "Brush"}},
             "children": {{
      "Table": {{"BoxCollider2D": {{"Size": [1200, 600]}}, "DropZone": {{}}}},
      "Roof": {{"position": [-200, 100], "SpriteRenderer": {{"SortingOrder": 5}}, "BoxCollider2D": {{"Size": [100, 80]}},
               "DropZone": {{"Priority": 1}}, "PaintingPart": {{"MyCorrectColor": [0.8, 0.2, 0.1, 1],
                                                              "MyCorrectSprite": "Finished"}},
               "children": {{"Finished": {{"SpriteRenderer": {{"SortingOrder": 6}}}}}}}},
      "Door": {{"position": [0, 100], "SpriteRenderer": {{"SortingOrder": 7}}, "BoxCollider2D": {{"Size": [100, 80]}},
               "DropZone": {{"Priority": 1}}, "PaintingPart": {{"MyCorrectColor": [0.8, 0.2, 0.1, 1]}}}},
      "Sky": {{"position": [200, 100], "SpriteRenderer": {{"SortingOrder": 8}}, "BoxCollider2D": {{"Size": [100, 80]}},
              "DropZone": {{"Priority": 1}}, "PaintingPart": {{"MyCorrectColor": [0.2, 0.3, 0.7, 1]}}}},
      "RedJar": {{"position": [-200, -150], "BoxCollider2D": {{"Size": [60, 60]}}, "DropZone": {{"Priority": 1}},
                 "PaintingJar": {{"MyColor": [0.8, 0.2, 0.1, 1]}}}},
      "BlueJar": {{"position": [0, -150], "BoxCollider2D": {{"Size": [60, 60]}}, "DropZone": {{"Priority": 1}},
                  "PaintingJar": {{"MyColor": [0.2, 0.3, 0.7, 1]}}}},
      "SecondRedJar": {{"position": [200, -150], "PaintingJar": {{"MyColor": [0.8, 0.2, 0.1, 1]}}}},
      "Brush": {{"position": [450, -150], "BoxCollider2D": {{"Size": [40, 40]}},
                "DragableObject": {{"Priority": 5, "ReturnBack": true, "ClickRadius": 1, "CursorCentering": true, "CursorPoint": "Tip"}},
                "PaintingBrush": {{"BrushSprite": "Tip"}}, "children": {{"Tip": {{"SpriteRenderer": {{}}}}}}}},
      "Progress": {{"WorldText": {{}}}},
      "Stroke": {{"SoundComponent": {{"sound": "Sounds/Beep", "playWhenStart": false}}}},
      "Dip": {{"SoundComponent": {{"sound": "Sounds/Chime", "playWhenStart": false}}}}}}}})",
                       controllerFields);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// The dip and the stroke sound as short tones.
class ColouringFixture : public PiecesFixture {
protected:
    ColouringFixture() {
        WriteResource("Sounds/Beep.wav", SoundFiles::ToneWave(0.5));
        WriteResource("Sounds/Chime.wav", SoundFiles::ToneWave(0.5));
    }
};

class ColouringTest : public ColouringFixture {
protected:
    void SetUp() override { Open(Board(), kActions); }

    static Ref<MothersPaintingMinigameController> Controller() {
        return Find<MothersPaintingMinigameController>(Path("Page"));
    }
    static Ref<PaintingPart> Part(std::string_view name) {
        return Find<PaintingPart>(Path("Page/" + std::string(name)));
    }
    static Ref<VX::DragableObject> Brush() { return Find<VX::DragableObject>(Path("Page/Brush")); }
    static Ref<Minigames::PaintingBrush> BrushTip() { return Find<Minigames::PaintingBrush>(Path("Page/Brush")); }
    static Vec2 At(std::string_view name) { return Find(Path("Page/" + std::string(name)))->Position2D(); }
    static std::string Progress() { return Find<UI::WorldText>(Path("Page/Progress"))->GetText(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Sounded(std::string_view name) {
        return Find<VX::SoundComponent>(Path("Page/" + std::string(name)))->IsPlaying();
    }

    /// Picks the brush up by a tap, or keeps it in hand, and lays it on each of `stops` in turn with a tap there.
    void Carry(std::initializer_list<std::string_view> stops) {
        if (!Brush()->DragStarted) Tap(Brush()->Owner().Position2D());
        for (std::string_view stop : stops) Tap(At(stop));
    }
    /// Quits and comes back to the same picture, as a player continuing would.
    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Board()),
                  "Table");
        Step(3);
    }
    void Tap(Vec2 at) {
        InputInjection::MouseMove(at);
        Step();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }
};

TEST_F(ColouringTest, TheBrushTakesAJarsColourAndPaintsUntilThePictureIsWhole) {
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Progress(), "0%");
    // White may not be painted: the first stroke of the clean brush does nothing.
    Carry({"Roof"});
    EXPECT_TRUE(ColouringRules::SameColour(Part("Roof")->MyColor, Rgba::White()));
    EXPECT_FALSE(Sounded("Stroke"));

    Carry({"RedJar"});
    EXPECT_TRUE(ColouringRules::SameColour(BrushTip()->GetColor(), kRed));
    EXPECT_TRUE(Sounded("Dip"));
    EXPECT_TRUE(Brush()->DragStarted) << "with the mouse the brush stays in hand after a dip";
    Carry({"Roof"});
    EXPECT_TRUE(Sounded("Stroke"));
    EXPECT_EQ(Progress(), "34%");
    Carry({"Door"});
    EXPECT_EQ(Progress(), "67%");
    // A wrong colour on a right field makes it wrong again.
    Carry({"BlueJar", "Door"});
    EXPECT_EQ(Progress(), "34%");
    Carry({"Sky", "RedJar", "Door"});
    EXPECT_EQ(Progress(), "100%");
    EXPECT_TRUE(Won());
}

TEST_F(ColouringTest, AFieldsColourIsSavedAndComesBackWithoutAFade) {
    Carry({"RedJar", "Roof", "BlueJar", "Door"});
    EXPECT_TRUE(IsSaved("Roof_Color_a"));
    EXPECT_FLOAT_EQ(Saved("Roof_Color_r"), kRed.r);
    Reopen();
    EXPECT_TRUE(Part("Roof")->IsColorCorrect());
    EXPECT_TRUE(ColouringRules::SameColour(Part("Door")->MyColor, kBlue));
    EXPECT_TRUE(ColouringRules::SameColour(Find<SpriteRenderer>(Path("Page/Door"))->Color(), kBlue));
    EXPECT_EQ(Progress(), "34%");
    // A reset forgets every field and whitens it at once.
    Controller()->ResetActiveMinigame();
    EXPECT_FALSE(IsSaved("Roof_Color_a"));
    EXPECT_TRUE(ColouringRules::SameColour(Find<SpriteRenderer>(Path("Page/Door"))->Color(), Rgba::White()));
    EXPECT_EQ(Progress(), "0%");
}

TEST_F(ColouringTest, ARightFieldWithAFinishedPictureFadesToItOverASecond) {
    const Ref<SpriteRenderer> own = Find<SpriteRenderer>(Path("Page/Roof"));
    const Ref<SpriteRenderer> finished = Find<SpriteRenderer>(Path("Page/Roof/Finished"));
    EXPECT_EQ(finished->Color(), Rgba::White().WithAlpha(0));
    Carry({"RedJar", "Roof"});
    StepSeconds(0.3);
    EXPECT_GT(finished->Color().a, 0.05f);
    EXPECT_LT(finished->Color().a, 0.99f);
    StepSeconds(0.8);
    EXPECT_EQ(finished->Color(), Rgba::White());
    EXPECT_EQ(own->Color(), Rgba::White().WithAlpha(0));
    // A wrong colour brings the field's own sprite back in that colour.
    Carry({"BlueJar", "Roof"});
    StepSeconds(1.1);
    EXPECT_EQ(own->Color(), kBlue);
    EXPECT_EQ(finished->Color().a, 0);
}

TEST_F(ColouringTest, DropsOfOtherThingsOrOffThePictureChangeNothing) {
    // On the table the brush is taken without effect, and stays in hand.
    Carry({"RedJar", "Table"});
    EXPECT_TRUE(Brush()->DragStarted);
    EXPECT_EQ(Progress(), "0%");
    // Not activated: the brush's drop is refused and it goes back.
    Controller()->IsActivated = false;
    Tap(At("Roof"));
    EXPECT_FALSE(Brush()->DragStarted);
    EXPECT_TRUE(ColouringRules::SameColour(Part("Roof")->MyColor, Rgba::White()));
    EXPECT_EQ(Brush()->Owner().LocalPosition2D(), Vec2(450, -150));
}

TEST_F(ColouringTest, WithTouchTheBrushStaysWhereItWasLaid) {
    VX::vxInputManager::Instance()->SetIsMouseActive(false);
    ASSERT_TRUE(VX::vxInputManager::Instance()->IsTouchActive());
    const Vec2 from = Brush()->Owner().Position2D();
    const Vec2 jar = At("RedJar");
    InputInjection::FingerDown(0, from);
    Step();
    for (int i = 1; i <= 8; ++i) {
        InputInjection::FingerMove(0, from + (jar - from) * (static_cast<float>(i) / 8));
        Step();
    }
    InputInjection::FingerUp(0, jar);
    Step(2);
    EXPECT_FALSE(Brush()->DragStarted);
    EXPECT_LT(glm::distance(Brush()->Owner().Position2D(), jar), 20.0f);
    EXPECT_TRUE(ColouringRules::SameColour(Controller()->CurrentColor, kRed));
}

TEST_F(ColouringTest, WithoutRepaintingARightFieldTakesTheBrushButStaysAsItIs) {
    Controller()->CanPaintCorrectColor = false;
    Carry({"RedJar", "Roof"});
    Find<VX::SoundComponent>(Path("Page/Stroke"))->StopMe();
    Carry({"Roof"});
    EXPECT_FALSE(Sounded("Stroke"));
    EXPECT_TRUE(Brush()->DragStarted) << "the drop was taken";
}

TEST_F(ColouringTest, TheGamepadStepsThroughTheJarsAndWraps) {
    const Ref<PaintSelector_Gamepad> selector = Find<PaintSelector_Gamepad>(Path("Page"));
    // Two jars of one colour: the first of them counts.
    EXPECT_EQ(selector->GetCurrentPaint(kRed), 0);
    EXPECT_EQ(selector->GetCurrentPaint(kBlue), 1);
    EXPECT_EQ(selector->GetCurrentPaint(Rgba::White()), -1);
    selector->SelectColor(-1);
    EXPECT_TRUE(ColouringRules::SameColour(Controller()->CurrentColor, kRed)) << "before the first is the last";
    selector->SelectColor(3);
    EXPECT_TRUE(ColouringRules::SameColour(BrushTip()->GetColor(), kRed)) << "past the last is the first";
    // Not carried with the gamepad: the actions change nothing.
    selector->OnNextColor({});
    EXPECT_TRUE(ColouringRules::SameColour(Controller()->CurrentColor, kRed));
    selector->IsDragable = true;
    selector->OnNextColor({});
    EXPECT_TRUE(ColouringRules::SameColour(Controller()->CurrentColor, kBlue));
}

TEST_F(ColouringTest, AColourWithoutItsAlphaOrOutOfRangeIsNotLoaded) {
    VX::Profile::SaveLocalVar("Roof_Color_r", 0.8f, "Table");
    VX::Profile::SaveLocalVar("Roof_Color_g", 0.2f, "Table");
    VX::Profile::SaveLocalVar("Roof_Color_b", 0.1f, "Table");
    for (const char* channel : {"_Color_r", "_Color_g", "_Color_b", "_Color_a"}) {
        VX::Profile::SaveLocalVar(std::string("Sky") + channel, 7.0f, "Table");
    }
    ExpectError("PaintingPart Sky: saved colour out of range, not loaded");
    Reopen();
    EXPECT_EQ(Part("Roof")->MyColor, Rgba::White()) << "no alpha entry, no colour";
    EXPECT_EQ(Part("Sky")->MyColor, Rgba::White());
    // The board plays on from there.
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    Carry({"BlueJar", "Sky"});
    EXPECT_EQ(Progress(), "34%");
}

class ColouringSavesTest : public ColouringFixture {};

TEST_F(ColouringSavesTest, ABoardWithoutBrushOrPartsSaysSoAndStaysSkippable) {
    ExpectError("Page: MyBrush is not selected!");
    ExpectError("Page: no parts to paint, the picture counts as whole");
    Open(R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Page"}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Page": {"MothersPaintingMinigameController": {}})",
         kActions);
    // With nothing to paint the picture is whole, and the minigame is won rather than stuck.
    EXPECT_TRUE(Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted());
}

} // namespace
