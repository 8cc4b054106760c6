/*
 * Tests the developer's overlay as its user meets it: panels appear with the overlay switch or
 * with their own cheat, and their buttons change speed, quality, inventory, profile and open
 * levels. Most tests switch a panel on, click at the place where the overlay lays out its widget,
 * and read the result from the manager it acts on. Panel rectangles are therefore part of what is
 * tested, and moving a widget means changing the numbers here.
 */
#include "DebugFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_Dependencies.h"
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_MainInfo.h"
#include "AdvEngine/VXEngine/Debug/DebugCheatObject_Speed.h"
#include "AdvEngine/VXEngine/Debug/DebugInfoObject.h"
#include "AdvEngine/VXEngine/Debug/DebugInfoObject_TestInventory.h"
#include "AdvEngine/VXEngine/Debug/DebugInfoPanels.h"
#include "AdvEngine/VXEngine/Debug/FactsDrawer.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Quality.h"

using namespace VX;

namespace {

using DebugInfoTest = DebugFixture;

// Inactive objects are included because a hidden panel must still be found; otherwise hidden and
// missing would look the same.
template <class T> std::vector<Ref<T>> All() { return FindComponents<T>(Inactive::Include); }

// An empty list gives false whichever state is asked for. Without that test all_of would accept an
// empty list, and panels that were never created would pass as hidden.
bool AllShown(const std::vector<Ref<DebugInfoObject>>& panels, bool shown) {
    return !panels.empty() && std::ranges::all_of(panels, [shown](const Ref<DebugInfoObject>& panel) {
        return panel->Owner().IsActiveInHierarchy() == shown;
    });
}

// Nothing of the overlay shows at start; the developer panel's "Overlay" box shows every panel at once, and hides them
// again.
TEST_F(DebugInfoTest, TheOverlayShowsOnlyOnceItsBoxIsTicked) {
    ASSERT_TRUE(DebugInfo::Instance()->DebugInfoObject());
    Step(2);
    EXPECT_FALSE(DebugInfo::IsDebugInfoOn());
    EXPECT_FALSE(DebugInfo::Instance()->DebugInfoObject()->IsActiveSelf());
    EXPECT_TRUE(AllShown(All<DebugInfoObject>(), false));

    OpenDebugPanel();
    // In screen points from the bottom left, because this box belongs to the developer panel and
    // is clicked directly, without the flip that ClickOverlay makes.
    constexpr Vec2 kOverlayBox{580, 550};
    hands.Click(kOverlayBox);
    EXPECT_TRUE(DebugInfo::IsDebugInfoOn());
    Step(2);
    // Pins the number of panels, so adding or removing one means changing this count.
    EXPECT_EQ(All<DebugInfoObject>().size(), 7u);
    EXPECT_TRUE(AllShown(All<DebugInfoObject>(), true));

    hands.Click(kOverlayBox);
    EXPECT_FALSE(DebugInfo::IsDebugInfoOn());
    EXPECT_TRUE(AllShown(All<DebugInfoObject>(), false));
}

// Each cheat panel is hidden until its own cheat goes on, and goes again with it.
TEST_F(DebugInfoTest, CheatPanelsFollowTheirCheats) {
    Step(3);
    // True only for exactly one panel that is active. The false cases therefore also accept a
    // missing panel, and it is the later true cases that prove the panel exists.
    const auto shown = [](auto panels) { return panels.size() == 1 && panels[0]->Owner().IsActiveInHierarchy(); };
    EXPECT_FALSE(shown(All<DebugCheatObject_Speed>()));
    EXPECT_FALSE(shown(All<DebugCheatObject_Dependencies>()));
    EXPECT_FALSE(shown(All<DebugCheatObject_MainInfo>()));

    SetCheat(CheatsManager::SpeedCheat, true);
    EXPECT_TRUE(shown(All<DebugCheatObject_Speed>()));
    EXPECT_FALSE(shown(All<DebugCheatObject_Dependencies>()));
    SetCheat(CheatsManager::DependenciesCheat, true);
    SetCheat(CheatsManager::DebugCheat, true);
    EXPECT_TRUE(shown(All<DebugCheatObject_Dependencies>()));
    EXPECT_TRUE(shown(All<DebugCheatObject_MainInfo>()));
    SetCheat(CheatsManager::SpeedCheat, false);
    EXPECT_FALSE(shown(All<DebugCheatObject_Speed>()));
    EXPECT_FALSE(DebugInfo::IsDebugInfoOn()) << "the cheats leave the overlay alone";

    ExpectError("DebugCheatObject Nameless: SwitchCheatName not selected!");
    const Ref<SceneObject> nameless = SceneObject::Create("Nameless");
    // The name is cleared before the first Step, so the component already finds it empty when it
    // first runs. It then logs the error and switches its own object off.
    nameless->AddComponent<DebugCheatObject_Speed>()->SwitchCheatName.clear();
    Step();
    EXPECT_FALSE(nameless->IsActiveSelf());
}

TEST_F(DebugInfoTest, TheSpeedStepsByTenthsThenHundredthsWithinItsBounds) {
    struct Case {
        float scale;
        float slower;
        float faster;
    };
    // At 0.1 and below the step is 0.01, so 0.1 goes to 0.09 or 0.11; 0.15 already moves by 0.1,
    // to 0.05 or 0.25. The results stay within 0 and 100: 0.01 slows to 0 and stays there, and 100
    // gets no faster.
    for (const Case& step : {Case{1, 0.9f, 1.1f}, Case{0.1f, 0.09f, 0.11f}, Case{0.01f, 0, 0.02f}, Case{0, 0, 0.01f},
                             Case{100, 99.9f, 100}, Case{0.15f, 0.05f, 0.25f}}) {
        EXPECT_FLOAT_EQ(DebugCheatObject_Speed::Slower(step.scale), step.slower) << step.scale;
        EXPECT_FLOAT_EQ(DebugCheatObject_Speed::Faster(step.scale), step.faster) << step.scale;
    }
    // And by the panel's own arrow.
    SetCheat(CheatsManager::SpeedCheat, true);
    // The slower arrow at {0, 60, 20, 20} has its centre 70 below the top, so the click lands at
    // (10, 650). It takes 0.1 to 0.09; two clicks on the faster arrow then give 0.10 and 0.11, as
    // 0.1 still moves by hundredths.
    vxApplication::SetTimeScaleManual(0.1f);
    ClickOverlay({0, 60, 20, 20});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.09f);
    ClickOverlay({120, 60, 20, 20});
    ClickOverlay({120, 60, 20, 20});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.11f);
}

