// Agathe's secretaire in the sisters' common room, a drag-to-use scene whose pigeonholes open under what is carried.

#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Input/InputInjection.h"

using namespace Engine;

namespace {

constexpr const char* kStage = "Sisters_Secretaire_AHO/Secretaire/";
constexpr const char* kCloseUp = "Sisters_Secretaire_Zoom";

/// The item's view in the strip.
Ref<SceneObject> StripView(std::string_view item) {
    const Ref<Adv::advInventoryItem> found =
        Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true);
    const Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    const Ref<Adv::advInventoryItemVisual> view = found && strip ? strip->GetVisualItem(found) : nullptr;
    return view ? &view->Owner() : nullptr;
}

} // namespace

void ShippedGame::OpenTheSecretaire() {
    TapAt("Sisters_Secretaire_AHO", "Secretaire/Scissors");
    ASSERT_TRUE(Holds("drag_SS_scissors"));
    UseAt(kCloseUp, "drag_SS_scissors", "Window/Ribbon");
    ASSERT_TRUE(Executed(kCloseUp, "Ribbon")) << "the bundle's ribbon was not cut";
    TapAt(kCloseUp, "Window/Keys");
    ASSERT_TRUE(Holds("drag_SS_jingle"));
    UseAt("Sisters_Secretaire_AHO", "drag_SS_jingle", "Secretaire/Drawer");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20)) << "the secretaire was not left";
    Settle();
}

namespace {

class SistersSecretaire : public ShippedGame {
protected:
    static bool CloseUpOpen() {
        const Ref<SceneObject> window = Find(std::string(kCloseUp) + "/Window");
        return window && window->IsActiveInHierarchy();
    }

    /// In the common room with the cord cut, which frees the secretaire's flap.
    /// The cord cut, and the aquarium and the clock, which the corridor door also waits for, done by their own tests.
    void EnterWithTheCordCut() {
        Enter("Sisters_Livingroom");
        for (const auto& [scene, action] : {std::pair{"Sisters_Livingroom", "Cord"},
                                            {"Sisters_AquariumHO", "Done"},
                                            {"Sisters_ClockTopZoom", "Glass"},
                                            {"Sisters_ClockTopZoom", "Strike"}}) {
            Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
        }
        StartRoom("Sisters_Livingroom");
    }

    /// Presses on `from`, glides the pointer to `to` and holds it there, pressed.
    void PressAndGlide(Vec2 from, Vec2 to) {
        InputInjection::MouseButton(from, 0, true);
        Step();
        constexpr int kFrames = 10;
        for (int i = 1; i <= kFrames; ++i) {
            InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / kFrames));
            Step();
        }
    }

    void GlideAndLetGo(Vec2 from, Vec2 to) {
        constexpr int kFrames = 10;
        for (int i = 1; i <= kFrames; ++i) {
            InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / kFrames));
            Step();
        }
        InputInjection::MouseButton(to, 0, false);
        Step(2);
    }
};

// The scissors carried from the strip over the pigeonholes open their close-up under the hand. They stay in hand, on
// the drag layer above the close-up, and cut the ribbon inside when let go on it. Taking up the keys from the bundle
// shuts the close-up first, so that the drawer below it can be reached; the drawer open, the secretaire is won and the
// corridor door opens.
TEST_F(SistersSecretaire, ThePigeonholesOpenUnderTheCarriedScissors) {
    EnterWithTheCordCut();
    At("Sisters_Secretaire_AHO");
    EXPECT_FALSE(Executed("Sisters_Secretaire_AHO", "Win"));
    Tap(std::string(kStage) + "Scissors");
    Settle();
    const Ref<SceneObject> scissors = StripView("drag_SS_scissors");
    ASSERT_TRUE(scissors);

    const Vec2 pigeonholes = ScreenOf(Find(std::string(kStage) + "Zoom"));
    PressAndGlide(ScreenOf(scissors), pigeonholes);
    ASSERT_TRUE(StepUntil(CloseUpOpen, 5)) << "the pigeonholes did not open under the scissors";
    StepSeconds(1);
    const Ref<VX::DragableObject> carried = scissors->GetComponent<VX::DragableObject>();
    EXPECT_TRUE(carried->DragStarted) << "the scissors are still in hand";
    EXPECT_EQ(scissors->Layer(), 17) << "and drawn above the close-up";
    GlideAndLetGo(pigeonholes, ScreenOf(Find(std::string(kCloseUp) + "/Window/Ribbon")));
    Settle();
    EXPECT_TRUE(Executed(kCloseUp, "Ribbon"));
    EXPECT_TRUE(CloseUpOpen());

    Tap(std::string(kCloseUp) + "/Window/Keys");
    Settle();
    const Ref<SceneObject> keys = StripView("drag_SS_jingle");
    ASSERT_TRUE(keys);
    const Vec2 lifted = ScreenOf(keys) + Vec2(0, 40);
    PressAndGlide(ScreenOf(keys), lifted);
    EXPECT_TRUE(StepUntil([] { return !CloseUpOpen(); }, 3)) << "taking up the keys shuts the close-up";
    // Shutting a close-up lets go of every touch, so the keys go back to the strip and are carried again.
    GlideAndLetGo(lifted, lifted);
    DragItemTo("drag_SS_jingle", Find(std::string(kStage) + "Drawer"));
    EXPECT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20)) << "the drawer did not open";
    Settle();
    EXPECT_TRUE(Executed("Sisters_Secretaire_AHO", "Win"));
    Tap("Sisters_Livingroom/Door");
    EXPECT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20)) << "the corridor door opens";
}

// Until the cord is cut the hint leaves the secretaire alone; once it is, the hint points at the secretaire, and in
// it at the scissors, then at the pigeonholes with the scissors in hand.
TEST_F(SistersSecretaire, TheHintLeadsToTheSecretaireOnceTheCordIsCut) {
    EnterWithTheCordCut();
    for (const auto& [scene, action] :
         {std::pair{"Sisters_NightBook", "Win"}, {"Sisters_Livingroom", "NightBook"}, {"Sisters_MarbleBox", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Adv::advMap::Instance()->UpdateLocations();
    EXPECT_EQ(Hinted(), "Secretaire");
    StepSeconds(3);
    At("Sisters_Secretaire_AHO");
    EXPECT_EQ(Hinted(), "Scissors");
    StepSeconds(3);
    Tap(std::string(kStage) + "Scissors");
    Settle();
    EXPECT_EQ(Hinted(), "Zoom");
}

// The whole secretaire by the walk's hand, and a relaunch after every step finds it as it was left.
TEST_F(SistersSecretaire, IsOpenedStepByStepAcrossRelaunches) {
    EnterWithTheCordCut();
    relaunchAfterEachAction = true;
    OpenTheSecretaire();
    EXPECT_TRUE(Executed("Sisters_Secretaire_AHO", "Win"));
    EXPECT_FALSE(Holds("drag_SS_jingle")) << "the keys stay in the drawer's lock";
}

} // namespace
