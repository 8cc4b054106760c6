#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "Engine/UI/WorldText.h"
#include "_AddressableAssets/Part3/Mothers/Rail.h"
#include "_AddressableAssets/Part3/Mothers/RailGroup.h"

using namespace Engine;
using Minigames::GridItem;
using QV1::Rail;
using QV1::RailGroup;

namespace {

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Lift", "_name": "Lift", "_sceneName": "Table", "_bOnce": false})";

/// A rail block of one cell on the board, on its cell (0, 0) or not.
std::string Block(std::string_view name, int x, bool onBoard, std::string_view more = "") {
    return fmt::format(
        R"("{0}": {{"position": [{1}, 50], "BoxCollider2D": {{"Size": [90, 90]}}, "DragableObject": {{}},
                   "GridItem": {{"controller": "..", "Anchor": "Center", "MoveInGrid": false,
                                 "AutoPlaceToGrid": {2}}},
                   "Rail": {{"group": "../../Pile", "gridItem": ".:GridItem"{3}}}}},)",
        name, 50 + 100 * x, onBoard, more);
}

/// A board of three cells of 100 from (340, 310), a drop zone well round it, and a pile at (900, 560). "Laid" stands
/// on the first cell; "Loose" is off the board; the zone "Lift" sends "Laid" back to the pile.
std::string Railroad() {
    return fmt::format(R"(
    "Lift": {{"advActionMB": {{"Action": "Actions#Lift", "ManualExecute": true}}}},
    "Pile": {{"position": [900, 560], "RailGroup": {{"Label": "Count:WorldText"}},
              "children": {{"Count": {{"WorldText": {{}}}}}}}},
    "Board": {{"position": [340, 310],
              "GridController": {{"CellCountX": 3, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                 "TweakingTime": 0, "Items": ["Laid", "Loose"]}},
              "children": {{{} {}
      "Zone": {{"position": [150, 50], "BoxCollider2D": {{"Size": [600, 400]}}, "DropZone": {{}}}}}}}})",
                       Block("Laid", 0, true, R"(, "StateAction": "../../Lift")"), Block("Loose", 1, false));
}

class RailTest : public PiecesFixture {
protected:
    void Open() { PiecesFixture::Open(Railroad(), kActions); }

    static Ref<Rail> Block(std::string_view name) { return Find<Rail>(Path("Board/" + std::string(name))); }
    static Ref<GridItem> Item(std::string_view name) { return Find<GridItem>(Path("Board/" + std::string(name))); }
    static Ref<RailGroup> Pile() { return Find<RailGroup>(Path("Pile")); }
    static std::string Label() { return Find<UI::WorldText>(Path("Pile/Count"))->GetText(); }
    static Vec2 PileAt() { return Find(Path("Pile"))->Position2D(); }
    static Vec2 At(std::string_view name) { return Find(Path("Board/" + std::string(name)))->Position2D(); }
    static Callback<Ref<Adv::advAction>> ActionHandler(Ref<Rail> rail) { return {rail, &Rail::OnActionExecute}; }

    /// Lays the block at `to` and lets its slide end.
    void Drop(std::string_view name, Vec2 to) {
        LayAt(At(name), to);
        StepSeconds(0.4);
    }
};

TEST_F(RailTest, ABlockOffTheBoardLiesOnItsPileAndComesBackThereWhenNotLaidOnACell) {
    Open();
    EXPECT_EQ(At("Laid"), Vec2(390, 360)) << "a block on the board stays on its cell";
    EXPECT_EQ(At("Loose"), PileAt());
    EXPECT_EQ(Label(), "1");

    // Taken up, the pile counts it gone at once; dropped on the zone but off the cells, it slides back.
    const Vec2 from = At("Loose");
    const Vec2 to{700, 460};
    InputInjection::MouseButton(from, 0, true);
    Step();
    for (int i = 1; i <= 6; ++i) {
        InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
        Step();
    }
    EXPECT_EQ(Label(), "") << "an empty pile shows no number";
    InputInjection::MouseButton(to, 0, false);
    StepSeconds(0.4);
    EXPECT_EQ(At("Loose"), PileAt());
    EXPECT_EQ(Label(), "1");
    EXPECT_FALSE(Item("Loose")->bInGrid);

    // Laid on the free third cell, it leaves the pile; lifted off the board, the first block joins it.
    Drop("Loose", {590, 360});
    EXPECT_TRUE(Item("Loose")->bInGrid);
    EXPECT_EQ(At("Loose"), Vec2(590, 360));
    EXPECT_EQ(Label(), "");
    Drop("Laid", {400, 200});
    EXPECT_FALSE(Item("Laid")->bInGrid);
    EXPECT_EQ(At("Laid"), PileAt());
    EXPECT_EQ(Label(), "1");
    EXPECT_TRUE(Pile()->IsInGroup(Block("Laid")));
}

// Dropped where no zone is, a block goes back where it was lifted: the pile counts a block from the pile again, and a
// block from the board lies on its cell again, uncounted.
TEST_F(RailTest, ABlockDroppedOffEveryZoneGoesBackWhereItWasLiftedAndThePileCountsWhatLiesOnIt) {
    Open();
    Drop("Loose", {1150, 100});
    EXPECT_EQ(At("Loose"), PileAt());
    EXPECT_EQ(Label(), "1");
    EXPECT_TRUE(Pile()->IsInGroup(Block("Loose")));
    Drop("Laid", {1150, 100});
    EXPECT_EQ(At("Laid"), Vec2(390, 360));
    EXPECT_TRUE(Item("Laid")->bInGrid);
    EXPECT_EQ(Label(), "1");
    EXPECT_FALSE(Pile()->IsInGroup(Block("Laid")));
}

TEST_F(RailTest, ABlockRefusedByATakenCellGoesBackToThePile) {
    Open();
    Drop("Loose", {390, 360});
    EXPECT_FALSE(Item("Loose")->bInGrid);
    EXPECT_EQ(At("Loose"), PileAt());
    EXPECT_EQ(At("Laid"), Vec2(390, 360));
    EXPECT_EQ(Label(), "1");
}

TEST_F(RailTest, ItsActionSendsTheBlockToThePileEvenWhileDisabledAndItListensOnceUntilDestroyed) {
    Open();
    const Ref<Rail> laid = Block("Laid");
    // Switched off and on again twice: still one subscription each.
    for (int i = 0; i < 2; ++i) {
        for (const char* name : {"Laid", "Loose"}) Find(Path("Board/" + std::string(name)))->SetActive(false);
        Step();
        for (const char* name : {"Laid", "Loose"}) Find(Path("Board/" + std::string(name)))->SetActive(true);
        Step();
    }
    laid->SetEnabled(false);
    Find<Adv::advActionMB>(Path("Lift"))->Execute();
    Step();
    EXPECT_EQ(At("Laid"), PileAt()) << "a disabled block still answers its action";
    EXPECT_EQ(Label(), "2");
    EXPECT_TRUE(Pile()->IsInGroup(laid));

    Destroy(&laid->Owner());
    Step();
    EXPECT_FALSE(Adv::advActionsManager::OnActionExecute.Contains(ActionHandler(laid)))
        << "a destroyed block leaves the event";
    EXPECT_TRUE(Adv::advActionsManager::OnActionExecute.Contains(ActionHandler(Block("Loose"))));
    Adv::advActionsManager::OnActionExecute.Remove(ActionHandler(Block("Loose")));
    EXPECT_FALSE(Adv::advActionsManager::OnActionExecute.Contains(ActionHandler(Block("Loose"))))
        << "subscribed only once";
}

} // namespace
