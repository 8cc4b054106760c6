/*
 * Follows a found item through its panel: Show loads the panel's scene, a copy of the item stands
 * on the card for a second, flies to a target in the HUD, and the panel then closes and unloads.
 * The tests listen to the panel's static OnShown and OnClose events and compare the copy's parent
 * at chosen times. They also cover a HUD without a target and a panel unloaded early, where
 * closing must still be announced exactly once.
 */
#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemPanel.h"
#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemTarget.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "support/GameTest.h"

using namespace Adv;

namespace {

class advReceiveItemPanelTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Found/Doll.json", R"({"SpriteRenderer": {"Sprite": "art/ui/Hud#Pip"}})");
        Launch();
        advReceiveItemPanel::OnShown.Add(Callback<Ref<advReceiveItemPanel>, Ref<SceneObject>>(
            [this](Ref<advReceiveItemPanel>, Ref<SceneObject> copy) { shown.push_back(copy); }));
        // Closings are counted and not just flagged, so that a second announcement is noticed.
        advReceiveItemPanel::OnClose.Add(Callback<>([this] { ++closed; }));
    }

    /// The diary's mark in the HUD, with the given targets.
    void LoadHud(std::string_view targets) {
        // Doubled braces are fmt's escape for literal ones; the single pair takes the targets as
        // ready-made JSON members.
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "layer": "HUD", "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Depth": 10, "CullingMask": "HUD", "Size": 360}}}},
            {}}}}})",
                              targets),
                  "Hud");
    }

    static Ref<SceneObject> Doll() { return Resources::Load<SceneObject>("Found/Doll"); }
    static bool PanelLoaded() { return ScenesLoader::IsSceneLoaded("ReceiveItemPanel"); }

    std::vector<Ref<SceneObject>> shown;
    int closed = 0;
};

TEST_F(advReceiveItemPanelTest, AFoundThingIsShownThenFliesToTheFirstTargetAndThePanelCloses) {
    LoadHud(R"("Diary": {"position": [1200, 60], "advReceiveItemTarget": {}},
               "Spare": {"position": [80, 60], "advReceiveItemTarget": {}})");
    // Show returns before the panel exists, so the test waits for CurrentPanel before it looks at
    // the copy.
    EXPECT_FALSE(advReceiveItemPanel::Show("ReceiveItemPanel", Doll()));
    ASSERT_TRUE(StepUntil([] { return bool(advReceiveItemPanel::CurrentPanel()); }, 3));
    ASSERT_EQ(shown.size(), 1U);
    const Ref<SceneObject> copy = shown[0];
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), Find("ReceiveItemPanel/Card/Place"));
    // The checks at 0.9 s and 1.1 s enclose the end of the one-second stand.
    StepSeconds(0.9);
    EXPECT_EQ(copy->Parent(), Find("ReceiveItemPanel/Card/Place")) << "it stands for a second";
    StepSeconds(0.2);
    // In flight the copy hangs under an object that is itself a child of the target, so the target
    // is two levels up; both levels are asserted before they are used.
    ASSERT_TRUE(copy->Parent() && copy->Parent()->Parent());
    EXPECT_EQ(copy->Parent()->Parent(), Find("Hud/Diary")) << "the first target of id 0";
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }, 2));
    EXPECT_TRUE(StepUntil([] { return !PanelLoaded(); }, 2));
    // A further second gives a repeated close the time to show up.
    StepSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Find("Hud/Diary")->ChildCount() > 0 && Find("Hud/Diary")->Child(0)->IsActiveInHierarchy())
        << "the flight's effect goes with the panel";
}

TEST_F(advReceiveItemPanelTest, WithoutATargetThePanelStillCloses) {
    LoadHud(R"("Nothing": {})");
    advReceiveItemPanel::Show("ReceiveItemPanel", Doll());
    ASSERT_TRUE(StepUntil([] { return bool(advReceiveItemPanel::CurrentPanel()); }, 3));
    // The stand still takes its full second without a target; 1.1 s leaves no room for a flight,
    // so closing has to follow directly.
    StepSeconds(1.1);
    EXPECT_EQ(closed, 1) << "the flight that cannot start completes at once";
    EXPECT_TRUE(StepUntil([] { return !PanelLoaded(); }, 2));
}

TEST_F(advReceiveItemPanelTest, APanelThatGoesDuringItsStandCompletesOnceAndLeavesNothing) {
    LoadHud(R"("Diary": {"position": [1200, 60], "advReceiveItemTarget": {}})");
    advReceiveItemPanel::Show("ReceiveItemPanel", Doll());
    ASSERT_TRUE(StepUntil([] { return bool(advReceiveItemPanel::CurrentPanel()); }, 3));
    // Half a second is midway through the stand, before any flight has begun.
    StepSeconds(0.5);
    GameScenesManager::Instance()->UnloadByName("ReceiveItemPanel", /*force=*/true);
    EXPECT_TRUE(StepUntil([] { return !PanelLoaded(); }, 2));
    // Waits well past the moment when the stand would have ended by itself, so that a late
    // completion or flight would be caught.
    StepSeconds(2);
    EXPECT_EQ(closed, 1) << "its stand ended once, and so did the flight that closes it";
    EXPECT_EQ(Find("Hud/Diary")->ChildCount(), 0) << "no flight left behind";
    EXPECT_FALSE(advReceiveItemPanel::CurrentPanel());
}

} // namespace
