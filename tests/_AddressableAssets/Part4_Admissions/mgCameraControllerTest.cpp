/*
 * Plays a find-the-differences board of two stages and checks its messages, counter, saved
 * progress and closing zoom. The board is assembled as JSON text, taps are injected at the world
 * positions of the zones, and time is stepped past each message. Results come from which objects
 * are active, the counter's text, the controller's stage index, the profile's saved values and
 * whether the win action has run. Tests that leave and return load the same scene again, so what
 * differs from a fresh start comes from the profile.
 */
#include "../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/UI/WorldText.h"
#include "_AddressableAssets/Part4_Admissions/mgCameraController.h"
#include "_AddressableAssets/Part4_Admissions/mgCameraStage.h"

using namespace Engine;
using Minigames::mgCameraController;

namespace {

/// A difference of a stage's picture, its taps off until the stage hands it in.
std::string Zone(std::string_view name, int x, int y) {
    return fmt::format(R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [60, 60]}},
                                  "ClickableObject": {{"enabled": false, "Priority": 5}}}})",
                       name, x, y);
}

/// A stage of `names.size()` differences: its left and right pictures, each of the names once, and an animation a
/// pair that starts hidden.
std::string Stage(std::string_view stage, std::vector<std::string> names) {
    // Both pictures get the same zones at the same local places, and the stage sets the pictures
    // 300 to either side. The five strings are filled in one pass so that their orders agree.
    std::string left, right, zones, animations, pictures;
    for (size_t i = 0; i < names.size(); ++i) {
        // Zones go down the picture in steps of 100, more than their height of 60, so a tap at one
        // centre cannot touch the next: Gate is at 100, Lamp at 0.
        const int y = 100 - 100 * static_cast<int>(i);
        left += (i ? ", " : "") + Zone(names[i], 0, y);
        right += (i ? ", " : "") + Zone(names[i], 0, y);
        // Zones are one flat list, left then right for each name, so pair i takes entries 2i and
        // 2i + 1 and goes with animation i. For Gate and Lamp, entries 2 and 3 are Lamp's and
        // belong to AnimLamp.
        zones += fmt::format(R"({}"{}Left/{}", "{}Right/{}")", i ? ", " : "", stage, names[i], stage, names[i]);
        animations += fmt::format(R"({}"Anim{}")", i ? ", " : "", names[i]);
        // The comma comes first even for the first name, because this text is pasted in straight
        // after the right picture.
        pictures += fmt::format(R"(, "Anim{}": {{"active": false}})", names[i]);
    }
    return fmt::format(
        R"("{0}": {{"mgCameraStage": {{"controller": "..", "animations": [{1}], "clickableZones": [{2}]}},
        "children": {{"{0}Left": {{"position": [-300, 0], "children": {{{3}}}}},
                      "{0}Right": {{"position": [300, 0], "children": {{{4}}}}}{5}}}}})",
        stage, animations, zones, left, right, pictures);
}

/// The camera of two stages: Gate and Lamp first, then Bell.
std::string Board(std::string_view stages = R"(["StageA", "StageB"])") {
    // Both message times are set to 9 seconds, far from the two and one that the tests wait for,
    // so a board that obeyed them would fail. The zoom pictures start inactive and stand at their
    // parents' own positions.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Monitor"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Monitor": {{"position": [640, 360],
             "mgCameraController": {{"stages": {}, "ref_analisyng_message": "Analysing",
                 "ref_matches_not_found_message": "NotFound", "ref_matches_found_message": "Found",
                 "ref_progress_message": "Left", "zoom_animation": "Zoom:ClickableObjectEventsContayner",
                 "zoom_animation_loop": "ZoomLoop:ClickableObjectEventsContayner",
                 "AnalisyngMessageTime": 9, "MatchesMessageTime": 9}},
             "children": {{{}, {},
               "Analysing": {{}}, "NotFound": {{}}, "Found": {{}},
               "Left": {{"WorldText": {{"BoxSize": [100, 40]}}}},
               "Zoom": {{"position": [0, 0], "ClickableObjectEventsContayner": {{"clickableObject": "Picture"}},
                        "children": {{"Picture": {{"active": false, "BoxCollider2D": {{"Size": [100, 60]}},
                                                  "ClickableObject": {{}}}}}}}},
               "ZoomLoop": {{"position": [200, 0], "ClickableObjectEventsContayner": {{"clickableObject": "Picture"}},
                            "children": {{"Picture": {{"active": false, "BoxCollider2D": {{"Size": [100, 60]}},
                                                      "ClickableObject": {{}}}}}}}}}}}})",
        stages, Stage("StageA", {"Gate", "Lamp"}), Stage("StageB", {"Bell"}));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

