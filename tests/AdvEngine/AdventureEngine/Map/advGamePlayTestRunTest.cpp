/*
 * Lets the automatic player work through a small story and then checks what it leaves behind:
 * executed actions, the player's items, log lines, the started level and the optional item report.
 * Each test picks a catalogue, calls Start, and then Run, which plays the story on the game's own
 * action objects. The results can therefore be read through the fixture's lookups afterwards. Runs
 * that go wrong are recognised by their logged errors and by whether a level is started.
 */
#include "MapFixture.h"

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

using namespace Adv;

namespace {

class PlayThrough : public MapFixture {
protected:
    PlayThrough() {
        // The game loads a real level once a run is over, so the story's scenes need files, though
        // empty ones are enough.
        for (const char* scene : {"Hall", "Hall_Drawer", "Yard"}) WriteScene(scene, R"({"RootObject": {}})");
    }

    // The prepare callback is applied before StartTest, because callbacks, stop settings and
    // logging must be in place before the first action. The run is over when StartTest returns:
    // callers check its results at once, and only the level load needs further frames.
    std::shared_ptr<advGamePlayTest> Run(std::function<void(advGamePlayTest&)> prepare = {}) {
        auto test = std::make_shared<advGamePlayTest>();
        if (prepare) prepare(*test);
        advGamePlayTest::StartTest(test);
        return test;
    }

    bool Executed(const std::string& scene, const std::string& action) { return Action(scene, action)->GetExecuted(); }
};

TEST_F(PlayThrough, ASmallStoryIsPlayedToItsEndAndTheGameStartsWhereItEnded) {
    Start();
    std::vector<std::string> screens;
    std::vector<std::string> reported;
    const std::shared_ptr<advGamePlayTest> test = Run([&](advGamePlayTest& run) {
        run.OnActionExecuted = [&](Ref<advAction> action, advGamePlayTest::LogicScene* scene) {
            reported.push_back(scene->Name + ":" + action->ActionName());
        };
        run.OnWalktroughScreenComplete = [&](advGamePlayTest::LogicScene*, advGamePlayTest::LogicScene* next) {
            screens.push_back(next->Name);
        };
    });
    // The dependency and the key force this order: the coin unlocks the key, and the key opens the
    // gate.
    EXPECT_THAT(reported, testing::ElementsAre("Hall:TakeCoin", "Hall_Drawer:TakeKey", "Yard:OpenGate"));
    EXPECT_THAT(screens, testing::ElementsAre("Yard")) << "the drawer is a window over the hall";
    EXPECT_TRUE(Executed("Yard", "OpenGate"));
    EXPECT_TRUE(Holds("Coin"));
    EXPECT_FALSE(Holds("Key")) << "the key was used up at the gate";
    // Four of the seven catalogue entries are unimportant moves and stay out of the total, which
    // leaves 3.
    EXPECT_EQ(CountLogged("Выполнено 3 из 3 действий (100.0%)"), 1);
    EXPECT_FALSE(std::filesystem::exists(Engine::Folders::Developer() / advGamePlayTest::ItemsInfoFile))
        << "items are logged only when asked";
    // The level is loaded over later frames, so its name has to be waited for.
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Yard"; }, 5));
}

TEST_F(PlayThrough, OnlyThePartsGainedAreGivenAndWhatWasUsedUpIsTaken) {
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "FindPart", "_name": "FindPart", "_sceneName": "Hall",
         "_recieveItem": "Inventory#Map"},
        {"$type": "Adv.advAction", "$name": "BurnNote", "_name": "BurnNote", "_sceneName": "Hall",
         "_useItem": "Inventory#Note"}])");
    Start();
    // One part is held before the run and FindPart yields another, so the total must be 1 + 1 = 2.
    // Handing over the run's whole count on top of the part already held would give 3 and complete
    // the map.
    advInventoryManager::AddPlayerItem(Item("Map"));
    advInventoryManager::AddPlayerItem(Item("Note"));
    Run();
    EXPECT_EQ(advInventoryManager::LoadPlayerItemTotalCount(Item("Map")), 2) << "one part held, one found";
    EXPECT_FALSE(Holds("Map"));
    EXPECT_FALSE(Holds("Note")) << "burnt during the run";
}

TEST_F(PlayThrough, AStopActionEndsTheRunAndAWindowGivesWayToTheSceneBehindIt) {
    Start();
    Run([](advGamePlayTest& run) {
        // TakeCoin runs first because TakeKey depends on it; the run then halts before TakeKey is
        // executed. It halts inside the drawer, a zoom window, so the level started is Hall. The
        // unknown name in the list is reported but does not disturb the known one.
        run.stopOnAtion = true;
        run.stopOnActionScene = "Hall_Drawer";
        run.stopOnActionName = {"TakeKey", "Missing"};
    });
    EXPECT_EQ(CountLogged("Не получается найти Action: Missing"), 1);
    ExpectError("Не получается найти Action: Missing");
    EXPECT_TRUE(Executed("Hall", "TakeCoin"));
    EXPECT_FALSE(Executed("Hall_Drawer", "TakeKey"));
    EXPECT_EQ(CountLogged("Current level: Hall"), 1);
}

