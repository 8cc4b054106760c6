#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "Engine/Graphics/Renderer.h"
#include "_AddressableAssets/Part3/Mothers/Mothers_AHO2_MG.h"
#include "_AddressableAssets/Part3/Mothers/TrunkOneScrew.h"

#include <vector>

using namespace Engine;

namespace {

// Every zone's action is a switch, so that a second run shows as the zone's action no longer executed.
constexpr const char* kActions = R"(
  {"$type": "Adv.advAction", "$name": "Zoom", "_name": "Zoom", "_sceneName": "Table", "_bOnce": false, "_bSwitch": true},
  {"$type": "Adv.advAction", "$name": "ZoomCoffer", "_name": "ZoomCoffer", "_sceneName": "Table", "_bOnce": false, "_bSwitch": true},
  {"$type": "Adv.advAction", "$name": "Close_Zoom", "_name": "Close_Zoom", "_sceneName": "Table", "_bOnce": false, "_bSwitch": true},
  {"$type": "Adv.advAction", "$name": "BoxOpen", "_name": "BoxOpen", "_sceneName": "Table", "_bOnce": false},
  {"$type": "Adv.advAction", "$name": "ScrewA", "_name": "ScrewA", "_sceneName": "Table", "_bOnce": false, "_useItem": "InventoryItems/Inventory#drag_MTR_screwdriver"},
  {"$type": "Adv.advAction", "$name": "ScrewB", "_name": "ScrewB", "_sceneName": "Table", "_bOnce": false, "_useItem": "InventoryItems/Inventory#drag_MTR_screwdriver"},
  {"$type": "Adv.advAction", "$name": "Finish", "_name": "Finish", "_sceneName": "Table"})";

/// A thing on the table that the hand can take up, with a child picture, so that its layer is seen through.
std::string Dragable(std::string_view name, Vec2 at, std::string_view extra = "") {
    return fmt::format(R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [60, 60]}}, "DragableObject": {{}},
                         "SpriteRenderer": {{}}, "children": {{"Picture": {{"SpriteRenderer": {{}}}}}}{}}})",
                       name, at.x, at.y, extra);
}

/// A zone whose action is named like its object; one whose action takes an item is a drop zone too.
std::string Zone(std::string_view name, Vec2 at, bool active = true, bool takesItem = false) {
    return fmt::format(R"("{0}": {{"active": {3}, "position": [{1}, {2}], "advActionMB": {{"Action": "Actions#{0}"}},
                         "ClickableObject": {{"Priority": -5}}, "BoxCollider2D": {{"Size": [200, 200]}}{4}}})",
                       name, at.x, at.y, active ? "true" : "false", takesItem ? R"(, "DropZone": {})" : "");
}

constexpr Vec2 kZoom{900, 500};
constexpr Vec2 kCoffer{900, 200};
constexpr Vec2 kAway{300, 550};
constexpr Vec2 kElsewhere{600, 150};