TEST_F(DebugInfoTest, QualityWrapsAtBothEnds) {
    DebugInfo::SetIsDebugInfoOn(true);
    // From level 0 the left arrow has to reach the last level and the right arrow has to come back
    // to 0. The expectations use Count(), so they hold for whatever number of levels there is.
    Quality::SetLevel(0);
    ClickOverlay({0, 80, 20, 20});
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
    EXPECT_EQ(DebugInfoObject_Quality::Caption(),
              fmt::format("Current quality = {} ({})", Quality::Count() - 1, Quality::Name(Quality::Count() - 1)));
    ClickOverlay({240, 80, 20, 20});
    EXPECT_EQ(Quality::Level(), 0);
}

// The browser lists what the hall waits for from elsewhere, pauses the game while open, and closes by its button or by
// a change of level.
TEST_F(DebugInfoTest, TheDependencyBrowserPausesWhileOpen) {
    GoTo("Hall");
    SetCheat(CheatsManager::DependenciesCheat, true);
    const Ref<DebugCheatObject_Dependencies> browser = All<DebugCheatObject_Dependencies>().at(0);
    // The toggle sits in the top right corner of a screen 1280 wide. The same rectangle opens and
    // closes the browser.
    const Rect toggle{1280 - 200, 0, 200, 20};
    ClickOverlay(toggle);
    Step();
    EXPECT_TRUE(vxApplication::IsPaused());
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    const Ref<Adv::advAction> key = actions->GetAction("Cellar", "Key");
    const Ref<Adv::advAction> lamp = actions->GetAction("Cellar", "Lamp");
    // Key comes from the door's dependencies and Lamp from Shadow's sprite state. The comparison
    // also fixes their order, on which the click on the first row below relies.
    EXPECT_EQ(browser->Dependencies(), (std::vector{key, lamp})) << "the bell has its zone in the hall";

    // The key's own follow-up marks the lamp, once.
    ClickOverlay({1280 - 400, 50, 400, 20});
    EXPECT_TRUE(key->IsExecuted());
    EXPECT_TRUE(lamp->IsExecuted());
    // Key drops out of the offer once it has run, while Lamp remains although it has been executed
    // too.
    EXPECT_EQ(browser->Offered(), std::vector{lamp}) << "a switch stays on offer";

    ClickOverlay(toggle);
    Step();
    EXPECT_FALSE(DebugCheatObject_Dependencies::IsExpanded());
    EXPECT_TRUE(browser->Dependencies().empty());
    EXPECT_FALSE(vxApplication::IsPaused());

    // Opened a second time so that the level change, not the button, has to close it. The expanded
    // state is read through the class and not through one browser, so leaving the level must reset
    // it and lift the pause.
    ClickOverlay(toggle);
    Step();
    ASSERT_TRUE(vxApplication::IsPaused());
    GoTo("Cellar");
    EXPECT_FALSE(DebugCheatObject_Dependencies::IsExpanded());
    EXPECT_FALSE(vxApplication::IsPaused());
}

