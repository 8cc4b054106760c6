#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsController.h"
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsPart.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairsController.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationController.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/Camera.h"
#include "_AddressableAssets/Part3/Mothers/HallChime.h"
#include "_AddressableAssets/Part3/Mothers/mgAttomicMemmoryController.h"
#include "_AddressableAssets/Part3/Mothers/mgCrossMinigameController.h"
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxMinigameController.h"

#include <algorithm>
#include <map>

using namespace Engine;

namespace {

Ref<Minigames::mgRotationItem> NextAskewPane() {
    for (const Ref<Minigames::mgRotationItem>& pane : FindComponents<Minigames::mgRotationItem>()) {
        if (pane->Owner().IsActiveInHierarchy() && !pane->IsCompleted()) return pane;
    }
    return nullptr;
}

/// A bolt of the casket's plate, slid to the centre of the cells it should stand on.
struct Slide {
    const char* bolt;
    Vec2 to;
};

/// The slides that free the hasp, for the plate of each difficulty.
const std::map<std::string, std::vector<Slide>> kPlates{
    {"Casual", {{"CasualBolt1", {604, 288}}, {"CasualBolt2", {748, 288}}, {"CasualHasp", {784, 396}}}},
    {"Bolts",
     {{"Bolt5", {604, 504}},
      {"Hasp", {712, 396}},
      {"Bolt1", {604, 360}},
      {"Bolt2", {676, 252}},
      {"Bolt3", {820, 288}},
      {"Hasp", {784, 396}}}},
    {"Expert",
     {{"ExpertBolt1", {820, 288}},
      {"ExpertBolt3", {748, 288}},
      {"ExpertBolt7", {820, 432}},
      {"ExpertBolt2", {748, 540}},
      {"ExpertBolt5", {604, 504}},
      {"ExpertHasp", {712, 396}},
      {"ExpertBolt5", {604, 432}},
      {"ExpertBolt2", {676, 540}},
      {"ExpertBolt7", {820, 504}},
      {"ExpertHasp", {784, 396}}}}};

/// The plate that plays, by the minigame's difficulty.
std::string PlateInPlay() {
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    if (observers.empty() || observers.front()->GamesList().empty()) return {};
    return observers.front()->GamesList().front()->Owner().Name();
}

/// Two cards of the card box in play that are not yet turned and belong together; none when every pair is turned.
std::pair<Ref<Minigames::mgMatchingPairItem>, Ref<Minigames::mgMatchingPairItem>> NextPairOfCards() {
    for (const Ref<Minigames::mgMatchingPairsController>& box :
         FindComponents<Minigames::mgMatchingPairsController>()) {
        if (!box->IsActive()) continue;
        for (const Ref<Minigames::mgMatchingPairItem>& card : box->game_items) {
            if (!card || !card->Owner().IsActiveSelf()) continue;
            for (const Ref<Minigames::mgMatchingPairItem>& other : box->game_items) {
                if (other && other != card && other->Owner().IsActiveSelf() && other->logic_type == card->logic_type) {
                    return {card, other};
                }
            }
        }
    }
    return {};
}

/// Two boxes of the drawer of simples in play, of one herb, not yet paired and taking taps; none when every box is
/// paired or the linen is still on them.
std::pair<Ref<Minigames::mgPair>, Ref<Minigames::mgPair>> NextPairOfBoxes() {
    const auto ready = [](const Ref<Minigames::mgPair>& box) {
        if (!box || !box->Owner().IsActiveSelf() || box->IsCompleted()) return false;
        const Ref<VX::ClickableObject> clickable = box->Owner().GetComponent<VX::ClickableObject>();
        return clickable && clickable->IsEnabled() && !box->locked_object->IsActiveSelf();
    };
    for (const Ref<QV1::mgAttomicMemmoryController>& drawer : FindComponents<QV1::mgAttomicMemmoryController>()) {
        if (!drawer->IsActive()) continue;
        for (const Ref<Minigames::mgPair>& box : drawer->items) {
            if (!ready(box)) continue;
            for (const Ref<Minigames::mgPair>& other : drawer->items) {
                if (other != box && ready(other) && other->type == box->type) return {box, other};
            }
        }
    }
    return {};
}

/// The painting's board in play; none when none plays.
Ref<Kestrune::PaintingMixColorsController> AtelierInPlay() {
    for (const Ref<Kestrune::PaintingMixColorsController>& board :
         FindComponents<Kestrune::PaintingMixColorsController>()) {
        if (board->IsActive()) return board;
    }
    return nullptr;
}

/// The board's pot of the paint; none when no pot holds it.
Ref<Minigames::PaintingJar> PotOf(const Kestrune::PaintingMixColorsController& board, Rgba paint) {
    for (const Ref<Minigames::PaintingJar>& pot : board.Owner().GetComponentsInChildren<Minigames::PaintingJar>()) {
        if (Minigames::ColouringRules::SameColour(pot->MyColor, paint)) return pot;
    }
    return nullptr;
}

} // namespace