class DragZoomTest : public PiecesFixture {
protected:
    DragZoomTest() {
        WriteResource("SortingLayers.json", R"(["Default", "DragItemLayer"])");
        WriteResource("InventoryItems/Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "drag_MTR_screwdriver", "Name": "drag_MTR_screwdriver",
             "ItemPrefab": "@Adventure/Item"}]})");
    }

    /// A stage with its script's fields and the things on the table beside it.
    void OpenStage(std::string_view script, std::string_view fields, const std::vector<std::string>& things) {
        std::string children;
        for (const std::string& thing : things) children += (children.empty() ? "" : ", ") + thing;
        Open(fmt::format(R"("Stage": {{"{}": {{"FinishAction": "Finish"{}}}, "children": {{{}}}}})", script,
                         fields.empty() ? "" : ", " + std::string(fields), children),
             kActions);
    }

    /// Takes up the thing at `path` and carries it through the points, a few frames between each, then lets go.
    void Carry(std::string_view path, const std::vector<Vec2>& points) {
        Vec2 at = TakeUp(path);
        for (const Vec2& to : points) {
            constexpr int kFrames = 5;
            const Vec2 from = at;
            for (int i = 1; i <= kFrames; ++i) {
                InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / kFrames));
                Step();
            }
            at = to;
        }
        InputInjection::MouseButton(at, 0, false);
        Step(3);
    }

    /// Presses on the thing and starts its drag with a short step, which it then keeps behind the pointer, as
    /// under a real hand; answers where the pointer is.
    Vec2 TakeUp(std::string_view path) {
        const Vec2 at = Find(Path(path))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseMove(at + Vec2(0, 16));
        Step();
        return at + Vec2(0, 16);
    }

    static bool Ran(std::string_view action) {
        return Adv::advActionsManager::GetInstance()->GetAction("Table", std::string(action))->IsExecuted();
    }

    /// On the drag layer, children and renderers included, or wholly back on the room's.
    static bool Lifted(std::string_view path) {
        const Ref<SceneObject> object = Find(Path(path));
        const Ref<SceneObject> picture = Find(Path(std::string(path) + "/Picture"));
        const bool lifted = object->Layer() == 17 && picture->Layer() == 17 &&
                            object->GetComponent<Renderer>()->SortingLayerName() == "DragItemLayer" &&
                            picture->GetComponent<Renderer>()->SortingLayerName() == "DragItemLayer";
        const bool down = object->Layer() == 0 && picture->Layer() == 0 &&
                          object->GetComponent<Renderer>()->SortingLayerName() == "Default" &&
                          picture->GetComponent<Renderer>()->SortingLayerName() == "Default";
        EXPECT_TRUE(lifted || down) << path << " is half lifted";
        return lifted;
    }
};

// The scissors carried over the secretaire open its close-up once, however often they leave and come back in that
// drag; they ride on the drag layer while over it and come down when let go, even outside the zone. The next drag
// may open it again. Anything else carried over the zone opens nothing.
TEST_F(DragZoomTest, TheOpenerOpensTheCloseUpOnceADragAndComesDownWhenLetGo) {
    OpenStage("SecretarieAHO", R"("Zoom": "Zoom:advActionMB")",
              {Zone("Zoom", kZoom), Dragable("drag_SS_scissors", kAway), Dragable("drag_SS_jingle", kElsewhere)});

    Carry("Stage/drag_SS_jingle", {kZoom, kAway});
    EXPECT_FALSE(Ran("Zoom")) << "only the scissors open it";

    TakeUp("Stage/drag_SS_scissors");
    for (const Vec2& to : {kZoom, kElsewhere, kZoom}) {
        for (int i = 0; i < 4; ++i) {
            InputInjection::MouseMove(to + Vec2(i, 0));
            Step();
        }
        EXPECT_TRUE(Ran("Zoom")) << "opened once, not again on coming back";
        EXPECT_TRUE(Lifted("Stage/drag_SS_scissors"));
    }
    InputInjection::MouseMove(kElsewhere);
    Step();
    InputInjection::MouseButton(kElsewhere, 0, false);
    Step(3);
    EXPECT_FALSE(Lifted("Stage/drag_SS_scissors")) << "let go outside the zone, they come down";

    Carry("Stage/drag_SS_scissors", {kZoom});
    EXPECT_FALSE(Ran("Zoom")) << "a new drag runs the zone again";
}

// Taking up the closer shuts the open close-up through its "Close_Zoom" zone, before anything else; with no live
// "Close_Zoom" zone it does nothing.
TEST_F(DragZoomTest, TheCloserShutsTheOpenCloseUpFirst) {
    OpenStage("GirlsAHO", R"("Zoom": "Zoom:advActionMB")",
              {Zone("Zoom", kZoom), Zone("Close_Zoom", {100, 100}, /*active=*/false),
               Dragable("drag_MG_chalk_1", kAway), Dragable("drag_MG_fiddle", kElsewhere)});
    Carry("Stage/drag_MG_chalk_1", {kElsewhere});
    EXPECT_FALSE(Ran("Close_Zoom")) << "no close-up is open";

    Find(Path("Stage/Close_Zoom"))->SetActive(true);
    Step();
    Carry("Stage/drag_MG_fiddle", {kAway});
    EXPECT_FALSE(Ran("Close_Zoom")) << "the opener is no closer";
    Carry("Stage/drag_MG_chalk_1", {kZoom});
    EXPECT_TRUE(Ran("Close_Zoom"));
    EXPECT_FALSE(Ran("Zoom")) << "the chalk opens nothing";
}

