#include "../../AdventureEngine/Map/MapFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace Minigames;
using enum MinigameState;
using testing::ElementsAre;

namespace {

/// A one-piece puzzle: solved once its piece is tapped during play. A skip lays it out solved; its win step lasts
/// `winSeconds` when set, else plays its win effect.
class TapPuzzle : public MinigameController, public IClickableObjectClickHandler {
public:
    bool solved = false;
    int resets = 0;
    float winSeconds = 0;

    bool ClickedHandler(Ref<ClickableObject> /*clickable*/) override {
        if (!IsActive()) return false;
        solved = true;
        CheckWinState();
        return true;
    }
    void CheckWinState() override {
        if (IsActive()) SetWinState(solved);
    }
    void OnResetProgress() override {
        solved = false;
        ++resets;
    }
    Wait OnSkip() override {
        solved = true;
        CheckWinState();
        return MinigameController::OnSkip();
    }
    Wait OnWin() override {
        return winSeconds > 0 ? Wait(StartRoutine(Pause(winSeconds))) : MinigameController::OnWin();
    }

private:
    void OnEnable() override {
        MinigameController::OnEnable();
        Owner().GetComponent<ClickableObject>()->OnClickedHandlers.push_back(this);
    }
    void OnDisable() override {
        std::erase(Owner().GetComponent<ClickableObject>()->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        MinigameController::OnDisable();
    }
    Routine Pause(float seconds) { co_await Seconds(seconds); }
};

} // namespace

ENGINE_TYPE(TapPuzzle, Minigames::MinigameController);

namespace {

constexpr Vec2 kEasy{300, 360};
constexpr Vec2 kLeft{640, 360};
constexpr Vec2 kRight{980, 360};

/// The mill's gear puzzle: the latch must be lifted before it can be played; one gear at Casual, two from Hard on.
/// Solving it runs "SolveGears" (the saved win), then "LeaveGears" moves the player on.
class MinigameObserverTest : public MapFixture {
protected:
    MinigameObserverTest() {
        SetCatalogue(R"([
            {"$type": "Adv.advAction", "$name": "Unlatch", "_name": "Unlatch", "_sceneName": "Mill_Gears"},
            {"$type": "Adv.advAction", "$name": "OilGears", "_name": "OilGears", "_sceneName": "Mill_Gears"},
            {"$type": "Adv.advAction", "$name": "SolveGears", "_name": "SolveGears", "_sceneName": "Mill_Gears",
             "_actionDependencies": [{"Action": "#Unlatch"}]},
            {"$type": "Adv.advAction", "$name": "LeaveGears", "_name": "LeaveGears", "_sceneName": "Mill_Gears",
             "_bOnce": false, "_bImportant": false}])");
    }

    void SetUp() override { Begin(); }

    /// Launches, or relaunches on the same data, and listens to the actions that run.
    void Begin(bool relaunch = false) {
        Start(relaunch);
        advActionsManager::OnActionExecute.Add([this](Ref<advAction> action) { Note("run " + action->ActionName()); });
    }

    /// Unloads the scene and forgets its actions and marks, for the next round of a table.
    void Forget() {
        if (const Ref<SceneObject> scene = Find("Mill_Gears")) Destroy(scene);
        Step();
        for (const char* action : {"Unlatch", "OilGears", "SolveGears"}) {
            Action("Mill_Gears", action)->SetExecuted(false);
        }
        Profile::DeleteLocalVar("GearsAchieveChecked", "Mill_Gears");
        log.clear();
    }