// "Reset: normal" unloads the open levels, empties the profile, and loads the same levels again at Hard with the
// tutorials off.
TEST_F(DebugInfoTest, ResetStartsTheSameLevelsAgainOnAnEmptyProfile) {
    GoTo("Hall");
    const Ref<SceneObject> before = Find("Hall");
    // Each value is set to something other than what the reset should leave, so the checks at the
    // end cannot pass by chance.
    game->SetDifficulty(GameManager::GameDifficulty::Expert);
    Profile::SaveGlobalVar("Marked", true, false);
    TutorialsManager::SetIsTutorialsSkipped(false);
    DebugInfo::SetIsDebugInfoOn(true);
    ClickOverlay({85, 0, 95, 20});
    // Hall is already the current level before the reset, so its name alone would end the wait at
    // once. The reference held in before turns empty when the old root is destroyed, which proves
    // that the level was really unloaded.
    StepUntil([&] { return !before && IsCurrent("Hall") && !game->IsGameplayLocked(); });
    EXPECT_FALSE(Profile::IsGlobalVarExist("Marked", false));
    EXPECT_EQ(game->GetDifficulty(), GameManager::GameDifficulty::Hard);
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Hall"});
}

// Only a zone whose action can still run and whose list collects a diary fact is outlined, by four cyan lines.
TEST_F(DebugInfoTest, FactZonesAreOutlinedWhileTheirActionCanRun) {
    GoTo("Hall");
    SetCheat(CheatsManager::FactDrawingCheat, true);
    Step();
    const Ref<FactsDrawer> drawer = DebugInfo::Instance()->FactsDrawer();
    ASSERT_TRUE(drawer);
    // Four lines make one outline, so Note is the only zone drawn. Bell collects from Letters,
    // which holds no diary facts, and Door collects nothing.
    ASSERT_EQ(drawer->Lines().size(), 4u);
    for (const Ref<LineRenderer>& line : drawer->Lines()) {
        EXPECT_FLOAT_EQ(line->Width, FactsDrawer::LineWidth);
        EXPECT_EQ(line->Color(), (Rgba{0, 1, 1, 1}));
    }
    // The first line lies 30 above the zone's centre at (600, 200) and reaches 30 to either side,
    // from x 570 to 630.
    EXPECT_EQ(drawer->Lines()[0]->Points, (std::vector<Vec3>{{570, 230, 0}, {630, 230, 0}}));
    const Ref<Adv::advAction> note = Adv::advActionsManager::GetInstance()->GetAction("Hall", "Note");
    EXPECT_TRUE(note->IsFact);

    // No Step follows, so the lines have to be gone as soon as the action has run.
    note->OnExecuted();
    EXPECT_TRUE(drawer->Lines().empty()) << "once done, the note collects nothing more";
    // Switching the cheat off destroys the drawer instead of hiding it, which is why the reference
    // held here turns empty.
    SetCheat(CheatsManager::FactDrawingCheat, false);
    Step();
    EXPECT_FALSE(drawer);
}

// Adds a main inventory with Key and Coin and one additional inventory, Satchel, with Map.
// References.json is written again because the shared one names no inventory manager.
class DebugInventoryTest : public DebugFixture {
protected:
    DebugInventoryTest() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory", "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"},
            {"$type": "Adv.advInventoryItem", "$name": "Coin", "Name": "Coin"}],
            "AdditionalInventories": ["Satchel"]})");
        WriteResource("Satchel.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Map", "Name": "Map"}]})");
    }
};

// "Test inventory" hands over everything not yet held, from every inventory; the arrows move between the main
// inventory and the one additional inventory, no further, and a level load goes back to the main one.
TEST_F(DebugInventoryTest, TheTestInventoryGivesEverythingAndSwitchesInventories) {
    using Adv::advInventoryManager;
    const Ref<advInventoryManager> main = advInventoryManager::GetInstance();
    // Coin is handed over beforehand, so the button meets an item that is already held beside two
    // that are not.
    advInventoryManager::AddPlayerItem(main->GetItem("Coin", false));
    DebugInfo::SetIsDebugInfoOn(true);
    Step();
    ClickOverlay({550, 0, 100, 20});
    for (const char* name : {"Key", "Coin", "Map"}) {
        // Map stands only in Satchel, so the lookup passes true here, where the one for Coin above
        // passes false.
        EXPECT_TRUE(advInventoryManager::IsPlayerHaveItem(main->GetItem(name, true))) << name;
    }
    const Ref<DebugInfoObject_TestInventory> panel = All<DebugInfoObject_TestInventory>().at(0);
    ClickOverlay({655, 0, 20, 20});
    // The index is -1 for the main inventory and counts the additional ones from 0. With Satchel
    // alone the highest index is 0, so the second click changes nothing.
    EXPECT_EQ(panel->CurrentIndex(), 0);
    ClickOverlay({655, 0, 20, 20});
    EXPECT_EQ(panel->CurrentIndex(), 0) << "there is no second additional inventory";
    GoTo("Hall");
    EXPECT_EQ(panel->CurrentIndex(), -1);
    ClickOverlay({525, 0, 20, 20});
    EXPECT_EQ(panel->CurrentIndex(), -1) << "no arrow below the main inventory";
}

} // namespace