// Every one-zone scene answers to its own names, and the reception's shaver is put away once the box is open.
TEST_F(DragZoomTest, EachSceneAnswersToItsOwnThings) {
    struct Scene {
        const char* script;
        const char* field;
        const char* opener;
        const char* closer;
    };
    for (const Scene& scene : {Scene{"SecretarieAHO", "Zoom", "drag_SS_scissors", "drag_SS_jingle"},
                               Scene{"BathroommAHO", "zoom_pipes", "drag_SB_candle", "drag_SB_kran"},
                               Scene{"GirlsAHO", "Zoom", "drag_MG_fiddle", "drag_MG_chalk_1"},
                               Scene{"TrunkTwoAHO", "Move_MedBoxZoom", "drag_MTR_wipe_wet", "drag_MTR_ruchka"},
                               Scene{"ReseptionAHO", "Move_Box", "drag_AR_shaver", ""}}) {
        SCOPED_TRACE(scene.script);
        std::vector<std::string> things{Zone("Zoom", kZoom), Zone("Close_Zoom", {100, 100}),
                                        Dragable(scene.opener, kAway)};
        if (*scene.closer) things.push_back(Dragable(scene.closer, kElsewhere));
        OpenStage(scene.script, fmt::format(R"("{}": "Zoom:advActionMB")", scene.field), things);
        const bool opened = Ran("Zoom");
        const bool closed = Ran("Close_Zoom");
        Carry(std::string("Stage/") + scene.opener, {kZoom});
        EXPECT_NE(Ran("Zoom"), opened);
        EXPECT_FALSE(Lifted(std::string("Stage/") + scene.opener));
        if (*scene.closer) {
            Carry(std::string("Stage/") + scene.closer, {kAway});
            EXPECT_NE(Ran("Close_Zoom"), closed);
        }
        Quit();
    }

    OpenStage("ReseptionAHO", R"("Move_Box": "Zoom:advActionMB", "drag_AR_shaver": "drag_AR_shaver")",
              {Zone("Zoom", kZoom), Zone("BoxOpen", kCoffer), Dragable("drag_AR_shaver", kAway)});
    Find<Adv::advActionMB>(Path("Stage/Zoom"))->Execute();
    Step(2);
    EXPECT_TRUE(Find(Path("Stage/drag_AR_shaver"))->IsActiveSelf()) << "another action leaves the shaver";
    Find<Adv::advActionMB>(Path("Stage/BoxOpen"))->Execute();
    Step(2);
    EXPECT_FALSE(Find(Path("Stage/drag_AR_shaver"))->IsActiveSelf());
}

// In the tree house the pieces open the game's close-up and the scoop the coffer's; the two loose pieces shut an
// open close-up when taken up and stay on the drag layer when let go, the others come down.
TEST_F(DragZoomTest, TheTreeHouseOpensTwoCloseUps) {
    OpenStage("TreeHouseAHO", R"("ZoomMG": "Zoom:advActionMB", "ZoomCoffer": "ZoomCoffer:advActionMB")",
              {Zone("Zoom", kZoom), Zone("ZoomCoffer", kCoffer), Zone("Close_Zoom", {100, 100}),
               Dragable("drag_MTH_scoop", kAway), Dragable("drag_MTH_piece", {450, 550}),
               Dragable("drag_MTH_Piece_1", kElsewhere)});

    Carry("Stage/drag_MTH_scoop", {kZoom, kCoffer});
    EXPECT_FALSE(Ran("Zoom")) << "the scoop opens only the coffer";
    EXPECT_TRUE(Ran("ZoomCoffer"));
    EXPECT_FALSE(Lifted("Stage/drag_MTH_scoop"));

    Carry("Stage/drag_MTH_piece", {kCoffer, kZoom});
    EXPECT_TRUE(Ran("Zoom"));
    EXPECT_TRUE(Ran("ZoomCoffer")) << "a piece opens only the game";
    EXPECT_FALSE(Lifted("Stage/drag_MTH_piece"));

    Carry("Stage/drag_MTH_Piece_1", {kZoom});
    EXPECT_TRUE(Ran("Close_Zoom")) << "a loose piece shuts the open close-up";
    EXPECT_FALSE(Ran("Zoom")) << "and opens the game again";
    EXPECT_TRUE(Lifted("Stage/drag_MTH_Piece_1")) << "a loose piece stays on the drag layer";
}