void ShippedGame::PairTheSimples() {
    for (int pairs = 0; pairs < 24 && !Executed("Mothers_Simples", "Win"); ++pairs) {
        At("Mothers_Simples");
        // The linen is drawn off the boxes one by one before they take taps, at every start of the drawer.
        std::pair<Ref<Minigames::mgPair>, Ref<Minigames::mgPair>> boxes;
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>((boxes = NextPairOfBoxes()).first); }, 5))
            << "the drawer has no pair of boxes left to open, and is not won";
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Tap(&boxes.first->Owner());
        Settle();
        Tap(&boxes.second->Owner());
        StepSeconds(1.5);
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed("Mothers_Simples", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the drawer was not done";
    Settle();
}

void ShippedGame::PairTheFlacons() {
    for (int pairs = 0; pairs < 12 && !Executed("Mothers_Flacons", "Win"); ++pairs) {
        At("Mothers_Flacons");
        const auto [flacon, twin] = NextPairOfCards();
        ASSERT_TRUE(flacon) << "the shelves have no pair left to put away, and are not won";
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Tap(&flacon->Owner());
        Settle();
        Tap(&twin->Owner());
        StepSeconds(1.5);
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed("Mothers_Flacons", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the shelves were not done";
    Settle();
}

void ShippedGame::PaintTheAtelier() {
    const auto carryTo = [&](const Ref<Kestrune::PaintingMixColorsController>& board, Ref<SceneObject> stop) {
        const Ref<Minigames::PaintingBrush> brush = board->MyBrush;
        ASSERT_TRUE(brush && brush->MyDragable) << "the painting has no brush";
        if (!brush->MyDragable->DragStarted) Tap(&brush->Owner());
        Tap(stop);
        Settle();
    };
    // A field's paints go on in one go, as what of its recipe is laid on is not kept: a relaunch comes between fields.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (int fields = 0; fields < 8 && !Executed("Mothers_Atelier", "Win"); ++fields) {
        At("Mothers_Atelier");
        const Ref<Kestrune::PaintingMixColorsController> board = AtelierInPlay();
        ASSERT_TRUE(board) << "the painting does not play";
        const auto unpainted = std::ranges::find_if(
            board->MyParts, [](const Ref<Minigames::PaintingPart>& part) { return part && !part->IsColorCorrect(); });
        if (unpainted == board->MyParts.end()) break;
        const Ref<Kestrune::PaintingMixColorsPart> field =
            (*unpainted)->Owner().GetComponent<Kestrune::PaintingMixColorsPart>();
        ASSERT_TRUE(field) << (*unpainted)->Owner().Name() << " mixes nothing";
        for (const Rgba& paint : std::vector(field->CorrectColors)) {
            const Ref<Minigames::PaintingJar> pot = PotOf(*board, paint);
            ASSERT_TRUE(pot) << "no pot holds a paint of " << field->Owner().Name();
            carryTo(board, &pot->Owner());
            carryTo(board, &field->Owner());
            StepSeconds(1);
        }
        if (relaunching && !Executed("Mothers_Atelier", "Win")) RelaunchAndContinue();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(Executed("Mothers_Atelier", "Win")) << "the last Mother's painting is not finished";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20));
    Settle();
}