    /// The scene, with `observerFields` added to the observer's own and `more` objects.
    Ref<MinigameObserver> LoadGears(std::string_view observerFields = "", std::string_view more = "") {
        LoadScene(fmt::format(R"({{"RootObject": {{}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{}}}},
            "Gears": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": ["../Easy"]}},
                                                             {{"Controllers": ["../Left", "../Right"]}}],
                                            "MinigameAction": "../SolveGears", "WinMoveAction": "../LeaveGears"{}}}}},
            "Easy": {{"position": [300, 360], "BoxCollider2D": {{"Size": [100, 100]}}, "ClickableObject": {{}},
                      "TapPuzzle": {{}}}},
            "Left": {{"position": [640, 360], "BoxCollider2D": {{"Size": [100, 100]}}, "ClickableObject": {{}},
                      "TapPuzzle": {{}}}},
            "Right": {{"position": [980, 360], "BoxCollider2D": {{"Size": [100, 100]}}, "ClickableObject": {{}},
                       "TapPuzzle": {{}}}},
            {}, {}, {}, {}{}}}}})",
                              observerFields, ManualZone("Unlatch"), ManualZone("OilGears"), ManualZone("SolveGears"),
                              ManualZone("LeaveGears"), more),
                  "Mill_Gears");
        observer = Find<MinigameObserver>("Mill_Gears/Gears");
        using Told = std::pair<Event<Ref<MinigameObserver>>*, const char*>;
        for (auto [event, name] : {Told{&observer->OnMinigameActivated, "activated"},
                                   {&observer->OnMinigameActivatedAndCanWin, "winnable"},
                                   {&observer->OnMinigameWinEffect, "win effect"},
                                   {&observer->OnBeforeMinigameWin, "before win"},
                                   {&observer->OnMinigameWin, "win"},
                                   {&observer->OnMinigameSkip, "skip"},
                                   {&observer->OnMinigameWinMoveEnd, "move end"}}) {
            event->Add([this, name = std::string(name)](Ref<MinigameObserver>) { Note(name); });
        }
        Step();
        return observer;
    }

    static std::string ManualZone(std::string_view action) {
        return fmt::format(R"("{0}": {{"advActionMB": {{"Action": "Actions#{0}", "ManualExecute": true}}}})", action);
    }

    static Ref<TapPuzzle> Puzzle(std::string_view name) { return Find<TapPuzzle>("Mill_Gears/" + std::string(name)); }
    static void RunZone(std::string_view name) { Find<advActionMB>("Mill_Gears/" + std::string(name))->Execute(); }
    static bool Won() { return Action("Mill_Gears", "SolveGears")->IsExecuted(); }
    void Note(std::string line) { log.push_back(std::move(line)); }
    /// Lifts the latch and clears the log: the minigame is now played.
    void Unlatch() {
        RunZone("Unlatch");
        Step();
        log.clear();
    }

    Ref<MinigameObserver> observer;
    std::vector<std::string> log;
    InputDriver input{[this] { Step(); }};
};

TEST_F(MinigameObserverTest, ItWaitsUntilItsWinActionCanRunAndIsThenPlayed) {
    LoadGears();
    EXPECT_FALSE(observer->IsGameActivated);
    EXPECT_EQ(Puzzle("Left")->State(), NotStarted);
    EXPECT_TRUE(Puzzle("Left")->Owner().IsActiveInHierarchy()) << "waiting pieces stay in the scene";
    EXPECT_FALSE(Puzzle("Easy")->Owner().IsActiveInHierarchy()) << "another difficulty's piece";
    input.Click(kLeft);
    EXPECT_FALSE(Puzzle("Left")->solved) << "not played yet";
    EXPECT_FALSE(observer->IsSkipAvailable());

    RunZone("Unlatch");
    Step();
    EXPECT_THAT(log, ElementsAre("run Unlatch", "activated", "winnable"));
    EXPECT_TRUE(observer->IsGameActiveAndCanWin());
    EXPECT_EQ(MinigameObserver::GetActiveObserver(), observer);
    EXPECT_EQ(Puzzle("Left")->State(), Started);
    EXPECT_TRUE(observer->IsSkipAvailable());
    EXPECT_TRUE(Profile::IsLocalVarExist("Minigame_Gears_CurrentDifficulty", "Mill_Gears"));
}

TEST_F(MinigameObserverTest, TheDifficultyComesFromTheSceneThenTheMinigameThenTheGameAndStaysInsideTheLists) {
    struct Case {
        std::optional<int32_t> scene, own;
        GameManager::GameDifficulty game;
        int32_t played;
    };
    using enum GameManager::GameDifficulty;
    for (const Case& c :
         {Case{{}, {}, Hard, 1}, Case{{}, {}, Casual, 0}, Case{{}, {}, Expert, 1}, Case{{}, 0, Hard, 0},
          Case{0, 1, Hard, 0}, Case{{}, 7, Casual, 1}, Case{{}, -3, Hard, 0}, Case{-1, {}, Expert, 0}}) {
        Profile::DeleteLocalVar("MinigameObserver_CurrentDifficulty", "Mill_Gears");
        Profile::DeleteLocalVar("Minigame_Gears_CurrentDifficulty", "Mill_Gears");
        if (c.scene) Profile::SaveLocalVar("MinigameObserver_CurrentDifficulty", *c.scene, "Mill_Gears");
        if (c.own) Profile::SaveLocalVar("Minigame_Gears_CurrentDifficulty", *c.own, "Mill_Gears");
        game->SetDifficulty(c.game);
        LoadGears();
        const std::string label =
            fmt::format("scene {} own {} game {}", c.scene.value_or(99), c.own.value_or(99), static_cast<int>(c.game));
        EXPECT_EQ(observer->CurrentDifficulty, c.played) << label;
        EXPECT_EQ(observer->GamesList().front(), Puzzle(c.played == 0 ? "Easy" : "Left")) << label;
        Unlatch();
        EXPECT_EQ(Profile::LoadLocalVar<int32_t>("Minigame_Gears_CurrentDifficulty", "Mill_Gears"), c.played) << label;
        EXPECT_FALSE(Profile::IsLocalVarExist("MinigameObserver_CurrentDifficulty", "Mill_Gears") && !c.scene)
            << "the scene's key is never written";
        Forget();
    }
}

