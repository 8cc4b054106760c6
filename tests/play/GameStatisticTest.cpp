/*
 * Checks what is counted and written while the small story is played, and how unexecuted actions
 * are reported. The fixture makes a temporary folder with a level list the current one, and
 * `AddStatistics` then attaches the component that reads it. In the first test the automatic
 * play-through supplies the events, and the totals are compared with the moves file. The second
 * takes the level list away, and the last leaves the play-through out: it loads two tests from a
 * resource and reads their failures from the XML report.
 */
#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Test/PlayThroughTests.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "AdvEngine/VXEngine/Test/advGameStatistic.h"
#include "Engine/Services/Data/Xml.h"

#include <fstream>
#include <set>

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using VX::advAutoPlay;
using VX::advGameStatistic;
using VX::CheatsManager;

namespace {

/// The statistics of the small story, counted while the automatic play-through plays it. They read the level list
/// from the folder the game is started in.
class GameStatistic : public StoryTest {
protected:
    // The level list is looked up relative to the current folder, which belongs to the whole
    // process, so the old one is remembered before the change. The second name is in mixed
    // capitals to show that names are lower-cased on reading: "Sisters_YARD" becomes
    // "sisters_yard".
    GameStatistic() {
        working.Write("Builds/AllLocations.txt", "Sisters_Hall\nSisters_YARD\n");
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(working.Path());
    }
    // The destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time `working` goes.
    ~GameStatistic() override { std::filesystem::current_path(previousFolder_); }

    /// The statistics on an object that outlives the levels, as a tests template's objects do.
    void AddStatistics() {
        // Needs a story already entered, as the play-through's object gives both the completion
        // event and the parent for the holder. The component reads the level list while being
        // added, so the list and any expected error must be settled before this call.
        autoPlay = advAutoPlay::Instance();
        autoPlay->OnAutoPlayCompleted.Add(Callback<>([this] { ++completed; }));
        const Ref<SceneObject> holder = SceneObject::Create("Statistics", autoPlay->Owner().Parent());
        statistics = holder->AddComponent<advGameStatistic>();
    }

