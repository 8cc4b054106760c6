#pragma once

#include "play/PlayTest.h"

#include <string_view>

/// The shipped story, played by pointer as a player plays it. Each chapter's walk lives in its own file and begins
/// where the one before it ends, in the chapter's first room with an empty inventory.
class ShippedGame : public PlayTest {
protected:
    void WalkIntro();
    void WalkGate();
    void WalkSisters();
    void WalkMothers();
    void WalkAdmissions();

    /// Makes sure the player stands in the room or close-up, going there as a player would: after a relaunch the
    /// game resumes in the room, so a walk asks for the close-up again before acting in it.
    void At(std::string_view place);
    /// Goes to the place, taps the object below it and waits until the game takes taps again.
    void TapAt(std::string_view place, std::string_view object);
    /// Goes to the place and drags the item from the strip onto the object below it, then waits likewise.
    void UseAt(std::string_view place, std::string_view item, std::string_view object);
};