TEST_F(MinigameObserverTest, SolvingEveryPieceWinsInsideTheLastReportSavesTheWinAndMovesOn) {
    LoadGears();
    Unlatch();
    MinigameObserver::OnMinigameWinHandler.Add([this](std::string scene) { Note("won " + scene); });
    input.Click(kLeft);
    EXPECT_EQ(Puzzle("Left")->State(), TryFinish);
    EXPECT_FALSE(observer->bWin) << "the other gear is still open";

    Puzzle("Right")->solved = true;
    Puzzle("Right")->SetWinState(true);
    EXPECT_EQ(Puzzle("Right")->State(), Finished) << "the win is declared inside the report";
    EXPECT_EQ(Puzzle("Left")->State(), Finished);
    EXPECT_TRUE(observer->bWin);
    EXPECT_TRUE(observer->bWinEnd);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(observer->IsGameActive());
    EXPECT_EQ(MinigameObserver::GetActiveObserver(), nullptr);
    EXPECT_TRUE(game->IsGameplayLocked()) << "the win sequence plays";
    Step(3);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_THAT(log, ElementsAre("win effect", "before win", "run SolveGears", "win", "won Mill_Gears",
                                 "run LeaveGears", "move end"));
    EXPECT_TRUE(observer->AchievementChecked());

    Begin(/*relaunch=*/true);
    log.clear();
    LoadGears();
    EXPECT_TRUE(observer->IsMinigameCompleted()) << "the win survives a relaunch";
    EXPECT_FALSE(observer->IsGameActivated);
    Step(3);
    EXPECT_THAT(log, ElementsAre("run LeaveGears", "move end")) << "coming back replays only the move on";
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_FALSE(observer->IsSkipAvailable());

    // With a second minigame in the scene, coming back moves nobody on.
    ExpectError("MinigameAction == null! in scene");
    Destroy(Find("Mill_Gears"));
    Step();
    log.clear();
    LoadGears("", R"(, "Other": {"MinigameObserver": {"Difficulties": [{}]}})");
    Step(3);
    EXPECT_TRUE(log.empty());
}

// Entered again while the level change that brought it in still fades back, the won minigame replays its win at
// once but moves on only when that change has ended: a change begun inside another would take over its locks.
TEST_F(MinigameObserverTest, ComingBackDuringALevelChangeMovesOnOnlyOnceTheChangeHasEnded) {
    Action("Mill_Gears", "SolveGears")->SetExecuted(true);
    WriteScene("Mill", R"({"RootObject": {}})");
    VX::LevelLoader::OnWaitEnd.Add([this] { Note("change ended"); });
    std::make_shared<VX::LevelLoader>("Mill", /*bFader=*/true, /*bZoom=*/false, /*bUnloadAllPanels=*/false)
        ->StartLoading();
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("Mill"); }));
    LoadGears();
    EXPECT_TRUE(game->IsGameplayLocked()) << "the win sequence plays";
    ASSERT_TRUE(StepUntil([this] { return !log.empty(); }));
    Step(3);
    EXPECT_THAT(log, ElementsAre("change ended", "run LeaveGears", "move end"));
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(MinigameObserverTest, ASkipLaysOutThePuzzleRunsTheWinAtItsEndAndLeavesTheStatesToTheControllers) {
    LoadGears();
    Unlatch();
    MinigameObserver::OnMinigameSkipHandler.Add([this](std::string scene) { Note("skipped " + scene); });
    observer->Skip();
    observer->Skip();
    EXPECT_THAT(log, ElementsAre("skip", "skipped Mill_Gears"));
    EXPECT_FALSE(observer->IsGameActive());
    EXPECT_TRUE(game->IsGameplayLocked());
    EXPECT_FALSE(Won()) << "saved only at the end of the sequence";
    EXPECT_TRUE(Puzzle("Left")->IsSkipped());
    EXPECT_EQ(Puzzle("Left")->State(), TryFinish) << "laid out solved by its own skip step";

    StepSeconds(0.5);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_THAT(log, ElementsAre("skip", "skipped Mill_Gears", "before win", "run SolveGears", "win", "run LeaveGears",
                                 "move end"))
        << "no win effect on a skip";
    EXPECT_EQ(Puzzle("Right")->State(), TryFinish) << "a skip never finishes the controllers";
    observer->Skip();
    EXPECT_EQ(std::ranges::count(log, "skip"), 1);
}

