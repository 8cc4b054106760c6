/*
 * Drives the add panel directly, without a room or an action: Show loads the panel's scene and
 * puts a copy of an item's view on it, Stand holds it there for a time, ShowItemMoveFromPanel
 * flies it to the view's place in the strip, and Close unloads the scene. The main rule tested is
 * that each completion handed to the panel runs exactly once, also when the panel is unloaded
 * early or the flight cannot start. OnShown and the panel's current instance are static, so the
 * tests listen and look them up through the class.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "support/GameTest.h"

using namespace Adv;

namespace {

/// Counts the calls of the callbacks it gives.
struct Calls {
    int count = 0;
    // The callback keeps a pointer to this object, so a Calls has to outlive the panel's use of it
    // and must not be moved or copied after handing one out.
    Callback<> Counter() {
        return Callback<>([this] { ++count; });
    }
};

class advInventoryItemAddPanelTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // The satchel strip with one held item's view in its slot.
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "layer": "HUD", "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 10, "CullingMask": "HUD", "Size": 360}},
            "Slot": {"position": [300, 60], "children": {
                "Lamp": {"advInventoryItemVisual": {}, "SpriteRenderer": {"Sprite": "art/ui/Hud#HintLamp"}}}}}})",
                  "Hud");
        view = Find<advInventoryItemVisual>("Hud/Slot/Lamp");
        // Records what each showing presents, null included, so the size of the list is the number
        // of showings and its entries can be compared with PanelVisualItem.
        advInventoryItemAddPanel::OnShown.Add(Callback<Ref<advInventoryItemAddPanel>, Ref<SceneObject>>(
            [this](Ref<advInventoryItemAddPanel>, Ref<SceneObject> copy) { shown.push_back(copy); }));
    }

    /// The shipped panel, showing the lamp.
    Ref<advInventoryItemAddPanel> ShowPanel() {
        // Show answers false when the scene still has to load, and the item then appears some
        // frames later. These are EXPECT checks because the ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_FALSE(advInventoryItemAddPanel::Show("InvInfo", view)) << "the panel has to be loaded first";
        EXPECT_TRUE(StepUntil([] { return bool(advInventoryItemAddPanel::GetClass()); }, 3));
        return advInventoryItemAddPanel::GetClass();
    }

    // Counts the children of the panel's item place, which shows whether an old copy was left
    // beside a new one.
    static size_t Copies() { return Find("InvInfo/Card/Place")->ChildCount(); }

    Ref<advInventoryItemVisual> view;
    std::vector<Ref<SceneObject>> shown;
};

TEST_F(advInventoryItemAddPanelTest, TheAddPanelShowsAnItemStandsAndFliesItToTheStrip) {
    const Ref<advInventoryItemAddPanel> panel = ShowPanel();
    // Stops here if nothing was shown, since shown[0] is read below.
    ASSERT_EQ(shown.size(), 1U);
    const Ref<SceneObject> copy = panel->PanelVisualItem;
    ASSERT_TRUE(copy);
    EXPECT_EQ(shown[0], copy);
    EXPECT_EQ(copy->Parent(), Find("InvInfo/Card/Place"));
    EXPECT_EQ(copy->Layer(), Find("InvInfo/Card/Place")->Layer());
    EXPECT_TRUE(copy->GetComponent<advInventoryItemVisual>());

    Calls stood;
    panel->Stand(1, stood.Counter());
    // The two steps bracket the one second of the stand: nothing at 0.9, done by 1.1.
    StepSeconds(0.9);
    EXPECT_EQ(stood.count, 0);
    StepSeconds(0.2);
    EXPECT_EQ(stood.count, 1);

    Calls landed;
    panel->ShowItemMoveFromPanel(landed.Counter());
    // The copy has changed parent by the time the call returns, so its parent now is the effect
    // that carries it. The Ref is kept to follow the effect after the copy has left it.
    const Ref<SceneObject> effect = copy->Parent();
    ASSERT_TRUE(effect->GetComponent<vxEffect>()) << "the copy rides in the flight's effect";
    EXPECT_EQ(effect->Parent(), Find("Hud/Slot")) << "the effect flies to the view's place in the strip";
    ASSERT_TRUE(StepUntil([&] { return landed.count > 0; }, 2));
    // The effect is a child of the slot, so a local position near zero means that it has arrived
    // at the slot itself.
    EXPECT_LT(glm::length(effect->LocalPosition()), 0.01f);
    EXPECT_EQ(copy->Parent(), Find("InvInfo/Card/Place")) << "the copy is back in its place";
    // Runs well past the landing to show that the completion is not called a second time.
    StepSeconds(2);
    EXPECT_EQ(landed.count, 1);

    int closed = 0;
    advInventoryItemAddPanel::OnClose.Add(Callback<>([&closed] { ++closed; }));
    panel->Close();
    // OnClose fires inside the call, while the scene takes some frames more to unload, hence the
    // wait below.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("InvInfo"); }, 2));
    EXPECT_FALSE(effect) << "a leftover effect goes with the panel";
    EXPECT_FALSE(advInventoryItemAddPanel::GetClass());
}

TEST_F(advInventoryItemAddPanelTest, AShowOnALivePanelReplacesTheCopyAtOnce) {
    const Ref<advInventoryItemAddPanel> panel = ShowPanel();
    const Ref<SceneObject> first = panel->PanelVisualItem;
    // True means that a live panel took the item at once, in contrast to the false of the first
    // showing.
    EXPECT_TRUE(advInventoryItemAddPanel::Show("InvInfo", view));
    EXPECT_EQ(shown.size(), 2U) << "shown before the call returns";
    // The first copy is looked at after a frame has passed. A Ref to a destroyed object tests
    // false, and one child left means that the copies did not pile up.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Copies(), 1U);
}

TEST_F(advInventoryItemAddPanelTest, EachCompletionRunsOnceWhenThePanelGoesFirst) {
    const Ref<advInventoryItemAddPanel> panel = ShowPanel();
    Calls stood;
    Calls landed;
    // Both are started together so that both completions are pending when the scene is unloaded
    // 0.2 seconds later.
    panel->Stand(1, stood.Counter());
    panel->ShowItemMoveFromPanel(landed.Counter());
    const Ref<SceneObject> effect = panel->PanelVisualItem->Parent();
    StepSeconds(0.2);
    GameScenesManager::Instance()->UnloadByName("InvInfo", /*force=*/true);
    EXPECT_EQ(stood.count, 1) << "the stand ends at once when the panel goes";
    EXPECT_EQ(landed.count, 1) << "so does the flight";
    // The stand would have ended at one second, so two more seconds take the test past the moment
    // when a leftover timer would fire.
    StepSeconds(2);
    EXPECT_EQ(stood.count, 1) << "and not again when its wait ends";
    EXPECT_EQ(landed.count, 1);
    EXPECT_FALSE(effect);
}