// Profile values are read under the scene name "Table", the same name that the win action carries
// in kActions.
class CameraMatchesTest : public PiecesFixture {
protected:
    void Open(std::string_view stages = R"(["StageA", "StageB"])") { PiecesFixture::Open(Board(stages), kActions); }
    // Loads the two-stage board whatever Open was given, so it suits only tests that opened with
    // the default stages.
    void Reopen() { PiecesFixture::Reopen(Board()); }

    void Tap(std::string_view path) {
        // The place is looked up at the moment of the tap, so the path may name an object without
        // a collider of its own: "Zoom" serves because its picture sits at the same point.
        const Vec2 at = Find(Path("Monitor/" + std::string(path)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        // Press and release fall in separate frames, so that each is seen as its own event, and
        // two more frames let the result show.
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    static Ref<mgCameraController> Controller() { return Find<mgCameraController>(Path("Monitor")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Shown(std::string_view path) { return Find(Path("Monitor/" + std::string(path)))->IsActiveSelf(); }
    static std::string Left() { return Find<UI::WorldText>(Path("Monitor/Left"))->GetText(); }
    static int SavedStage() { return VX::Profile::LoadLocalVar<int32_t>(mgCameraController::STAGE_SAVE_VAR, "Table"); }
};

// A stage found whole: "analysing" for two seconds, "no matches" for one, then the next stage; the last says
// "matches found" and opens the zoom, whose tap wins. The authored message times change nothing.
TEST_F(CameraMatchesTest, StagesRunTheirMessagesInTurnAndTheZoomWins) {
    Open();
    EXPECT_TRUE(Shown("StageA"));
    EXPECT_FALSE(Shown("StageB"));
    for (const char* message : {"Analysing", "NotFound", "Found", "Zoom/Picture", "ZoomLoop/Picture"})
        EXPECT_FALSE(Shown(message));
    // The counter counts pairs, not zones: four zones make two pairs, and one tap on either side
    // takes off one.
    EXPECT_EQ(Left(), "2");

    Tap("StageA/StageARight/Gate");
    EXPECT_TRUE(Shown("StageA/AnimGate")) << "the pair's animation plays";
    EXPECT_FALSE(Shown("StageA/AnimLamp"));
    EXPECT_EQ(Left(), "1");
    EXPECT_FALSE(Shown("Analysing"));
    Tap("StageA/StageALeft/Lamp");
    EXPECT_EQ(Left(), "0");
    EXPECT_TRUE(Shown("Analysing"));
    // The saved stage is already 1 while StageA is still on screen, which is what lets a player
    // who leaves during the messages return to StageB.
    EXPECT_EQ(SavedStage(), 1) << "the next stage is saved before the wait";

    StepSeconds(2);
    EXPECT_FALSE(Shown("Analysing"));
    EXPECT_TRUE(Shown("NotFound"));
    EXPECT_FALSE(Shown("Found"));
    EXPECT_TRUE(Shown("StageA"));
    // The extra 0.1 second carries the clock past the end of the one-second message, so a frame's
    // rounding does not decide the result.
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("NotFound"));
    EXPECT_FALSE(Shown("StageA"));
    EXPECT_TRUE(Shown("StageB"));
    EXPECT_EQ(Controller()->stage_index, 1);
    EXPECT_EQ(Left(), "1");
    EXPECT_FALSE(Won());

    Tap("StageB/StageBLeft/Bell");
    StepSeconds(2.05);
    EXPECT_TRUE(Shown("Found"));
    EXPECT_FALSE(Shown("NotFound"));
    // The finish is saved while "Found" is still up, before the zoom appears and before the win.
    EXPECT_TRUE(IsSaved(mgCameraController::IS_FINISHED_VAR));
    EXPECT_FALSE(Shown("Zoom/Picture"));
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("Found"));
    EXPECT_TRUE(Shown("Zoom/Picture"));
    EXPECT_FALSE(Won()) << "the last stage waits for the zoom";
    Tap("Zoom");
    EXPECT_TRUE(Won());
}

// Found pairs and the stage survive leaving, even midway through the messages; found pairs come back at their last
// frame. A player who left after the last stage but before the zoom finds the looped zoom, and its tap wins.
TEST_F(CameraMatchesTest, LeavingKeepsTheStageItsFindsAndTheFinish) {
    Open();
    Tap("StageA/StageALeft/Gate");
    Reopen();
    EXPECT_TRUE(Shown("StageA"));
    EXPECT_TRUE(Shown("StageA/AnimGate"));
    EXPECT_FALSE(Shown("StageA/StageALeft/Gate")) << "a found zone is hidden";
    EXPECT_EQ(Left(), "1");
    Tap("StageA/StageARight/Lamp");
    // Stops halfway through the two seconds of "Analysing", before the stage has changed on
    // screen.
    StepSeconds(1);
    Reopen();
    EXPECT_TRUE(Shown("StageB")) << "left during the messages: back at the next stage";
    EXPECT_FALSE(Shown("StageA"));
    Tap("StageB/StageBRight/Bell");
    // Even this early the finish must have been saved, since the reload goes straight to the
    // looped zoom with no further tap on a zone.
    StepSeconds(0.5);
    Reopen();
    EXPECT_TRUE(Shown("StageB"));
    EXPECT_TRUE(Shown("ZoomLoop/Picture"));
    EXPECT_FALSE(Won());
    Tap("ZoomLoop");
    EXPECT_TRUE(Won());
}

TEST_F(CameraMatchesTest, OneStageSaysFoundAndAReplayNeedsNoZoom) {
    // The only stage is also the last one, so its first find must lead to "Found" and not to
    // "NotFound".
    Open(R"(["StageB"])");
    // The mode is held by a shared instance and not by the board, so it is switched back at the
    // end of the test. The checks between are EXPECTs, which carry on after a failure and so still
    // reach that line.
    VX::GameManager::Instance()->SetIsSingleLevelMode(true);
    Tap("StageB/StageBLeft/Bell");
    StepSeconds(2.05);
    EXPECT_TRUE(Shown("Found"));
    StepSeconds(1.1);
    // The win comes without any tap on a zoom, once the two messages have run: 2.05 + 1.1 seconds
    // is just past their 2 + 1.
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Shown("Zoom/Picture"));
    VX::GameManager::Instance()->SetIsSingleLevelMode(false);
}

// A damaged save starts at the first stage with an error line; a stage saved as current but found whole goes on to
// the next one rather than leaving nothing to tap.
TEST_F(CameraMatchesTest, ADamagedSaveIsNamedAndStaysPlayable) {
    Open();
    VX::Profile::SaveLocalVar(mgCameraController::STAGE_SAVE_VAR, 7, "Table");
    // Announced before the reload, because the error is logged while the board loads. With two
    // stages only 0 and 1 are in range.
    ExpectError("mgCameraController Monitor: saved stage 7 out of range, back to the first");
    Reopen();
    EXPECT_TRUE(Shown("StageA"));
    EXPECT_EQ(Controller()->stage_index, 0);

    // Each key joins the zone's name and its picture's name, and both sides of both pairs are
    // marked, so StageA has nothing left to find.
    for (const char* zone : {"Zone_finded_Gate_StageALeft", "Zone_finded_Gate_StageARight",
                             "Zone_finded_Lamp_StageALeft", "Zone_finded_Lamp_StageARight"}) {
        VX::Profile::SaveLocalVar(zone, true, "Table");
    }
    // Points the save back at StageA, so that the current stage is one already found whole.
    VX::Profile::SaveLocalVar(mgCameraController::STAGE_SAVE_VAR, 0, "Table");
    Reopen();
    // No tap is made here: 3.1 seconds cover both messages, after which the board must have moved
    // on by itself.
    StepSeconds(3.1);
    EXPECT_TRUE(Shown("StageB"));
    Tap("StageB/StageBLeft/Bell");
    StepSeconds(3.1);
    Tap("Zoom");
    EXPECT_TRUE(Won());
}

} // namespace