TEST_F(MinigameObserverTest, TheSequencesWaitForTheSkipEffectBesideTheObserverAndTheWinEffectOfEachPiece) {
    WriteResource("Effects/Sparks.json", R"({"TweenAnimation": {"Duration": 0.5, "EndValue": [0, 10, 0]},
                                             "vxEffect": {}})");
    LoadGears(R"(, "SkipEffect": "@Effects/Sparks")");
    Puzzle("Left")->WinEffect = Resources::Load<VX::vxEffect>("Effects/Sparks");
    Unlatch();
    const auto playingUnder = [](std::string_view parent) {
        return std::ranges::count_if(FindComponents<VX::vxEffect>(), [&](const Ref<VX::vxEffect>& effect) {
            return effect->Owner().Parent() == Find(parent);
        });
    };
    observer->Skip();
    StepSeconds(0.3);
    EXPECT_EQ(playingUnder("Mill_Gears"), 1) << "the skip effect plays beside the observer";
    EXPECT_FALSE(Won()) << "the skip waits for its effect";
    StepSeconds(0.4);
    EXPECT_TRUE(Won());
    EXPECT_EQ(playingUnder("Mill_Gears/Left"), 1) << "the win effect plays on the piece";
    EXPECT_TRUE(game->IsGameplayLocked());
    EXPECT_EQ(std::ranges::count(log, "move end"), 0);
    StepSeconds(0.6);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_EQ(std::ranges::count(log, "move end"), 1);
}

TEST_F(MinigameObserverTest, ASkipBeforeTheMinigameCanBeWonDoesNothing) {
    LoadGears();
    observer->Skip();
    EXPECT_FALSE(observer->bSkipped);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(MinigameObserverTest, AResetReplaysTheActivePiecesAndADifficultyChangePlaysTheOtherList) {
    LoadGears();
    observer->ChangeDifficulty(0);
    EXPECT_EQ(observer->CurrentDifficulty, 1) << "not active yet: nothing changes";
    Unlatch();
    input.Click(kLeft);
    observer->ResetProgress();
    EXPECT_EQ(Puzzle("Left")->State(), Started);
    EXPECT_EQ(Puzzle("Left")->resets, 1);
    EXPECT_EQ(Puzzle("Right")->resets, 1);
    EXPECT_EQ(Puzzle("Easy")->resets, 0) << "not played";

    observer->ChangeDifficulty(0);
    EXPECT_THAT(log, ElementsAre("activated")) << "winnable is told only once";
    EXPECT_EQ(Puzzle("Left")->State(), NotStarted);
    EXPECT_FALSE(Puzzle("Left")->Owner().IsActiveInHierarchy());
    EXPECT_EQ(Puzzle("Easy")->State(), Started);
    EXPECT_EQ(Profile::LoadLocalVar<int32_t>("Minigame_Gears_CurrentDifficulty", "Mill_Gears"), 0);
    input.Click(kEasy);
    EXPECT_TRUE(observer->bWin);
    EXPECT_TRUE(Won());
}

TEST_F(MinigameObserverTest, AnActionToWinHoldsTheWinUntilASecondAfterItRuns) {
    LoadGears(R"(, "ActionToWin": "../OilGears")");
    Unlatch();
    input.Click(kLeft);
    input.Click(kRight);
    EXPECT_FALSE(observer->bWin) << "the gears are not oiled";
    RunZone("OilGears");
    Step();
    EXPECT_TRUE(game->IsGameplayLocked());
    EXPECT_FALSE(observer->bWin);
    StepSeconds(1.1);
    EXPECT_TRUE(observer->bWin);
    Step(3);
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(MinigameObserverTest, LeavingTheSceneDuringAnySequenceLeavesNoLock) {
    for (std::string_view end : {"win", "skip", "oil"}) {
        LoadGears(R"(, "ActionToWin": "../OilGears")");
        Puzzle("Left")->winSeconds = 5;
        Unlatch();
        if (end == "skip") {
            observer->Skip();
        } else {
            input.Click(kLeft);
            input.Click(kRight);
            RunZone("OilGears");
            if (end == "win") StepSeconds(1.1);
        }
        Step();
        EXPECT_TRUE(game->IsGameplayLocked()) << end;
        Destroy(Find("Mill_Gears"));
        Step();
        EXPECT_FALSE(game->IsGameplayLocked()) << end;
        EXPECT_EQ(game->LockGameplayReferences().Count(), 0) << end;
        Forget();
    }
}

} // namespace
