/*
 * Checks which zones of a level are given a sparkle, in what order they are listed and when the
 * list stays empty. `HighlightsTest` writes a small hall with a coin, a drawer and a passage,
 * enters it as a level and keeps its highlights controller. Tests then compare the controller's
 * list, through `Listed`, with the glints that really appear in the scene, through `Sparkled`.
 * Between checks they change the story, the difficulty or the current level.
 */
#include "../Map/MapFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Highlights/advHighlightsController.h"

#include <cmath>

using namespace Adv;

namespace {

/// The hall of the map's story with sparkles: the coin (important), the drawer (a close-up whose key needs the
/// coin first) and the way to the yard (a passage).
class HighlightsTest : public MapFixture {
protected:
    // The files are written in the constructor so that they exist before a test calls `Start` and
    // enters the hall.
    HighlightsTest() {
        WriteResource("Glint.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Scale", "Duration": 0.5}})");
        WriteScene("Hall", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Sparkles": {"advHighlightsController": {"HighlightEffectSmall": "@Glint"}},
            "TakeCoin": {"template": "Adventure/Zone", "position": [200, 500], "with": {"Action": "Actions#TakeCoin"}},
            "OpenDrawer": {"template": "Adventure/Zone", "position": [1000, 500],
                           "with": {"Action": "Actions#OpenDrawer"}},
            "ToYard": {"template": "Adventure/Zone", "position": [1100, 150], "with": {"Action": "Actions#ToYard"}}}})");
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}})");
    }
    void EnterHall() {
        game->StartLevel("Hall", true, false, false, true, false, false);
        // Being the current level isn't enough: the wait also covers the gameplay lock, so the
        // tests begin once the hall can be played.
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Hall" && !game->IsGameplayLocked(); }));
        controller = Find<advHighlightsController>("Hall/Sparkles");
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& highlight : controller->highlights) {
            // Gives entries such as TakeCoin:1, in list order, so one comparison covers the zone,
            // its priority and its place.
            names.push_back(highlight->ActionMB->Name() + ":" + std::to_string(highlight->Priority));
        }
        return names;
    }
    /// Which zones showed a glint over some seconds.
    std::set<std::string> Sparkled(double seconds) {
        // A glint's animation lasts 0.5 seconds, so looking every 0.1 seconds can't step over one.
        // Rounding the step count keeps 12 seconds at 120 looks even if the division comes out
        // slightly low.
        constexpr double kStep = 0.1;
        std::set<std::string> seen;
        for (long step = 0; step < std::lround(seconds / kStep); ++step) {
            StepSeconds(kStep);
            for (const char* zone : {"TakeCoin", "OpenDrawer", "ToYard"}) {
                if (Find(std::string("Hall/") + zone + "/Glint")) seen.insert(zone);
            }
        }
        return seen;
    }

    Ref<advHighlightsController> controller;
};

TEST_F(HighlightsTest, OnlyTheBestZonesSparkleAndACloseUpCountsByWhatCanBeDoneInside) {
    Start();
    EnterHall();
    EXPECT_THAT(Listed(), testing::ElementsAre("TakeCoin:1")) << "the drawer's key needs the coin; passages never";
    EXPECT_EQ(Sparkled(12), std::set<std::string>{"TakeCoin"});

    Find<advActionMB>("Hall/TakeCoin")->Execute();
    Step();
    EXPECT_THAT(Listed(), testing::ElementsAre("OpenDrawer:1")) << "the key can now be taken inside";
    EXPECT_EQ(Sparkled(12), std::set<std::string>{"OpenDrawer"});
}

TEST_F(HighlightsTest, NothingSparklesOnExpertNorWhileAnotherLevelIsCurrent) {
    Start();
    // Set before the hall is entered, so the list is already built under this difficulty.
    game->SetDifficulty(VX::GameManager::GameDifficulty::Expert);
    EnterHall();
    EXPECT_TRUE(controller->highlights.empty());
    EXPECT_TRUE(Sparkled(8).empty());

    game->SetDifficulty(VX::GameManager::GameDifficulty::Casual);
    // Casual is restored first, so the empty list below is explained by the current level and not
    // by the difficulty. The hall stays loaded under the drawer, which keeps `controller` usable.
    game->StartLevel("Hall_Drawer", false, true, true, false, false, false);
    StepUntil([&] { return game->GetCurrentLevelName() == "Hall_Drawer"; });
    controller->RefreshActionHighlights();
    EXPECT_TRUE(controller->highlights.empty()) << "only the current level's controller builds highlights";
}

TEST_F(HighlightsTest, EqualPrioritiesKeepTheOrderTheyCameIn) {
    Start();
    EnterHall();
    // Clears what the controller listed by itself, so the order below comes from the three calls
    // alone.
    controller->RemoveAllHighlights();
    controller->AddZoneHighlight_Small(Find<advActionMB>("Hall/ToYard"), false, 2);
    controller->AddZoneHighlight_Small(Find<advActionMB>("Hall/OpenDrawer"), false, 2);
    // Added last but with the lowest number, so it moves to the front. The two zones of priority 2
    // keep their order of arrival, ToYard before OpenDrawer.
    controller->AddZoneHighlight_Small(Find<advActionMB>("Hall/TakeCoin"), false, 1);
    EXPECT_THAT(Listed(), testing::ElementsAre("TakeCoin:1", "ToYard:2", "OpenDrawer:2"));
    // Removed with the save option, a zone is not added back with that option.
    controller->RemoveZoneHighlight(Find<advActionMB>("Hall/ToYard"), true);
    // The same zone and priority as before, but with the second argument true, which makes the
    // call respect the saved removal.
    controller->AddZoneHighlight_Small(Find<advActionMB>("Hall/ToYard"), true, 2);
    EXPECT_THAT(Listed(), testing::ElementsAre("TakeCoin:1", "OpenDrawer:2"));
}

} // namespace
