#pragma once

#include "play/PlayTest.h"

#include "Engine/Input/InputInjection.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace Minigames {
class PuzzlePiece;
class Switch;
} // namespace Minigames

/// The shipped story, played by pointer as a player plays it. Each chapter's walk lives in its own file and begins
/// where the one before it ends, in the chapter's first room with an empty inventory.
class ShippedGame : public PlayTest {
protected:
    void WalkIntro();
    void WalkGate();
    void WalkSisters();
    /// The box room off the sisters' corridor, its crates pushed onto their squares by taps on the floor.
    void SortTheBoxRoom();
    void WalkMothers();
    /// The rose window above the Mothers' prie-dieu, each pane tapped round until it is upright.
    void SetTheRoseWindow();
    /// The chime under the Mothers' portraits, each pass of its tune rung back bell by bell once it has played it.
    void RingTheChime();
    /// The card box on the prie-dieu's drawer, its holy cards tapped two by two, pair by pair.
    void PairTheHolyCards();
    /// The brass plate in the drawer's floor, the pencil rubbed over its paper row by row until the engraving shows.
    void RubThePlate();
    void MeltTheSeals();
    /// The admissions hall's two photographs, each change tapped once.
    void FindTheChanges();
    /// Rings the reception hatch's bells with the call on the clerk's card, and throws the lever where there is one.
    void RingTheHatch();
    void WalkAdmissions();
    /// Sets every spool of the sewing box on its own peg, by drags (SistersWalk.cpp).
    void SolveSpools();
    /// Hangs each spare wheel of the shutter's winch on its peg, by drags (WinchAndPanelWalk.cpp).
    void SetTheWinch();
    /// Sets the dominoes of the Mothers' door on their places and turns them straight, by taps (WinchAndPanelWalk.cpp).
    void SetTheDominoes();
    /// The tumbler plate of the admissions corridor door, each tumbler dragged to its mark.
    void SetTheDoorPlate();
    /// The ward's bed board in the admissions corridor, its name tags run stud by stud to their beds, by drags.
    void SetTheBedBoard();
    /// The fuse cupboard in the admissions basement: its buttons pressed in the chalked order, and its switch thrown.
    void OpenTheBasementLock();
    /// The reception computer's mail: the caretaker's slip under the desk bell drawn out, his name and second word
    /// picked to sign in, and his note on the drawer read and closed.
    void ReadTheReceptionMail();
    /// The admissions hall with its other minigames solved (the balance board lights the desk): the mail is the way on.
    void EnterLitReception();
    /// Lays each shard of the door's finger plate against its neighbours, by drags, until the plate is whole
    /// (SistersWalk.cpp).
    void SolveFingerPlate();
    /// Turns the marble box by the corridor door knob by knob until its marbles lie in their cups (SistersWalk.cpp).
    void TurnTheMarbleBox();
    /// Agathe's secretaire: the scissors from its flap cut the bundle in the pigeonholes' close-up, and the ring of
    /// keys from the bundle opens the drawer (SistersSecretaireTest.cpp).
    void OpenTheSecretaire();
    /// Searches the common room's dry aquarium, the violet watered and the seed box opened, for the clock's key.
    void SearchTheAquarium();
    /// Opens the wall clock's glass with its key and sets its hands to nine, tap by tap.
    void SetTheClock();
    /// Paints the night book's miniature field by field from its jars, with the brush (SistersWalk.cpp).
    void PaintTheNightBook();
    /// Slides the things of the clerk's pigeonhole case until the handle lies in the drawer's slot, by drags
    /// (AdmissionsPigeonholesTest.cpp).
    void ClearThePigeonholes();
    /// Sets every block of the tally box in the linen chest in its hole: one on the lid dragged across, the others
    /// dragged up from the inventory strip (SistersTallyTest.cpp).
    void SetTheTallyBlocks();
    /// Lays each piece of the foundress's print by the Mothers' door in its square of the frame, then turns it upright
    /// with the arrows beside it (SistersWalk.cpp).
    void LayTheFoundressPrint();
    /// Turns each band of the rose of the winds in the Mothers' table a step at a time until it stands true
    /// (MothersWalk.cpp).
    void SetTheCompass();
    /// The apothecary cabinet's drawer of simples, its boxes opened two of one herb at a time once their linen is off,
    /// and its shelves, their flacons lifted two of one tincture at a time (MothersWalk.cpp).
    void PairTheSimples();
    void PairTheFlacons();
    /// The music box's knights turned back to its tunes, each pass as it was played; back at the table.
    void PlayTheMusicBox();
    /// Taps each rosette of the Mothers' vault round until it shows the device above its niche (MothersWalk.cpp).
    void SetTheVault();
    /// Lays each loose rail of the toy railway from its pile into its gap in the loop (MothersWalk.cpp).
    void LayTheRailroad();
    /// Turns the cross in the crypt under the Mothers' room by its arrows, turn by turn, once it has risen
    /// (MothersWalk.cpp).
    void TurnTheCross();
    /// Plays noughts and crosses on the girls' slate by the sisters' corridor until a line of crosses wins it
    /// (SistersWalk.cpp).
    void PlayTheSlate();
    /// Paints the last Mother's garden on the easel field by field, each field's paints in the order of its dabs
    /// (MothersWalk.cpp).
    void PaintTheAtelier();
    /// The corridor camera's stills, stage by stage, each change tapped once, then the zoom (AdmissionsWalk.cpp).
    void WatchTheCamera();

