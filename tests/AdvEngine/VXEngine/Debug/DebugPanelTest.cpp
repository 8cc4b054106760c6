/*
 * Tests the developer panel: its location buttons, the rewind button, the scene stepper, the log
 * view and the scene picker's parser. Most tests open the panel, click a control at a fixed screen
 * point and wait for the level or text that should follow. Actions, gameplay lock and loaded
 * scenes are shared with the running game, so the tests check these as well as the panel itself.
 */
#include "DebugFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Debug/DebugButtonNext.h"
#include "AdvEngine/VXEngine/Debug/DebugLoadAnyScenes.h"
#include "AdvEngine/VXEngine/Debug/DebugLogs.h"
#include "AdvEngine/VXEngine/Debug/DebugPanel.h"
#include "Engine/UI/Text.h"

using namespace VX;

namespace {

// Centres of the developer panel's controls, in screen points from the bottom left.
constexpr Vec2 kNext{860, 550};
constexpr Vec2 kGateStart{205, 425};
constexpr Vec2 kShowLogs{720, 475};

class DebugPanelTest : public DebugFixture {
protected:
    // The buttons and the stepper name scenes from their own tables, so the ones these tests reach
    // need a scene to load. Intro_Door and admissions_email1_mailbox are the two ends of the
    // stepper's table.
    DebugPanelTest() {
        for (const char* level : {"Gate_Start", "Intro_Door", "Intro_Glazok_Zoom", "admissions_email1_mailbox"}) {
            WriteScene(level, R"({"RootObject": {"sceneType": "GameLevel"}})");
        }
    }

    static Ref<Adv::advAction> HOModeSelect() {
        return Adv::advActionsManager::GetInstance()->GetAction("Gate_Start", "HOModeSelect");
    }
};

// A location button starts its scene afresh: the profile is emptied first, then named, and the hidden-object mode
// is taken as chosen.
TEST_F(DebugPanelTest, ALocationButtonStartsItsSceneOnAnEmptyProfile) {
    GoTo("Hall");
    Profile::SaveGlobalVar("Marked", true, false);
    OpenDebugPanel();
    hands.Click(kGateStart);
    // Waiting for the lock to go as well lets the start finish its work on the profile and the
    // action before they are checked.
    StepUntil([&] { return IsCurrent("Gate_Start") && !game->IsGameplayLocked(); });
    EXPECT_FALSE(Profile::IsGlobalVarExist("Marked", false));
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("ProfileNamed", false));
    EXPECT_TRUE(HOModeSelect()->IsExecuted());
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Debug")) << "the start closes the panels";
}

// This constructor runs after the shared one and before SetUp, so the game starts with an empty
// action list and the lookup of HOModeSelect finds nothing.
class DebugPanelWithoutActionsTest : public DebugPanelTest {
protected:
    DebugPanelWithoutActionsTest() {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": []})");
    }
};

TEST_F(DebugPanelWithoutActionsTest, WithoutTheHOModeActionTheStartStillHappens) {
    ExpectError("hoModeSelectAction == null");
    OpenDebugPanel();
    hands.Click(kGateStart);
    // The missing action is only logged; the start goes on and still has to reach the level.
    StepUntil([&] { return IsCurrent("Gate_Start"); });
}

TEST_F(DebugPanelTest, ARewindButtonWithoutItsTargetSaysSo) {
    ExpectError("Нет компонента на объекте: DebugRewindToAction");
    OpenDebugPanel();
    const Ref<SceneObject> stray = SceneObject::Create("Stray");
    // Stray carries no DebugRewindToAction component, so the click ends in the logged error.
    // Gameplay stays unlocked, which shows that no rewind was begun.
    FindComponents<DebugPanel>().at(0)->RewindToActionClick(stray);
    EXPECT_FALSE(game->IsGameplayLocked());
}