void ShippedGame::PairTheHolyCards() {
    for (int pairs = 0; pairs < 20 && !Executed("Mothers_CardBox", "Win"); ++pairs) {
        At("Mothers_CardBox");
        const auto [card, twin] = NextPairOfCards();
        ASSERT_TRUE(card) << "the card box has no pair left to turn, and is not won";
        // A pair is compared a moment after its second card opens: relaunch once it has turned, not between the two.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Tap(&card->Owner());
        Settle();
        Tap(&twin->Owner());
        StepSeconds(1.5);
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed("Mothers_CardBox", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the card box did not let go";
    Settle();
}

void ShippedGame::RingTheChime() {
    At("Mothers_Chime");
    // Nothing of the chime is kept: a relaunch midway would only start its tune over.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    ASSERT_FALSE(observers.empty() || observers.front()->GamesList().empty());
    const Ref<QV1::HallChime> chime = observers.front()->GamesList().front().As<QV1::HallChime>();
    ASSERT_TRUE(chime) << "no chime plays";
    const std::vector<int32_t> tune = chime->m_notes;
    const std::vector<Ref<Minigames::mgRepeatSequenceItem>> bells = chime->m_items;
    for (size_t pass = 1; pass <= tune.size(); ++pass) {
        for (size_t note = 0; note < pass; ++note) {
            Tap(&bells[tune[note]]->Owner());
            Settle();
        }
        // A moment after the pass, the chime plays the next, and holds the game while it plays.
        StepSeconds(0.6);
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the chime's tune was not rung back";
    Settle();
    EXPECT_FALSE(Find("Mothers_Hall/Crape")->IsActiveInHierarchy()) << "the crape is off the name plates";
}

void ShippedGame::TurnTheCross() {
    At("Mothers_CrossMG");
    // The turns are never kept: a relaunch midway would only begin them anew.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    ASSERT_FALSE(observers.empty() || observers.front()->GamesList().empty());
    const Ref<QV1::mgCrossMinigameController> cross =
        observers.front()->GamesList().front().As<QV1::mgCrossMinigameController>();
    ASSERT_TRUE(cross) << "no cross turns";
    // The cross rises a moment after the crypt is entered, and holds the game while it does.
    ASSERT_TRUE(StepUntil([&] { return cross->CrossUp->IsActiveSelf(); }, 5)) << "the cross did not rise";
    Settle();
    for (const int32_t turn : std::vector<int32_t>(cross->ValidCodeVector)) {
        Tap(turn == 0 ? cross->ArrowCounterClockwise : cross->ArrowClockwise);
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the cross was not turned";
    Settle();
    EXPECT_FALSE(Find("Mothers_Table/Chain")->IsActiveInHierarchy()) << "the chain is off the casket";
}

void ShippedGame::RubThePlate() {
    // Nothing of a rubbing is kept, so it is played through in one go, without a relaunch between strokes.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    At("Mothers_Rubbing");
    for (int row = 0; row < 14 && !Executed("Mothers_Rubbing", "Win"); ++row) {
        // Across the plate's face and back in one stroke, a row lower each time, then again from the top; the pencil
        // goes back to its place after each.
        const float y = 285 + static_cast<float>(row % 11) * 26;
        const Ref<SceneObject> pencil = Find("Mothers_Rubbing/Plate/Pencil");
        if (!pencil) break;
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(pencil);
        ASSERT_TRUE(camera);
        const auto screen = [&](float x) { return Vec2(camera->WorldToScreen(Vec3(x, y, pencil->Position().z))); };
        Drag(ScreenOf(pencil), std::vector<Vec2>{screen(930), screen(490)}, 12);
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the plate was not rubbed clear";
    Settle();
}

void ShippedGame::MeltTheSeals() {
    // Nothing of the seals is kept, so they are melted in one go, without a relaunch between strokes.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    At("Mothers_Seals");
    const std::string board = PlateInPlay();
    ASSERT_FALSE(board.empty()) << "no board of seals plays";
    for (int pass = 0; pass < 4 && !Executed("Mothers_Seals", "Win"); ++pass) {
        // The candle held to each seal in turn and brought round it slowly, its flame over every part of the wax.
        for (const float y : {515.0f, 385.0f, 255.0f}) {
            const Ref<SceneObject> candle = Find("Mothers_Seals/" + board + "/Candle");
            if (!candle || Executed("Mothers_Seals", "Win")) break;
            const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(candle);
            ASSERT_TRUE(camera);
            std::vector<Vec2> way;
            for (const Vec2& offset : {Vec2(0, 0), Vec2(-36, -36), Vec2(36, -36), Vec2(36, 36), Vec2(-36, 36),
                                       Vec2(0, -40), Vec2(40, 0), Vec2(0, 40), Vec2(-40, 0), Vec2(0, 0)}) {
                way.push_back(Vec2(camera->WorldToScreen(Vec3(Vec2(646, y) + offset, candle->Position().z))));
            }
            Drag(ScreenOf(candle), way, 10);
            Settle();
        }
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the seals were not melted";
    Settle();
}

void ShippedGame::SetTheCompass() {
    // Nothing of the rose is kept: a relaunch would only turn it askew anew.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    for (int taps = 0; taps < 80 && !Executed("Mothers_Compass", "Win"); ++taps) {
        At("Mothers_Compass");
        Ref<Minigames::SectionRotationItem> band;
        for (const Ref<Minigames::SectionRotationController>& rose :
             FindComponents<Minigames::SectionRotationController>()) {
            if (!rose->IsActive()) continue;
            for (const Ref<Minigames::SectionRotationItem>& ring : rose->Items) {
                if (ring && !ring->IsCompleted()) {
                    band = ring;
                    break;
                }
            }
        }
        if (!band) break;
        // A part of the band lies outside the bands within, which would take the tap at the middle.
        Tap(&band->Sections.front()->Owner());
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the rose was not set true";
    Settle();
}

void ShippedGame::PlayTheMusicBox() {
    At("Mothers_MusicBox");
    // Nothing of the box is kept: a relaunch midway would only start its first tune over.
    const bool relaunching = std::exchange(relaunchAfterEachAction, false);
    const std::vector<Ref<Minigames::MinigameObserver>>& observers = Minigames::MinigameObserver::GetObserversList();
    ASSERT_FALSE(observers.empty() || observers.front()->GamesList().empty());
    const Ref<QV1::mgMusicBoxMinigameController> box =
        observers.front()->GamesList().front().As<QV1::mgMusicBoxMinigameController>();
    ASSERT_TRUE(box) << "no music box plays";
    const auto won = [] { return Executed("Mothers_MusicBox", "Win"); };
    // Each knight tapped once the box has played its pass and waits, in the order it turned them.
    for (int taps = 0; taps < 100 && !won(); ++taps) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return won() || !box ||
                       (box->m_game_state == Minigames::mgRepeateSequenceState::Repeat &&
                        !VX::GameManager::Instance()->IsGameplayLocked());
            },
            30));
        if (won() || !box) break;
        Tap(&box->m_items.at(box->m_notes.at(box->m_cur_note))->Owner());
        Settle();
    }
    relaunchAfterEachAction = relaunching;
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20))
        << "the box's tunes were not played back";
    Settle();
    EXPECT_TRUE(Find("Mothers_Table/MusicBox/Open")->IsActiveInHierarchy()) << "the box stands open, its drawer out";
}