// A scene without its zone says so by name, and its things can still be carried.
TEST_F(DragZoomTest, AnUnsetZoneIsReportedAndNothingOpens) {
    ExpectError("Stage: the close-up zone is not set");
    OpenStage("BathroommAHO", "", {Zone("Zoom", kZoom), Dragable("drag_SB_candle", kAway)});
    Carry("Stage/drag_SB_candle", {kZoom});
    EXPECT_FALSE(Ran("Zoom"));
}

// Each screwdriver copy of the first trunk is used up on its own: hidden, saved under its own name, and on coming
// back only the copies not yet used show. Dragging something else before an action that takes a screwdriver hides
// nothing; the drill shuts an open close-up.
TEST_F(DragZoomTest, EachScrewdriverCopyIsUsedUpOnItsOwn) {
    const auto stage = [] {
        return fmt::format(R"("Trunk": {{"TrunkOneAHO": {{}}, "children": {{{}, {}, {}, {}, {}, {}}}}})",
                           Zone("ScrewA", kZoom, true, /*takesItem=*/true),
                           Zone("ScrewB", kCoffer, true, /*takesItem=*/true), Zone("Close_Zoom", {100, 100}),
                           fmt::format(R"("CopyA": {{"children": {{{}}}}})",
                                       Dragable("drag_MTR_screwdriver", kAway,
                                                R"(, "TrunkOneScrew": {"LocalVarName": "ScrewdriverA"})")),
                           fmt::format(R"("CopyB": {{"children": {{{}}}}})",
                                       Dragable("drag_MTR_screwdriver", kElsewhere,
                                                R"(, "TrunkOneScrew": {"LocalVarName": "ScrewdriverB"})")),
                           Dragable("drag_MTR_sverlo", {450, 550}));
    };
    const auto screw = [](const char* copy) {
        return Find(Path(std::string("Trunk/") + copy + "/drag_MTR_screwdriver"));
    };
    const auto used = [](const char* name) { return VX::Profile::LoadLocalVar<bool>(name, "TrunkAHO"); };
    Open(stage(), kActions);

    Carry("Trunk/drag_MTR_sverlo", {kAway});
    EXPECT_TRUE(Ran("Close_Zoom"));
    Find<Adv::advActionMB>(Path("Trunk/ScrewA"))->Execute();
    Step(2);
    EXPECT_TRUE(screw("CopyA")->IsActiveSelf() && screw("CopyB")->IsActiveSelf()) << "the drill is no screwdriver";

    Carry("Trunk/CopyA/drag_MTR_screwdriver", {kElsewhere});
    Find<Adv::advActionMB>(Path("Trunk/ScrewB"))->Execute();
    Step(2);
    EXPECT_FALSE(screw("CopyA")->IsActiveSelf());
    EXPECT_TRUE(screw("CopyB")->IsActiveSelf());
    EXPECT_TRUE(used("ScrewdriverA"));
    EXPECT_FALSE(used("ScrewdriverB"));

    VX::Profile::Save();
    Reopen(stage());
    EXPECT_FALSE(screw("CopyA")->IsActiveSelf()) << "a used copy stays gone";
    ASSERT_TRUE(screw("CopyB")->IsActiveSelf());
    Carry("Trunk/CopyB/drag_MTR_screwdriver", {kAway});
    Find<Adv::advActionMB>(Path("Trunk/ScrewB"))->Execute();
    Step(2);
    EXPECT_FALSE(screw("CopyB")->IsActiveSelf());
    EXPECT_TRUE(used("ScrewdriverB"));
}

// The slider stage with no slider is never judged; it reports nothing and is not won.
TEST_F(DragZoomTest, ASliderStageWithoutSlidersReportsNothing) {
    Open(R"("Stage": {"Mothers_AHO2_MG": {}})", kActions);
    const Ref<QV1::Mothers_AHO2_MG> stage = Find<QV1::Mothers_AHO2_MG>(Path("Stage"));
    stage->CheckWinState();
    Step(3);
    EXPECT_FALSE(stage->IsInWinState());
}

} // namespace