TEST_F(advInventoryItemAddPanelTest, AFlightThatCannotStartCompletesAtOnce) {
    // This panel has an item place but no effect to carry the copy, so neither direction can fly.
    // The caller still has to be told, or whatever waits for the arrival would wait forever.
    WriteScene("InvInfo_Bare", R"({"RootObject": {"sceneType": "Interface"}, "layer": "Panel", "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 32, "CullingMask": "Panel"}},
        "Panel": {"advInventoryItemAddPanel": {"ItemPlace": "../Place"}}, "Place": {}}})");
    advInventoryItemAddPanel::Show("InvInfo_Bare", view);
    ASSERT_TRUE(StepUntil([] { return bool(advInventoryItemAddPanel::GetClass()); }, 3));
    const Ref<advInventoryItemAddPanel> panel = advInventoryItemAddPanel::GetClass();
    Calls arrivals;
    panel->ShowItemMoveFromPanel(arrivals.Counter());
    EXPECT_EQ(arrivals.count, 1) << "no effect template";
    panel->ShowItemMoveToPanel(arrivals.Counter());
    EXPECT_EQ(arrivals.count, 2);
    // With no completion, the panel's own event stands in.
    int fallback = 0;
    panel->OnMoveFromComplete.Add(Callback<>([&fallback] { ++fallback; }));
    panel->ShowItemMoveFromPanel(nullptr);
    EXPECT_EQ(fallback, 1);
    // Destroys the view itself, after which the flight has no target. The frame lets the
    // destruction take effect before the panel is asked again.
    Destroy(&view->Owner());
    Step();
    panel->ShowItemMoveFromPanel(arrivals.Counter());
    EXPECT_EQ(arrivals.count, 3) << "no view";
}

TEST_F(advInventoryItemAddPanelTest, AStandWithNothingShownStillEnds) {
    // A null item still loads the panel and raises OnShown, with a null copy.
    advInventoryItemAddPanel::Show("InvInfo", nullptr);
    ASSERT_TRUE(StepUntil([] { return bool(advInventoryItemAddPanel::GetClass()); }, 3));
    EXPECT_EQ(shown, (std::vector<Ref<SceneObject>>{nullptr}));
    Calls stood;
    advInventoryItemAddPanel::GetClass()->Stand(0.5f, stood.Counter());
    StepSeconds(0.6);
    EXPECT_EQ(stood.count, 1);
    // The stand reports the empty panel once and still keeps its time, so the completion comes as
    // usual.
    EXPECT_EQ(CountLogged("advInventoryItemAddPanel::Stand: PanelVisualItem == null"), 1);
}

} // namespace