void ShippedGame::SetTheVault() {
    for (int taps = 0; taps < 40 && !Executed("Mothers_Burial", "Win"); ++taps) {
        At("Mothers_Burial");
        Ref<Minigames::Switch> rosette;
        for (const Ref<Minigames::SwitchController>& wall : FindComponents<Minigames::SwitchController>()) {
            if (!wall->IsActive()) continue;
            const auto wrong =
                std::ranges::find_if(wall->Switches, [](const auto& sw) { return sw && !sw->IsInRightState(); });
            if (wrong != wall->Switches.end()) rosette = *wrong;
        }
        if (!rosette) break;
        Tap(&rosette->Owner());
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the vault was not set right";
    Settle();
}

void ShippedGame::LayTheRailroad() {
    for (int rails = 0; rails < 12 && !Executed("Mothers_Railroad", "Win"); ++rails) {
        At("Mothers_Railroad");
        Ref<Minigames::GridItem> loose;
        for (const Ref<Minigames::GridController>& layout : FindComponents<Minigames::GridController>()) {
            if (!layout->IsActive()) continue;
            for (const Ref<Minigames::GridItem>& rail : layout->Items) {
                if (rail && (rail->X != rail->TargetPositionX || rail->Y != rail->TargetPositionY || !rail->bInGrid)) {
                    loose = rail;
                    break;
                }
            }
        }
        if (!loose) break;
        // The middle of the rail's gap: its cells from the target cell on.
        const Ref<Minigames::GridController> layout = loose->controller;
        const Vec3 cell =
            layout->Owner().Position() +
            Vec3(
                (static_cast<float>(loose->TargetPositionX) + static_cast<float>(loose->SizeX) / 2) * layout->CellSizeX,
                (static_cast<float>(loose->TargetPositionY) + static_cast<float>(loose->SizeY) / 2) * layout->CellSizeY,
                0);
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&loose->Owner());
        ASSERT_TRUE(camera);
        Drag(ScreenOf(&loose->Owner()), Vec2(camera->WorldToScreen(Vec3(Vec2(cell), loose->Owner().Position().z))), 12);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the railway was not laid";
    Settle();
}

void ShippedGame::SetTheRoseWindow() {
    for (int taps = 0; taps < 60 && CurrentRoom() != "Mothers_Hall"; ++taps) {
        At("Mothers_RoseWindow");
        const Ref<Minigames::mgRotationItem> pane = NextAskewPane();
        if (!pane) break;
        Tap(&pane->Owner());
        // The pane's turn holds the game until it is over.
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Hall"; }, 20)) << "the rose window was not set right";
    Settle();
}

// The Mothers' rooms: the chime's tune rung back takes the crape off the portraits' name plates; the rose window set
// right shows the catch of the prie-dieu's drawer; the card box hooked through its knob, its cards paired, lets it go,
// and the drawer holds the casket's key under a loose board, whose brass plate rubbed through paper shows how it
// lifts; the door to their room, its bolt drawn by its panel of dominoes, is still held by the last Mother's seals
// until the candle melts them; the casket on their table holds the register behind a lock plate of sliding bolts, and
// opening it ends the story, once the music box beside it has given up the key of the register's clasp.
void ShippedGame::WalkMothers() {
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    PairTheHolyCards();
    TapAt("Mothers_Drawer", "Window/Drawer");
    RubThePlate();
    TapAt("Mothers_Drawer", "Window/Key");
    ASSERT_TRUE(Holds("Mothers_Key"));
    SetTheDominoes();
    MeltTheSeals();
    // Under the hall, the Mothers' vault holds the bolt of their room's door until every rosette shows its device.
    SetTheVault();
    // The casket's keyhole is shut behind a brass shutter that the rose of the winds in the table works.
    SetTheCompass();
    // The register's clasp is locked too: its key lies in the drawer of the music box beside the casket, which springs
    // out once the box's tunes are played back.
    PlayTheMusicBox();
    TapAt("Mothers_Table", "BoxDrawer");
    // And its chain is held in the crypt below, by the cross in the first Mother's tomb.
    TurnTheCross();
    UseAt("Mothers_Table", "Mothers_Key", "Casket");
    ASSERT_TRUE(Executed("Mothers_Table", "Casket"));
    // The key has turned, but the bolts of the lock plate stand in the hasp's way: each is slid clear, as a hand
    // draws it along its slot, and the hasp last to its staple.
    At("Mothers_CasketBolts");
    const std::string plate = PlateInPlay();
    ASSERT_TRUE(kPlates.contains(plate)) << "no plate plays";
    for (const Slide& slide : kPlates.at(plate)) {
        At("Mothers_CasketBolts");
        const Ref<SceneObject> bolt = Find("Mothers_CasketBolts/" + plate + "/" + slide.bolt);
        ASSERT_TRUE(bolt) << slide.bolt;
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(bolt);
        ASSERT_TRUE(camera);
        Drag(ScreenOf(bolt), Vec2(camera->WorldToScreen(Vec3(slide.to, bolt->Position().z))), 12);
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Mothers_Table"; }, 20)) << "the plate was not opened";
    Settle();
    ASSERT_TRUE(Executed("Mothers_CasketBolts", "Win"));
    // The register is sealed with the last Mother's wax: her tincture is made up from the apothecary cabinet.
    PairTheSimples();
    PairTheFlacons();
    // The register's inner catch is worked from the toy railway's station: its loop laid whole.
    LayTheRailroad();
    // The register is bound with the last Mother's note: her painting first.
    PaintTheAtelier();
    At("Mothers_Table");
    Tap("Mothers_Table/FinishMainGame");
    // A relaunch right after the story's end resumes at the main menu's door, not on the end panel it had opened.
    if (relaunchAfterEachAction) return;
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("GameComplete"); }, 20));
    Settle();
}