    // The moves file is read from the data folder, not from the working folder that holds the
    // level list. If the file is absent the first read fails and the result is empty.
    std::vector<std::string> MovesLines() const {
        std::vector<std::string> lines;
        std::ifstream in(data.Path() / "Builds/Moves.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    /// The action names of a list.
    static std::vector<std::string> Names(const std::vector<Ref<Adv::advAction>>& actions) {
        std::vector<std::string> names;
        // The scene is part of the name because scenes share action names: "Sisters_Shelf:Done"
        // and "Sisters_Frames:Done" have to stay apart.
        for (const Ref<Adv::advAction>& action : actions)
            names.push_back(action->SceneName() + ":" + action->ActionName());
        return names;
    }

    const TemporaryFolder working;
    Ref<advAutoPlay> autoPlay;
    Ref<advGameStatistic> statistics;
    int completed = 0;

private:
    std::filesystem::path previousFolder_;
};

TEST_F(GameStatistic, ThePlayThroughIsCountedAndItsMovesAreWrittenWhenItCompletes) {
    Enter("Sisters_Hall");
    AddStatistics();
    EXPECT_TRUE(autoPlay->bCollectGameInfo) << "cutscenes play instead of being skipped";
    EXPECT_FALSE(*Adv::advInventoryVisual_Base::bGraduallyItemsCreate);
    EXPECT_THAT(statistics->allLocations, ElementsAre("sisters_hall", "sisters_yard"));
    ExpectError("advMap::GetHint(): Can't find next action");
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
    // The hall's door is heard when no level is current any more: logged, and counted under no place.
    ExpectError("Door: OnActionExecute: current level == null!");
    ASSERT_TRUE(StepUntil([this] { return completed > 0; }, 900)) << "stuck in " << CurrentRoom();

    // Fatal on purpose, since the next line takes a reference to the first element.
    ASSERT_EQ(statistics->actsGameInfo.size(), 1u);
    const advGameStatistic::GameInfo& act = statistics->actsGameInfo[0];
    EXPECT_THAT(act.locations, Contains("sisters_hall"));
    EXPECT_THAT(act.locations, Contains("sisters_yard"));
    EXPECT_THAT(act.locations, Contains(""));
    EXPECT_THAT(act.zooms, ElementsAre("sisters_desk")) << "the desk is a zoom window";
    EXPECT_TRUE(statistics->IsLocationProcessed("sisters_desk"));
    EXPECT_FALSE(statistics->IsLocationProcessed("Sisters_Desk")) << "places are kept lower-cased";
    // Each story action once, however often it came; moves and the automatic ones are not counted.
    const std::vector<std::string> important = Names(act.importantActions);
    for (const char* action : {"Sisters_Hall:Key", "Sisters_Desk:Matches", "Sisters_Yard:Gate"}) {
        // An exact count catches both a missing action (0) and one recorded again on a repeat (2).
        EXPECT_EQ(std::ranges::count(important, action), 1) << action;
    }
    // Tapping the desk only opens its close-up, so it is a move and must not be among the actions.
    EXPECT_THAT(Names(act.actions), testing::Not(Contains("Sisters_Hall:Desk")));
    std::vector<std::string> items;
    for (const auto& item : act.items) items.push_back(item->ItemName());
    EXPECT_THAT(items, testing::IsSupersetOf({"Key", "Matches"}));
    // A set drops repeats: Key, Matches, Key would give 2 against 3 and fail.
    EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size()) << "each item once";
    ASSERT_THAT(act.cutscenes, testing::SizeIs(1));
    EXPECT_GT(act.cutscenes[0].len, 0);

    // A move into the zoom window counts only as such; coming back out of it is a move too.
    EXPECT_EQ(statistics->MovesZoomWindow, 1);
    EXPECT_THAT(statistics->WindowZooms, ElementsAre("Sisters_Desk"));
    EXPECT_THAT(statistics->MainLocations, Contains("Sisters_Yard"));
    // Window zooms are left out of this sum because the file gives them a line of their own.
    const int moves = statistics->MovesMainLocation + statistics->MovesZoomFullscreen;
    EXPECT_GT(moves, static_cast<int>(statistics->MainLocations.size())) << "the yard is entered more than once";

    // The whole file is compared line by line, so the order of sections and the blank rows, which
    // hold a single space, matter. Place names come from the component's own lists; the headings
    // and the window zoom are spelled out here.
    std::vector<std::string> expected = {
        " ",
        " Moves count (with puzzles, aho (ho), zoom windows close; without zoom windows open): " +
            std::to_string(moves),
        " Moves count (zoom windows open): 1", " ", " ----Main locations----"};
    expected.insert(expected.end(), statistics->MainLocations.begin(), statistics->MainLocations.end());
    // The heading is expected even when there are no fullscreen zooms; the next section then
    // follows it directly.
    expected.insert(expected.end(), {" ", " ----Fullscreen zooms----"});
    expected.insert(expected.end(), statistics->FullscreenZooms.begin(), statistics->FullscreenZooms.end());
    expected.insert(expected.end(), {" ", " ----Window zooms----", "Sisters_Desk"});
    EXPECT_EQ(MovesLines(), expected);

    // Later completions write nothing more.
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    // This proves that another completion was really heard, without which the unchanged line count
    // below would show nothing.
    EXPECT_GT(completed, 1);
    EXPECT_EQ(MovesLines().size(), expected.size());
}

TEST_F(GameStatistic, AMissingLevelListIsAnErrorAndAnEmptyList) {
    // The constructor has already written the list, so it is removed here, before the component
    // looks for it.
    std::filesystem::remove(working.Path() / "Builds/AllLocations.txt");
    Enter("Sisters_Hall");
    ExpectError("Builds\\AllLocations.txt is not exist! You need to use 'Build window/Save levels to txt file' "
                "command first!");
    AddStatistics();
    EXPECT_TRUE(statistics->allLocations.empty());
    // The flag sits on the play-through, which outlives the component, so removing the component
    // has to turn it off again.
    DestroyNow(&statistics->Owner());
    EXPECT_FALSE(autoPlay->bCollectGameInfo);
}

/// Every action of the story that was not executed is a failed case of the test, but those excluded.
TEST_F(GameStatistic, TheEveryActionTestFailsForEachActionNotExecuted) {
    // Two tests of the same class differ only in their exclusions, filled in below. They load in
    // the order written, so index 0 is "All" and index 1 is "Excluded".
    WriteResource("Tests/AllActions.json", R"({"TestsLauncher": {}, "children": {
      "All": {"TestAllActionsExecuted": {"TestName": "All", "ClassName": "Content"}},
      "Excluded": {"TestAllActionsExecuted": {"TestName": "Excluded", "ClassName": "Content"}}}})");
    Enter("Sisters_Hall");
    const Ref<VX::TestsManager> manager = VX::TestsManager::Instance();
    manager->LoadTestsPrefab("Tests/AllActions");
    ASSERT_EQ(manager->Tests.size(), 2u);
    const Ref<VX::TestAllActionsExecuted> excluded = manager->Tests[1].As<VX::TestAllActionsExecuted>();
    // Exclusions go by action name alone, without the scene, and must be filled before the tests
    // run.
    for (const auto& [scene, actions] : Adv::advActionsManager::GetInstance()->Actions()) {
        for (const Ref<Adv::advAction>& action : actions) excluded->Exclusions.push_back(action->ActionName());
    }
    // The key is the counter-example: executed, it must be missing from the failures, while the
    // untouched casket and gate must appear.
    Adv::advActionsManager::GetInstance()->GetAction("Sisters_Hall", "Key")->SetExecuted(true);
    manager->StartTests();
    manager->EndTests(true);

    // The report is there to read once `EndTests` has returned; no game time has to pass in
    // between.
    const std::optional<XmlNode> report = XmlNode::Parse(data.Read(VX::TestsManager::ReportPath));
    ASSERT_TRUE(report);
    std::vector<std::string> failures;
    for (const XmlNode* failure : report->FindAll("failure")) failures.push_back(failure->Text());
    EXPECT_THAT(failures, Contains("Action Casket is not executed! Scene = Sisters_Hall"));
    EXPECT_THAT(failures, Contains("Action Gate is not executed! Scene = Sisters_Yard"));
    EXPECT_THAT(failures, testing::Not(Contains("Action Key is not executed! Scene = Sisters_Hall")));
    EXPECT_FALSE(manager->Tests[0]->IsSuccess());
    EXPECT_TRUE(excluded->IsSuccess());
    // An excluded action leaves no case at all, rather than one that passes.
    EXPECT_TRUE(excluded->EntityTestData.empty());
}

} // namespace
