/*
 * Taps the HUD's minigame controls (the difficulty tray, the reset button and the rules sheet) and
 * checks what they do to the boards and to the hold on gameplay. Each test opens the level first,
 * reaches the controls by their HUD path, and reads the outcome from the boards, their observers
 * and the game manager. The hold links the controls: the rules sheet takes it while open, and
 * reset and the difficulty studs go out of use under it.
 */
#include "../MinigameMenuFixture.h"

#include "AdvEngine/Minigames/Interface/ButtonDifficultyMG.h"
#include "AdvEngine/Minigames/Interface/MinigameInstructionLabel.h"
#include "AdvEngine/Minigames/Interface/MinigameInstructionPanel.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Toggle.h"

using namespace Minigames;

namespace {

class MinigameMenuButtons : public MinigameMenuFixture {
protected:
    static bool Lit(std::string_view stud) { return Hud(stud)->GetComponent<UI::Toggle>()->IsOn(); }
    // Reads the control's own Selectable, which tells whether it accepts input, not whether it is
    // visible.
    static bool Usable(std::string_view control) {
        return Hud(control)->GetComponent<UI::Selectable>()->IsInteractable();
    }
};

TEST_F(MinigameMenuButtons, TheDifficultyTrayPlaysTheRunningBoardAtTheChosenDifficulty) {
    Open();
    const Ref<MinigameObserver> levers = Observer("Levers");
    ASSERT_TRUE(levers->IsGameActive());
    ASSERT_EQ(levers->CurrentDifficulty, 1) << "a new profile plays Hard";
    ASSERT_TRUE(Hud("Minigame/Difficulty")->IsActiveInHierarchy()) << "the levers have three difficulties";
    const Ref<Animator> tray = Hud("Minigame/Difficulty")->GetComponent<Animator>();

    Tap(Hud("Minigame/Difficulty"));
    EXPECT_TRUE(tray->GetBool("Move"));
    // The Move flag flips with the tap, but the tray's scale follows over time, so the scale is
    // read only after half a second.
    StepSeconds(0.5);
    ASSERT_FLOAT_EQ(Hud("Minigame/Difficulty/Tray")->LocalScale().x, 1) << "unfolded";
    EXPECT_TRUE(Lit("Minigame/Difficulty/Tray/Hard"));
    EXPECT_FALSE(Lit("Minigame/Difficulty/Tray/Casual"));

    // Clears whatever was counted while opening, so the check below sees only resets made by the
    // change of difficulty.
    Board("Hard")->resets = 0;
    Tap(Hud("Minigame/Difficulty/Tray/Casual"));
    EXPECT_EQ(levers->CurrentDifficulty, 0);
    EXPECT_TRUE(Board("Casual")->Owner().IsActiveSelf());
    EXPECT_FALSE(Board("Hard")->Owner().IsActiveSelf());
    EXPECT_TRUE(Board("Casual")->IsActive()) << "the new board is played from its start";
    EXPECT_GE(Board("Hard")->resets, 1) << "the old board was put back";
    EXPECT_FALSE(tray->GetBool("Move")) << "the tray folds away once a difficulty is chosen";
    StepSeconds(0.5);
    EXPECT_LT(Hud("Minigame/Difficulty/Tray")->LocalScale().x, 0.01) << "folded flat";

    // Switching a stud off never changes the board.
    Hud("Minigame/Difficulty/Tray/Casual")->GetComponent<ButtonDifficultyMG>()->OnToggleStateChange(false);
    // The stud switched off is the one of the current difficulty, 0, so a handler that ignored its
    // argument or cleared the choice would show here.
    EXPECT_EQ(levers->CurrentDifficulty, 0);
}

TEST_F(MinigameMenuButtons, ResetStartsEveryRunningBoardOverButNotWhileGameplayIsHeld) {
    Open();
    ASSERT_TRUE(Hud("Minigame/Instruction/Reset")->IsActiveInHierarchy());
    Tap(Hud("Minigame/Instruction/Reset"));
    // No count is zeroed beforehand, so exactly 1 also means that opening the level reset nothing.
    EXPECT_EQ(Board("Hard")->resets, 1);
    EXPECT_EQ(Board("DialBoard")->resets, 1) << "every running minigame of the room, not only the one shown";
    EXPECT_EQ(Board("Casual")->resets, 0) << "boards of other difficulties are not played";

    // During a win sequence, say, the controls are out of use and a click that arrives anyway does nothing.
    const Ref<SceneObject> holder = Observer("Levers")->Owner().Parent();
    // The hold is taken in the name of an object, and the same holder is passed again below to
    // release it.
    game->SetGameplayLocked(true, holder);
    ASSERT_TRUE(game->IsGameplayLocked());
    EXPECT_FALSE(Usable("Minigame/Instruction/Reset"));
    Tap(Hud("Minigame/Difficulty"));
    StepSeconds(0.5);
    for (const char* stud :
         {"Minigame/Difficulty/Tray/Casual", "Minigame/Difficulty/Tray/Hard", "Minigame/Difficulty/Tray/Expert"}) {
        EXPECT_FALSE(Usable(stud)) << stud;
    }
    // Calling the handler directly goes past the disabled Selectable, so it is the handler's own
    // check of the hold that keeps the count at 1.
    Hud("Minigame/Instruction/Reset")->GetComponent<VX::ButtonHandler>()->OnButtonClick();
    EXPECT_EQ(Board("Hard")->resets, 1);
    game->SetGameplayLocked(false, holder);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_TRUE(Usable("Minigame/Instruction/Reset"));
    EXPECT_TRUE(Usable("Minigame/Difficulty/Tray/Casual"));
}

TEST_F(MinigameMenuButtons, TheRulesSheetShowsTheRunningBoardsRulesAndHoldsGameplayWhileOpen) {
    Open();
    Tap(Hud("Minigame/Instruction"));
    ASSERT_TRUE(Hud("Rules")->IsActiveInHierarchy());
    const Ref<MinigameInstructionLabel> label = Hud("Rules/Sheet/Text")->GetComponent<MinigameInstructionLabel>();
    EXPECT_EQ(label->MyText->GetText(), "Set every lever level with the next.") << "the first board that can be played";
    // The label also remembers which level its text came from; this link is empty again once no
    // board is left.
    EXPECT_EQ(label->GetRootScene(), Find(Level));
    EXPECT_TRUE(game->IsGameplayLocked()) << "the board cannot be played behind the rules";

    // A second open while the first holds adds no second hold.
    const Ref<MinigameInstructionPanel> panel = Hud("Minigame/Instruction")->GetComponent<MinigameInstructionPanel>();
    // One close follows the two opens. If each open added a hold, gameplay would still be locked
    // after it.
    panel->OnOpenButtonClick();
    Tap(Hud("Rules/Sheet/Close"));
    EXPECT_FALSE(Hud("Rules")->IsActiveInHierarchy());
    // The hold is looked at two steps after the close, so its release need not be immediate.
    Step(2);
    EXPECT_FALSE(game->IsGameplayLocked());

    // With nothing left to play the label is empty.
    Observer("Levers")->Skip();
    Observer("Dial")->Skip();
    // Both skips have to run to their end before the label is asked again, or a board could still
    // count as playable.
    Settle();
    // The sheet is closed by now, so the text is refreshed by a direct call instead of by opening
    // it.
    label->UpdateText();
    EXPECT_EQ(label->MyText->GetText(), "");
    EXPECT_FALSE(label->GetRootScene());
}

TEST_F(MinigameMenuButtons, ARulesPanelWithoutItsLinksSaysSoAndStillWorks) {
    Open();
    // Both errors are announced before the scene is loaded, because the panel may report its
    // missing links as soon as it comes up.
    ExpectError("MinigameInstructionPanel: OpenButton is not selected!");
    ExpectError("MinigameInstructionPanel: FadeAnimation is not selected!");
    const Ref<SceneObject> bare = LoadScene(R"({"RootObject": {"sceneType": "Interface"},
        "children": {"Panel": {"MinigameInstructionPanel": {}}}})",
                                            "BarePanel");
    const Ref<MinigameInstructionPanel> panel = bare->FindChild("Panel")->GetComponent<MinigameInstructionPanel>();
    // With neither a button nor an animation linked, the panel is driven through its handlers, and
    // must still take the hold and give it back.
    panel->OnOpenButtonClick();
    EXPECT_TRUE(game->IsGameplayLocked());
    panel->OnCloseButtonClick();
    Step(2);
    EXPECT_FALSE(game->IsGameplayLocked());
}

} // namespace