TEST_F(ShippedGame, MothersChapterPlaysThrough) {
    Enter("Mothers_Hall");
    WalkMothers();
    EXPECT_TRUE(Executed("Mothers_Table", "FinishMainGame"));
    EXPECT_FALSE(Holds("Mothers_Key"));
}

// A find still announced at the top of the screen when the register is opened gives way to the end panel, whose
// button then plays the credits.
TEST_F(ShippedGame, AFindStillAnnouncedWhenTheStoryEndsGivesWayToTheEndPanel) {
    Enter("Mothers_Hall");
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    PairTheHolyCards();
    TapAt("Mothers_Drawer", "Window/Drawer");
    RubThePlate();
    TapAt("Mothers_Drawer", "Window/Key");
    // The plate's bolts are the walk's to slide; here the register is all that matters.
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_CasketBolts", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Compass", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Simples", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Flacons", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Table", "BoxDrawer")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Burial", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Railroad", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_CrossMG", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Atelier", "Win")->SetExecuted(true);
    SetTheDominoes();
    MeltTheSeals();
    UseAt("Mothers_Table", "Mothers_Key", "Casket");
    At("Mothers_Table");
    const Ref<VX::Collection> facts = Resources::Load<VX::Collection>("Collections/MothersFacts");
    const auto unfound = std::ranges::find_if(facts->Items, [](const auto& fact) { return !fact->Collected(); });
    ASSERT_NE(unfound, facts->Items.end());
    facts->SetItemCollected(*unfound, true, /*dontShowNotification=*/false, /*IsDone=*/false);
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MothersFactsNotification"); }, 5));
    Tap("Mothers_Table/FinishMainGame");
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("GameComplete"); }, 20));
    Settle();
    Tap("GameComplete/Canvas/Frame/Paper/Credits");
    EXPECT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("Main_Credits"); }, 10));
}

// Crape hides the portraits' name plates until the chime's tune is rung back: the hint sends the player to the chime
// first, then, the plates bared, to the portraits.
TEST_F(ShippedGame, TheHintLeadsToTheChimeBeforeThePortraits) {
    Enter("Mothers_Hall");
    EXPECT_EQ(Hinted(), "Chime");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Portraits")->CanExecute());
    EXPECT_TRUE(Find("Mothers_Hall/Crape")->IsActiveInHierarchy());
    Settle();
    RingTheChime();
    EXPECT_TRUE(Executed("Mothers_Chime", "Win"));
    EXPECT_EQ(Hinted(), "Portraits");
}