// The stepper goes from the table's last scene back to its first, then on by itself once the level is in; while
// gameplay is locked its clicks do nothing.
TEST_F(DebugPanelTest, TheSceneStepperWrapsAndWaitsForTheLock) {
    // These entries pin the order of the table: a scene inserted or removed near the front shifts
    // the later ones and fails here. The last index is 292, so the table holds 293 scenes.
    EXPECT_EQ(DebugButtonNext::SceneNameAt(0), "Intro_Door");
    EXPECT_EQ(DebugButtonNext::SceneNameAt(99), "Sisters_Kitchen_Puzzle");
    EXPECT_EQ(DebugButtonNext::SceneNameAt(100), "mothers_basement");
    EXPECT_EQ(DebugButtonNext::SceneNameAt(292), "admissions_email1_mailbox");

    OpenDebugPanel();
    const Ref<DebugButtonNext> stepper = FindComponents<DebugButtonNext>().at(0);
    stepper->SetLevelNumber(292);
    std::vector<std::string> entered;
    // Records each activation in order, because the first level entered is no longer current when
    // the wait ends.
    GameManager::OnLevelActivated.Add(
        Callback<Ref<RootObject>, bool>([&entered](Ref<RootObject> level, bool) { entered.push_back(level->Name()); }));
    hands.Click(kNext);
    StepUntil([&] { return IsCurrent("Intro_Door") && !game->IsGameplayLocked(); });
    // One click makes two steps: scene 292 is entered, the number wraps to 0, the stepper enters
    // Intro_Door by itself and the number moves on to 1. LevelNumber is thus the next scene to
    // enter, not the current one.
    EXPECT_EQ(entered, (std::vector<std::string>{"admissions_email1_mailbox", "Intro_Door"}));
    EXPECT_EQ(stepper->LevelNumber(), 1);
    EXPECT_FALSE(stepper->IsStepping());
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Debug")) << "the panel stays for the next step";

    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    // The lock is taken in the name of holder and released with the same object. The second of
    // stepping in between gives a click that got through time to change the number or the level.
    game->SetGameplayLocked(true, holder);
    hands.Click(kNext);
    StepSeconds(1);
    EXPECT_EQ(stepper->LevelNumber(), 1);
    EXPECT_TRUE(IsCurrent("Intro_Door"));
    game->SetGameplayLocked(false, holder);
}

// The first panel starts collecting what the log lets through; the log button shows the lines, one "-" each.
TEST_F(DebugPanelTest, TheLogViewShowsTheCollectedLines) {
    // The third argument fills the first bracket and the second argument the second one, so
    // "Hall", "Actions" comes out as [Actions]-[Hall].
    EXPECT_EQ(LogPacker::Format("door opened", "Hall", "Actions", EDebugImportance::Important),
              "<Important>[Actions]-[Hall]:door opened");
    OpenDebugPanel();
    const std::shared_ptr<LogPacker> packer = DebugPanel::Packer();
    ASSERT_TRUE(packer);
    // Both lines are sent before the log view is opened, so the view has to show what the
    // collector kept.
    packer->ResendMe("one", "A", "Debug", EDebugImportance::Medium);
    packer->ResendMe("two", "B", "System", EDebugImportance::Critical);
    hands.Click(kShowLogs);
    const Ref<UI::Text> text = Find<UI::Text>("Debug/Frame/Paper/Logs/Text");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->Owner().IsActiveInHierarchy());
    EXPECT_EQ(text->GetText(), "-<Medium>[Debug]-[A]:one\n-<Critical>[System]-[B]:two\n");

    // Unloads the panel and opens a new one. The pointer held above keeps the first collector
    // alive, so equal pointers really mean the same object.
    GameScenesManager::Instance()->UnloadByName("Debug", true);
    Step(2);
    OpenDebugPanel();
    EXPECT_EQ(DebugPanel::Packer(), packer) << "one collector for the whole run";
}

TEST_F(DebugPanelTest, TheScenePickerReadsTabSeparatedRows) {
    ExpectError("fewer than three fields");
    // The blank line is skipped without an error and the spaces around the fields are trimmed.
    // Cellar's fourth field is ignored, while "broken" has only two fields and is dropped with the
    // expected error, which leaves two rows.
    const auto rows = DebugLoadAnyScenes::Parse("Hall\t 60\t41 \n\n Cellar \t55\t30\t extra\r\nbroken\t1\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].SceneName, "Cellar");
    EXPECT_EQ(rows[1].MinFps, "30");
    EXPECT_EQ(DebugLoadAnyScenes::OptionText(rows[0]), "Hall <color=red>FPS: [60 - 41]</color>");
}

} // namespace
