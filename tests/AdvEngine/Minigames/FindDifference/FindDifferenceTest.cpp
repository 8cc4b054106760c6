/*
 * Plays a two-picture puzzle in which tapping a zone in either picture finds the zones of the same
 * name, and checks marks, tally, saved finds and the win. The scenes are JSON text built by Zone
 * and Board, loaded through the fixture, and driven by simulated mouse presses or by calling
 * ClickedHandler directly. A find travels from the controller to the zones, the profile and, after
 * the last one, through the MinigameObserver to its win action. The scene must be open and stepped
 * a few frames before a test reads the controller.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/FindDifference/mgDifferencePictures.h"
#include "Engine/Physics/Collider2D.h"

using namespace Engine;
using Minigames::mgDifferencePictures;
using Minigames::mgFindDifferenceController;
using Minigames::MinigameState;
using VX::ClickableObject;

namespace {

/// A zone of a picture, its taps off until it is handed in, with the ring that marks it found.
std::string Zone(std::string_view name, int x, int y) {
    // Doubled braces come out of fmt as single ones. The result is one "name": {...} member with
    // no comma after it, so whoever places several zones supplies the commas, as Board does.
    return fmt::format(R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [60, 60]}},
                                  "ClickableObject": {{"enabled": false, "Priority": 5}},
                                  "children": {{"Mark": {{"active": false}}}}}})",
                       name, x, y);
}

/// Two pictures of three differences, Clock, Bench and Bolt, side by side, and a tally of three.
std::string Board() {
    // The second picture lists Bolt first while the first lists it last, so twins can be matched
    // by name but not by their order among the children. The three tally objects are not switched
    // off here; that none shows at the start is the controller's doing.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"mgDifferencePictures": {{"FirstPicture": "Then", "SecondPicture": "Now",
                                               "Tally": ["T1", "T2", "T3"]}},
             "children": {{"T1": {{}}, "T2": {{}}, "T3": {{}},
               "Then": {{"position": [320, 360], "BoxCollider2D": {{"Size": [500, 400]}}, "ClickableObject": {{}},
                        "children": {{{}, {}, {}}}}},
               "Now": {{"position": [960, 360], "BoxCollider2D": {{"Size": [500, 400]}}, "ClickableObject": {{}},
                       "children": {{{}, {}, {}}}}}}}}})",
        Zone("Clock", -100, 100), Zone("Bench", 0, -100), Zone("Bolt", 150, 0), Zone("Bolt", 150, 0),
        Zone("Clock", -100, 100), Zone("Bench", 0, -100));
}

// One action per scene, alike in _name but apart in $name and _sceneName. Each observer refers to
// its own by $name, so a win in Table cannot pass for one in Odd or Bare.
constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
    {"$type": "Adv.advAction", "$name": "OddWin", "_name": "Win", "_sceneName": "Odd"},
    {"$type": "Adv.advAction", "$name": "BareWin", "_name": "Win", "_sceneName": "Bare"})";

// The helpers look things up through Path, in the scene the fixture opened. Tests that load Hand,
// Odd or Bare spell out the scene name in their paths instead.
class FindDifferenceTest : public PiecesFixture {
protected:
    void Open() { PiecesFixture::Open(Board(), kActions); }

    // Relaunches and loads the same board again under the name Table. The names must stay as they
    // were, because a find is saved under its zone, its picture and the scene.
    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Board()),
                  "Table");
        Step(3);
    }

    // Presses and releases at the object's centre, with a frame between so that the press is seen
    // before the release. The two frames after it let the find and a win it causes take effect
    // before the caller checks them.
    void Tap(std::string_view path) {
        const Vec2 at = Find(Path("Board/" + std::string(path)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    static Ref<mgDifferencePictures> Controller() { return Find<mgDifferencePictures>(Path("Board")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Takes(std::string_view zone) {
        return Find<ClickableObject>(Path("Board/" + std::string(zone)))->IsEnabled();
    }
    static bool Marked(std::string_view zone) {
        return Find(Path("Board/" + std::string(zone) + "/Mark"))->IsActiveSelf();
    }
    // Adds each bool as 0 or 1, reading the object's own active flag.
    static int Tallied() {
        int shown = 0;
        for (const char* pip : {"T1", "T2", "T3"}) shown += Find(Path(std::string("Board/") + pip))->IsActiveSelf();
        return shown;
    }
};

TEST_F(FindDifferenceTest, ATapOnEitherZoneFindsBothAndTheLastWins) {
    Open();
    // Zones are counted singly and differences in pairs: six zones, three left to find.
    EXPECT_EQ(Controller()->clickable_zones.size(), 6u);
    EXPECT_EQ(Controller()->GetRemainCount(), 3);
    EXPECT_EQ(Tallied(), 0);
    Tap("Now/Clock");
    for (const char* zone : {"Then/Clock", "Now/Clock"}) {
        EXPECT_FALSE(Takes(zone)) << zone;
        EXPECT_TRUE(Marked(zone)) << zone;
    }
    EXPECT_TRUE(IsSaved("Zone_finded_Clock_Then"));
    EXPECT_TRUE(IsSaved("Zone_finded_Clock_Now"));
    EXPECT_EQ(Controller()->GetRemainCount(), 2);
    EXPECT_EQ(Tallied(), 1);
    // The picture's centre is free of zones: the nearest, Bench, is centred 100 away and its
    // 60-wide box reaches only 30 from there.
    Tap("Then");
    EXPECT_EQ(Controller()->GetRemainCount(), 2) << "a tap beside the zones finds nothing";
    Tap("Then/Bench");
    EXPECT_FALSE(Won());
    Tap("Now/Bolt");
    EXPECT_TRUE(Won());
    EXPECT_EQ(Tallied(), 3);
}

// Finds are kept: a reload hands in only what is left to find, and a reset leaves them as they are.
TEST_F(FindDifferenceTest, FindsOutliveAReloadAndAReset) {
    Open();
    Tap("Then/Bolt");
    Reopen();
    // Six zones less the two called Bolt, though only one of them was tapped.
    EXPECT_EQ(Controller()->clickable_zones.size(), 4u);
    EXPECT_FALSE(Takes("Now/Bolt"));
    EXPECT_TRUE(Marked("Now/Bolt"));
    EXPECT_EQ(Tallied(), 1);
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    EXPECT_TRUE(Marked("Then/Bolt"));
    EXPECT_EQ(Controller()->GetRemainCount(), 2);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    Tap("Then/Clock");
    Tap("Now/Bench");
    EXPECT_TRUE(Won());
}

TEST_F(FindDifferenceTest, ASkipShowsEveryDifferenceAndSavesNone) {
    Open();
    Tap("Then/Bench");
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    // Two frames are enough for the marks to show; the win is looked for only after the longer
    // wait below.
    Step(2);
    for (const char* zone : {"Then/Clock", "Now/Bolt"}) EXPECT_TRUE(Marked(zone)) << zone;
    EXPECT_FALSE(IsSaved("Zone_finded_Clock_Then"));
    EXPECT_EQ(Controller()->State(), MinigameState::Started) << "a skip leaves the puzzle as it was";
    StepSeconds(2);
    EXPECT_TRUE(Won());
}

// The controller on its own, given its zones by hand.
TEST_F(FindDifferenceTest, TheBaseControllerFindsEveryZoneOfTheNameWhateverItsState) {
    Open();
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Finder": {{"mgFindDifferenceController": {{}}}},
        "Left": {{"children": {{{}}}}}, "Right": {{"children": {{{}}}}}, "Other": {{"children": {{{}}}}}}}}})",
                          Zone("Jar", 300, 600), Zone("Jar", 500, 600), Zone("Jar", 700, 600)),
              "Hand");
    // A zone at the top of its scene has no parent.
    const Ref<SceneObject> lone = SceneObject::Create("Lone");
    // Unlike the zones built by Zone, this one has no Mark child, so finding it also covers a zone
    // without a ring.
    lone->AddComponent<BoxCollider2D>();
    lone->AddComponent<ClickableObject>();
    Step(2);
    const Ref<mgFindDifferenceController> finder = Find<mgFindDifferenceController>("Hand/Finder");
    // The order matters to the count below, which goes by position in the list and not by name:
    // here the three Jars fill positions 1 to 3.
    finder->SetClickableZones({lone, Find("Hand/Left/Jar"), Find("Hand/Right/Jar"), Find("Hand/Other/Jar")});
    EXPECT_EQ(finder->GetRemainCount(), 2) << "positions 0 and 2 of the list";
    ASSERT_TRUE(finder->ClickedHandler(Find<ClickableObject>("Hand/Right/Jar")));
    EXPECT_FALSE(Find<ClickableObject>("Hand/Left/Jar")->IsEnabled());
    EXPECT_FALSE(Find<ClickableObject>("Hand/Other/Jar")->IsEnabled()) << "a third of the name is found as well";
    EXPECT_EQ(finder->State(), MinigameState::Undefined) << "found outside play, and no state changes";
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("Zone_finded_Jar_Other", "Hand"));
    finder->ClickedHandler(lone->GetComponent<ClickableObject>());
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("Zone_finded_Lone_", "Hand")) << "no parent: nothing after the _";
    EXPECT_TRUE(finder->IsCompleted());

    // Handed in again, everything is found: the list is empty, and an active controller is solved at once.
    finder->ChangeState(MinigameState::Started);
    // Both zones were saved as found above, so neither is taken into the list. The controller has
    // to be Started beforehand, since finding the last zone outside play changed no state.
    finder->SetClickableZones({lone, Find("Hand/Left/Jar")});
    EXPECT_TRUE(finder->clickable_zones.empty());
    EXPECT_EQ(finder->State(), MinigameState::TryFinish);
}

TEST_F(FindDifferenceTest, AZoneWithoutATwinIsNamedAndStillFound) {
    Open();
    // Both errors are announced before the scenes load, because loading and the first frames raise
    // them; the second belongs to the Bare scene further down.
    ExpectError("mgDifferencePictures Board: the zone Odd/Board/Now/Lamp has no twin of its name in the other picture");
    ExpectError("mgDifferencePictures Board: a picture is not set [Bare/Board");
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                      "children": {{"Win": {{"advActionMB": {{"Action": "Actions#OddWin", "ManualExecute": true}}}}}}}},
        "Board": {{"mgDifferencePictures": {{"FirstPicture": "Then", "SecondPicture": "Now"}},
                   "children": {{"Then": {{"children": {{{}}}}}, "Now": {{"children": {{{}, {}}}}}}}}}}}}})",
                          Zone("Clock", 200, 200), Zone("Clock", 700, 200), Zone("Lamp", 900, 200)),
              "Odd");
    Step(3);
    const Ref<mgDifferencePictures> board = Find<mgDifferencePictures>("Odd/Board");
    // Three zones, counted at positions 0 and 2, make two: the Clock pair and Lamp on its own.
    EXPECT_EQ(board->GetRemainCount(), 2);
    board->ClickedHandler(Find<ClickableObject>("Odd/Board/Now/Lamp"));
    board->ClickedHandler(Find<ClickableObject>("Odd/Board/Then/Clock"));
    Step(2);
    EXPECT_TRUE(Find<Adv::advActionMB>("Odd/Observer/Win")->Action()->IsExecuted());

    LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
        "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Board"}], "MinigameAction": "Win"},
                     "children": {"Win": {"advActionMB": {"Action": "Actions#BareWin", "ManualExecute": true}}}},
        "Board": {"mgDifferencePictures": {}}}})",
              "Bare");
    Step(3);
    // Both pictures are unset here, and the board reaches Finished without a click.
    EXPECT_EQ(Find<mgDifferencePictures>("Bare/Board")->State(), MinigameState::Finished)
        << "no zones: nothing to find, and not stuck";
}

} // namespace