// The drawer shows nothing until the rose window is set right: the hint sends the player to the window first, then,
// the window whole, to the prie-dieu.
TEST_F(ShippedGame, TheHintLeadsToTheRoseWindowBeforeThePrieDieu) {
    Enter("Mothers_Hall");
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    // The door's dominoes, seals and vault first, which the hint would otherwise point at.
    SetTheDominoes();
    MeltTheSeals();
    SetTheVault();
    std::vector<std::string> targets;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&targets](Ref<SceneObject> target, Ref<SceneObject>, bool) { targets.push_back(target->Name()); });
    Adv::advHintController::OnHint.Add(heard);
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"RoseWindow"});
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/PrieDieu")->CanExecute());
    // The hint's pointer flies while the game waits.
    Settle();

    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    EXPECT_TRUE(Executed("Mothers_RoseWindow", "Win"));
    EXPECT_TRUE(Find("Mothers_Hall/RoseWindow/Light")->IsActiveInHierarchy()) << "the light falls on the prie-dieu";
    EXPECT_FALSE(Find("Mothers_Hall/RoseWindow/Askew")->IsActiveInHierarchy());
    targets.clear();
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"PrieDieu"});
}

// The key in hand, the casket's keyhole is still shut behind its brass shutter: the hint shows the rose of the winds in
// the table, which works the shutter, then the crypt's cross that holds its chain, and then the casket.
TEST_F(ShippedGame, TheHintShowsTheRoseBeforeTheCasket) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{{"Mothers_Hall", "Portraits"},
                                                                                        {"Mothers_RoseWindow", "Win"},
                                                                                        {"Mothers_CardBox", "Win"},
                                                                                        {"Mothers_Drawer", "Drawer"},
                                                                                        {"Mothers_Rubbing", "Win"},
                                                                                        {"Mothers_Dominoes", "Win"},
                                                                                        {"Mothers_Seals", "Win"},
                                                                                        {"Mothers_Burial", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Hall");
    TapAt("Mothers_Drawer", "Window/Key");
    ASSERT_TRUE(Holds("Mothers_Key"));
    At("Mothers_Table");
    EXPECT_EQ(Hinted(), "Compass");
    EXPECT_TRUE(Find("Mothers_Table/Compass/Askew")->IsActiveInHierarchy());
    Settle();
    SetTheCompass();
    EXPECT_TRUE(Find("Mothers_Table/Compass/True")->IsActiveInHierarchy()) << "the rose lies true in the table";
    // The casket is still chained to the tomb below: the hint shows the trapdoor, and once the cross is turned, the
    // casket.
    EXPECT_EQ(Hinted(), "Crypt");
    EXPECT_TRUE(Find("Mothers_Table/Chain")->IsActiveInHierarchy());
    Settle();
    TurnTheCross();
    EXPECT_TRUE(Executed("Mothers_CrossMG", "Win"));
    EXPECT_EQ(Hinted(), "Casket");
}

// With the key turned, the register is still shut in: asked then, the hint shows the casket's plate of bolts.
TEST_F(ShippedGame, TheHintShowsTheCasketsPlateOnceTheKeyHasTurned) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{{"Mothers_Hall", "Portraits"},
                                                                                        {"Mothers_Drawer", "Drawer"},
                                                                                        {"Mothers_Drawer", "Key"},
                                                                                        {"Mothers_Table", "Casket"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    // Taken up again in the room, as a player continuing would: its zones come up with those steps done.
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    Ref<SceneObject> shown;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { shown = target; });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advHintController::HintRequest();
    Adv::advHintController::OnHint.Remove(heard);
    EXPECT_EQ(shown, Find("Mothers_Table/Bolts"));
}

// The casket open, the register's clasp still holds: the hint shows the music box beside it, and once its tunes are
// played back, the drawer that sprang out of it with the clasp's key.
TEST_F(ShippedGame, TheHintLeadsToTheMusicBoxThenItsDrawer) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Mothers_Hall", "Portraits"},
                                                          {"Mothers_Drawer", "Drawer"},
                                                          {"Mothers_Drawer", "Key"},
                                                          {"Mothers_Compass", "Win"},
                                                          {"Mothers_Table", "Casket"},
                                                          {"Mothers_Railroad", "Win"},
                                                          {"Mothers_Simples", "Win"},
                                                          {"Mothers_Flacons", "Win"},
                                                          {"Mothers_Atelier", "Win"},
                                                          {"Mothers_CrossMG", "Win"},
                                                          {"Mothers_CasketBolts", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Table/FinishMainGame")->CanExecute());
    EXPECT_EQ(Hinted(), "MusicBox");
    Settle();
    PlayTheMusicBox();
    EXPECT_TRUE(Find("Mothers_Table/BoxDrawer/Key")->IsActiveInHierarchy()) << "the clasp's key lies in the drawer";
    EXPECT_EQ(Hinted(), "BoxDrawer");
    Settle();
    TapAt("Mothers_Table", "BoxDrawer");
    EXPECT_FALSE(Find("Mothers_Table/BoxDrawer/Key")->IsActiveInHierarchy());
    EXPECT_EQ(Hinted(), "FinishMainGame");
}

// The plate opened, the register still waits for the toy railway on the sill: the hint shows it, and once its loop is
// laid, the register.
TEST_F(ShippedGame, TheHintShowsTheToyRailwayBeforeTheRegister) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Mothers_Hall", "Portraits"},
                                                          {"Mothers_Drawer", "Drawer"},
                                                          {"Mothers_Drawer", "Key"},
                                                          {"Mothers_Compass", "Win"},
                                                          {"Mothers_Table", "Casket"},
                                                          {"Mothers_MusicBox", "Win"},
                                                          {"Mothers_Table", "BoxDrawer"},
                                                          {"Mothers_Simples", "Win"},
                                                          {"Mothers_Flacons", "Win"},
                                                          {"Mothers_Atelier", "Win"},
                                                          {"Mothers_CrossMG", "Win"},
                                                          {"Mothers_CasketBolts", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Table/FinishMainGame")->CanExecute());
    EXPECT_EQ(Hinted(), "Railroad");
    Settle();
    LayTheRailroad();
    EXPECT_TRUE(Executed("Mothers_Railroad", "Win"));
    EXPECT_EQ(Hinted(), "FinishMainGame");
}

// With the window whole, the hint leads into the drawer's close-up and to the card box on its knob; the box won, the
// drawer runs free and the hint goes to it.
TEST_F(ShippedGame, TheHintLeadsToTheCardBoxBeforeTheDrawer) {
    Enter("Mothers_Hall");
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_RoseWindow", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Dominoes", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Seals", "Win")->SetExecuted(true);
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Burial", "Win")->SetExecuted(true);
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    EXPECT_EQ(Hinted(), "PrieDieu");
    Settle();
    At("Mothers_Drawer");
    EXPECT_EQ(Hinted(), "CardBox");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Drawer/Window/Drawer")->CanExecute()) << "the box holds the knob";
    EXPECT_TRUE(Find("Mothers_Drawer/Window/CardBox/Ribbon")->IsActiveInHierarchy());
    Settle();

    PairTheHolyCards();
    EXPECT_TRUE(Executed("Mothers_CardBox", "Win"));
    At("Mothers_Drawer");
    EXPECT_FALSE(Find("Mothers_Drawer/Window/CardBox/Ribbon")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("Mothers_Drawer/Window/CardBox/Open")->IsActiveInHierarchy()) << "the box lies open";
    EXPECT_EQ(Hinted(), "Drawer");
}

// The drawer pulled open shows only a loose board with a brass plate worn smooth: the hint leads to the plate, and once
// its rubbing shows the rose that lifts the board, to the key in the hollow under it.
TEST_F(ShippedGame, TheHintLeadsToThePlateBeforeTheKey) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{
             {"Mothers_Hall", "Portraits"}, {"Mothers_RoseWindow", "Win"}, {"Mothers_CardBox", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    // Taken up again in the hall, as a player continuing would: its zones come up with those steps done.
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Hall");
    TapAt("Mothers_Drawer", "Window/Drawer");
    EXPECT_EQ(Hinted(), "Plate");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Drawer/Window/Key")->CanExecute()) << "the board lies over the key";
    EXPECT_TRUE(Find("Mothers_Drawer/Window/Plate/Board")->IsActiveInHierarchy());
    Settle();

    RubThePlate();
    EXPECT_TRUE(Executed("Mothers_Rubbing", "Win"));
    At("Mothers_Drawer");
    EXPECT_FALSE(Find("Mothers_Drawer/Window/Plate/Board")->IsActiveInHierarchy());
    EXPECT_TRUE(Find("Mothers_Drawer/Window/Plate/Hollow")->IsActiveInHierarchy()) << "the board is up";
    EXPECT_TRUE(Find("Mothers_Drawer/Window/Key/Picture")->IsActiveInHierarchy());
    EXPECT_EQ(Hinted(), "Key");
}

// The key in hand and the door's bolt drawn, the door still holds: the hint leads to its seals, and once the candle has
// melted them, into the Mothers' room.
TEST_F(ShippedGame, TheHintLeadsToTheDoorsSealsOnceItsBoltIsDrawn) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{{"Mothers_Chime", "Win"},
                                                                                        {"Mothers_Hall", "Portraits"},
                                                                                        {"Mothers_RoseWindow", "Win"},
                                                                                        {"Mothers_CardBox", "Win"},
                                                                                        {"Mothers_Drawer", "Drawer"},
                                                                                        {"Mothers_Rubbing", "Win"},
                                                                                        {"Mothers_Dominoes", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    // Taken up again in the hall, as a player continuing would: its zones come up with those steps done.
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Hall");
    TapAt("Mothers_Drawer", "Window/Key");
    ASSERT_TRUE(Holds("Mothers_Key"));
    At("Mothers_Hall");
    EXPECT_TRUE(Find("Mothers_Hall/SealedDoor")->IsActiveInHierarchy()) << "the door shows shut and sealed";
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute());
    EXPECT_EQ(Hinted(), "Seals");
    Settle();

    MeltTheSeals();
    EXPECT_TRUE(Executed("Mothers_Seals", "Win"));
    EXPECT_FALSE(Find("Mothers_Hall/SealedDoor")->IsActiveInHierarchy()) << "the door stands open";
    // Still held by the bolt under the hall: the hint goes down to the vault.
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute());
    EXPECT_EQ(Hinted(), "Vault");
    Settle();
    SetTheVault();
    EXPECT_TRUE(Executed("Mothers_Burial", "Win"));
    EXPECT_TRUE(Find<Adv::advActionMB>("Mothers_Hall/Table")->CanExecute());
    EXPECT_EQ(Hinted(), "Table");
}

// The casket open and its bolts drawn, the register is still sealed: the hint shows the apothecary cabinet, then in its
// close-up the drawer of simples and the shelves in turn, and once both are done, the register.
TEST_F(ShippedGame, TheHintLeadsToTheCabinetOnceTheCasketIsOpen) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Mothers_Chime", "Win"},
                                                          {"Mothers_Hall", "Portraits"},
                                                          {"Mothers_RoseWindow", "Win"},
                                                          {"Mothers_CardBox", "Win"},
                                                          {"Mothers_Rubbing", "Win"},
                                                          {"Mothers_Dominoes", "Win"},
                                                          {"Mothers_Seals", "Win"},
                                                          {"Mothers_Burial", "Win"},
                                                          {"Mothers_Drawer", "Drawer"},
                                                          {"Mothers_Drawer", "Key"},
                                                          {"Mothers_Compass", "Win"},
                                                          {"Mothers_MusicBox", "Win"},
                                                          {"Mothers_Table", "BoxDrawer"},
                                                          {"Mothers_Railroad", "Win"},
                                                          {"Mothers_Atelier", "Win"},
                                                          {"Mothers_Table", "Casket"},
                                                          {"Mothers_CrossMG", "Win"},
                                                          {"Mothers_CasketBolts", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Table/FinishMainGame")->CanExecute()) << "the wax holds";
    EXPECT_EQ(Hinted(), "Cabinet");
    Settle();
    At("Mothers_Cabinet");
    const std::string first = Hinted();
    EXPECT_TRUE(first == "Simples" || first == "Flacons") << first;
    Settle();
    PairTheSimples();
    At("Mothers_Cabinet");
    EXPECT_TRUE(Find("Mothers_Cabinet/Window/Simples/Out")->IsActiveInHierarchy()) << "the drawer stands out";
    EXPECT_EQ(Hinted(), "Flacons");
    Settle();
    PairTheFlacons();
    At("Mothers_Cabinet");
    EXPECT_TRUE(Find("Mothers_Cabinet/Window/Case")->IsActiveInHierarchy()) << "the case is filled";
    At("Mothers_Table");
    EXPECT_EQ(Hinted(), "FinishMainGame");
}

// The register is bound to the last Mother's painting: once the casket's bolts are drawn the hint shows the easel, and
// once the garden is painted, the register.
TEST_F(ShippedGame, TheHintShowsTheEaselBeforeTheRegister) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] :
         std::vector<std::pair<const char*, const char*>>{{"Mothers_Hall", "Portraits"},
                                                          {"Mothers_Drawer", "Drawer"},
                                                          {"Mothers_Drawer", "Key"},
                                                          {"Mothers_Simples", "Win"},
                                                          {"Mothers_Flacons", "Win"},
                                                          {"Mothers_MusicBox", "Win"},
                                                          {"Mothers_Table", "BoxDrawer"},
                                                          {"Mothers_Railroad", "Win"},
                                                          {"Mothers_Table", "Casket"},
                                                          {"Mothers_Compass", "Win"},
                                                          {"Mothers_CrossMG", "Win"},
                                                          {"Mothers_CasketBolts", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    EXPECT_EQ(Hinted(), "Easel");
    EXPECT_FALSE(Find<Adv::advActionMB>("Mothers_Table/FinishMainGame")->CanExecute()) << "the register is bound";
    EXPECT_TRUE(Find("Mothers_Table/Easel/Bare")->IsActiveInHierarchy());
    Settle();
    PaintTheAtelier();
    EXPECT_TRUE(Find("Mothers_Table/Easel/Painted")->IsActiveInHierarchy()) << "the easel shows the garden painted";
    EXPECT_EQ(Hinted(), "FinishMainGame");
}