TEST_F(PlayThrough, ASavedLevelThatNoStartReachesStartsNothing) {
    Start();
    // Cellar appears nowhere in the story, so no start scene leads to it and the run gives up
    // before its first action.
    game->SetLastLevelName("Cellar");
    ExpectError("Не получается найти стартовую сцену для текущей сцены: Cellar");
    Run();
    EXPECT_FALSE(Executed("Hall", "TakeCoin"));
}

TEST_F(PlayThrough, AnAutomaticActionThatAlwaysFiresEndsTheRunWithoutStartingTheGame) {
    // Flicker fires by itself and, being repeatable, is ready again after every execution, so the
    // automatic actions never settle. The loop guard has to break this off.
    SetCatalogue(R"([{"$type": "Adv.advAction", "$name": "Flicker", "_name": "Flicker", "_sceneName": "Hall",
        "_bImportant": false, "_bOnce": false, "_bSwitch": true, "_bAutoExecute": true}])");
    Start();
    ExpectError("Зацикливание! 1");
    Run();
    EXPECT_EQ(CountLogged("Current level:"), 0);
}

TEST_F(PlayThrough, RepeatedOrEndlesslyNestedActionsEndTheRunAndTheGameStarts) {
    // Two loops in one: Ping and Pong execute each other without end, and Ping, an important
    // action that is never used up, is still on offer after it has run. The first gives the
    // nesting error, the second the error about an action called twice in a row. Unlike the
    // automatic loop, this still starts the level.
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Ping", "_name": "Ping", "_sceneName": "Hall", "_bOnce": false,
         "_executeActions": [{"Action": "#Pong"}]},
        {"$type": "Adv.advAction", "$name": "Pong", "_name": "Pong", "_sceneName": "Hall", "_bOnce": false,
         "_bImportant": false, "_executeActions": [{"Action": "#Ping"}]}])");
    Start();
    ExpectError("Зацикливание! 1");
    ExpectError("Действие вызвано 2 раза подрял: Ping");
    Run();
    EXPECT_EQ(CountLogged("Current level: Hall"), 1);
}

// With item logging each action lists the items held that a story action still needs; one no longer needed leaves
// the run's inventory. At the end each item's coming and going is written, by running numbers of actions.
TEST_F(PlayThrough, ItemLoggingRecordsHowLongEachItemIsHeldAndWritesItAtTheEnd) {
    Start();
    Run([](advGamePlayTest& run) { run.bLogItems = true; });
    const std::optional<std::string> text =
        Engine::Files::Read(Engine::Folders::Developer() / advGamePlayTest::ItemsInfoFile);
    ASSERT_TRUE(text);
    const auto info = VX::UseItemCountInfoTools::MdlUseItemBaseInfo::FromJson(*text);
    ASSERT_TRUE(info);
    std::map<std::string, int> indexOf;
    std::vector<std::string> keyHeldAt;
    for (const auto& logged : info->ItemCountInfo) {
        indexOf[logged.ActionName] = logged.Index;
        for (const auto& item : logged.ItemsInGameInfo) {
            EXPECT_NE(item.ItemName, "Coin") << "nothing needs the coin";
            if (item.ItemName == "Key") keyHeldAt.push_back(logged.ActionName);
        }
    }
    // Looking up a name that was not logged would quietly insert 0 into the map, so these two are
    // checked before their numbers are compared.
    ASSERT_TRUE(indexOf.contains("TakeKey") && indexOf.contains("OpenGate"));
    // An action's list is taken after its effect: the key is already there at TakeKey and already
    // gone at OpenGate.
    EXPECT_EQ(keyHeldAt.front(), "TakeKey");
    EXPECT_EQ(std::ranges::count(keyHeldAt, "OpenGate"), 0) << "used up at the gate";

    ASSERT_EQ(info->ItemTimeInfos.size(), 2u);
    const auto& coin = info->ItemTimeInfos[0];
    const auto& key = info->ItemTimeInfos[1];
    EXPECT_EQ(coin.ItemName, "Coin");
    EXPECT_EQ(coin.AddTime, indexOf["TakeCoin"]);
    // The coin leaves the run's inventory because it is not needed, but no action uses it, so its
    // removal is put at the number of logged actions.
    EXPECT_EQ(coin.RemoveTime, static_cast<int>(info->ItemCountInfo.size())) << "never taken: held to the end";
    EXPECT_EQ(key.ItemName, "Key");
    EXPECT_EQ(key.AddTime, indexOf["TakeKey"]);
    EXPECT_EQ(key.RemoveTime, indexOf["OpenGate"]);
    // Diff is a method on the parsed object, so the raw text is searched to show that its value is
    // written out too.
    EXPECT_THAT(*text, testing::HasSubstr(fmt::format("\"Diff\": {}", key.Diff())));
    // Without item logging the same story leaves the player holding the coin, as the first test
    // expects.
    EXPECT_FALSE(Holds("Coin")) << "the coin left the run's inventory";
}

} // namespace
