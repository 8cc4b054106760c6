/*
 * Checks a hint button that draws on a charge counter shared through ButtonChargeController
 * instead of keeping its own. The test swaps the fixture's HUD for one with this button, lets the
 * counter fill, and compares a hint that merely points the way with one that shows something to
 * do. The button's visual state and the counter's value are read separately, since both must
 * agree.
 */
#include "HintFixture.h"

#include "AdvEngine/AdventureEngine/Hint/advHintButtonNew.h"
#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeController.h"

using namespace Adv;
using Visual = VX::ButtonChargeVisual::ButtonChargeStates;

namespace {

/// The hint button on the shared adventure counter, alone on its HUD.
class SharedChargeHint : public HintFixture {
protected:
    SharedChargeHint() {
        WriteScene("Hud2", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Doll": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {},
                     "Animator": {"Controller": "Interface/Hint/SkipArrows"}, "advHintButtonNew": {"Animations": "."},
                     "children": {"Glow": {"Image": {}}, "Charge": {"Image": {"Type": "Filled"}}}}}})");
    }
    // The other HUD goes first: both place their doll at the screen's centre, and a click must
    // meet this one.
    void OpenSharedHud() {
        GameScenesManager::Instance()->UnloadByName("Hud", /*force=*/true);
        GameScenesManager::Instance()->LoadPanel("Hud2");
        StepUntil([] { return GameTest::Find("Hud2/Doll") && VX::InteractionLocker::Enabled(); }, 5);
        Step(2);
    }
    static Ref<advHintButtonNew> Shared() { return Find<advHintButtonNew>("Hud2/Doll"); }
    // A full counter reads 1, so a value below 0.1 means that it was emptied moments ago.
    static float Charge() {
        return VX::ButtonChargeController::Instance()->GetChargeValue(nullptr, VX::ChargeType::Adventure);
    }
};

TEST_F(SharedChargeHint, TheCounterFillsFirstAndOnlyAHintAtSomethingToDoSpendsIt) {
    Play();
    game->SetDifficulty(VX::GameManager::GameDifficulty::Casual);
    OpenSharedHud();
    EXPECT_EQ(Shared()->CurrentState, Visual::Charge) << "a new profile's counter is empty";
    // Pressed on purpose while still charging, to show that no hint is broadcast.
    input.Click(Doll);
    EXPECT_TRUE(answers.empty()) << "a charging button takes no press";
    StepSeconds(31);
    ASSERT_EQ(Shared()->CurrentState, Visual::Enable);

    // Moves the story on, so that the next hint leads to the drawer as a passage and not to an
    // item.
    Zone("TakeCoin")->Execute();
    StepSeconds(3);
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("OpenDrawer"));
    Step(2);
    EXPECT_EQ(Shared()->CurrentState, Visual::Enable) << "pointing the way is free";
    EXPECT_GE(Charge(), 1.0f);

    StepSeconds(3);
    GameScenesManager::Instance()->UnloadByName("Hud2", /*force=*/true);
    // Loading the drawer first and the HUD second puts the HUD over the close-up, where it gets
    // the pointer.
    GoTo("Hall_Drawer", /*window=*/true);
    OpenSharedHud();
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("OpenDrawer", "TakeKey"));
    // Longer than the use animation; read right after the click, the counter could still be full.
    StepSeconds(3.2);
    EXPECT_EQ(Shared()->CurrentState, Visual::Charge);
    EXPECT_LT(Charge(), 0.1f) << "spent once the use animation has played";
}

} // namespace