    /// Makes sure the player stands in the room or close-up, going there as a player would: after a relaunch the
    /// game resumes in the room, so a walk asks for the close-up again before acting in it.
    void At(std::string_view place);
    /// Goes to the place, taps the object below it and waits until the game takes taps again.
    void TapAt(std::string_view place, std::string_view object);
    /// Goes to the place and drags the item from the strip onto the object below it, then waits likewise.
    void UseAt(std::string_view place, std::string_view item, std::string_view object);
    /// Taps the switch that `next` names on the minigame's board, going there again after each relaunch, until the
    /// minigame is won and has taken the player back to the room.
    void PlayUntilWon(std::string_view minigame, std::string_view room, Engine::Ref<Minigames::Switch> (*next)());
    /// The first piece of the jigsaw on show that is not laid yet; none when all are.
    static Engine::Ref<Minigames::PuzzlePiece> LoosePiece();
    /// Where on the screen the piece lies once laid.
    static Engine::Vec2 PlaceOf(const Engine::Ref<Minigames::PuzzlePiece>& piece);
    /// Carries a tablet of the latch panel to the point of the screen its sockets are at.
    void LayTablet(const std::pair<Engine::Ref<Engine::SceneObject>, Engine::Vec2>& tablet);

    // The player's hands, as `hands` says: the mouse, a finger or the gamepad (plugged in with PlugInPad).
    void Tap(std::string_view path);
    void Tap(Engine::Ref<Engine::SceneObject> object);
    template <class T> void TapComponent() {
        const std::vector<Engine::Ref<T>> found = Engine::FindComponents<T>();
        ASSERT_FALSE(found.empty());
        Tap(&found.front()->Owner());
    }
    /// Waits until a live, shown object carries the component, and taps it.
    template <class T> void TapWhenShown(double mostSeconds = 20) {
        Engine::Ref<T> shown;
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const Engine::Ref<T>& found : Engine::FindComponents<T>()) {
                    if (found->Owner().IsActiveInHierarchy()) shown = found;
                }
                return static_cast<bool>(shown);
            },
            mostSeconds));
        Settle();
        // A panel flies in: tap once the button has come to rest.
        Engine::Vec2 last = ScreenOf(&shown->Owner());
        int still = 0;
        StepUntil(
            [&] {
                const Engine::Vec2 now = ScreenOf(&shown->Owner());
                still = now == last ? still + 1 : 0;
                last = now;
                return still >= 10;
            },
            5);
        Tap(&shown->Owner());
    }
    /// The item chosen in the gamepad strip and X over the object, or dragged there from the strip by pointer.
    void DragItemTo(std::string_view item, Engine::Ref<Engine::SceneObject> target);
    /// A drag across the screen: A held while the stick steers, or the mouse.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames);
    /// Drags a piece so that the piece itself, not the pointer, ends at `to`: the piece trails the pointer by the
    /// step its drag took to begin, and a hand that watches it carries it on by that much.
    void LayPiece(const Engine::Ref<Engine::SceneObject>& piece, Engine::Vec2 to);
    /// The same through the points of `way`, held all along, `frames` for each stretch.
    void Drag(Engine::Vec2 from, const std::vector<Engine::Vec2>& way, int frames);
    /// Takes a passage: by its direction on the cross where the room offers one, else through its zone.
    void TakePassage(const Engine::Ref<Adv::advAction>& passage, const Engine::Ref<Adv::advActionMB>& zone);

    enum class Hand { Mouse, Finger, Pad };
    /// Who plays each tap and drag: the mouse, unless changed; with several, they take turns.
    std::vector<Hand> hands{Hand::Mouse};
    /// The hand for the next tap or drag.
    Hand TakeTurn() { return hands[turn_++ % hands.size()]; }

    // The gamepad alone (GamepadWalk.cpp).
    void PlugInPad();
    void PullOutPad();
    /// Steers the cursor with the stick, slowing down near the target, as a thumb does.
    void SteerTo(Engine::Vec2 target);
    void PadTap(Engine::Ref<Engine::SceneObject> object);
    void PadUseItem(std::string_view item, Engine::Ref<Engine::SceneObject> target);
    void PadDrag(Engine::Vec2 from, const std::vector<Engine::Vec2>& way);
    /// Walks the lit key of the on-screen keyboard to the key with the cross, and presses it with A.
    void PadPressKey(std::string_view key);
    /// Presses the cross towards the passage's direction, when the room offers it there; false otherwise.
    bool PadTakeExit(const Engine::Ref<Adv::advAction>& passage);
    /// The pointer's position, which the gamepad's cursor moves.
    static Engine::Vec2 Pointer();
    /// Asks the map for a hint and gives the name of the zone it points at, or "(none)".
    static std::string Hinted();
    /// Goes to the place, waits for the hint button to charge and taps it, as a player asks: the name of the zone
    /// the hint points at, or "nothing".
    std::string HintButtonShows(std::string_view place);

    std::optional<Engine::VirtualGamepad> pad;
    /// How many passages the cross took.
    int exitsByDirection = 0;

private:
    /// A hand that takes over from another first moves, so the game sees who plays before the touch.
    void Wake(Hand hand, Engine::Vec2 at);
    /// One finger from one point to the other through even steps.
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames);
    size_t turn_ = 0;
    Hand last_ = Hand::Mouse;
};
