#pragma once

#include "play/shipped/ShippedGame.h"

#include <cstdint>
#include <random>
#include <string>

/// Where a monkey starts, and the action whose running ends that part of the story.
struct MonkeyChapter {
    std::string name;
    /// The first room; empty for the front end, which starts at the main menu of a new machine.
    std::string firstRoom;
    std::string endScene;
    std::string endAction;
};

/// The shipped game under a seeded random player: taps, drags, keys, the gamepad, resizes, focus losses and
/// relaunches. The seed alone chooses the chapter and every move, and the game runs on the same seed and fixed clock,
/// so a run repeats exactly.
class MonkeyGame : public ShippedGame {
public:
    static const MonkeyChapter& ChapterOf(uint32_t seed);

protected:
    /// Starts the seed's chapter and plays at random for about this many frames.
    void Play(uint32_t seed, int frames);
    /// Lets go of everything, waits for the locks to clear, and has the automatic play-through finish the chapter.
    void Finish();

private:
    void Start();
    /// The part of the story that the room belongs to; the seed's own when none does.
    const MonkeyChapter& ChapterOfRoom(const std::string& room) const;
    void Gesture();
    void TapSomething();
    void DragSomething();
    void PressSomeKey();
    void UseThePad();
    void Resize();
    void LoseFocus();
    void RelaunchAsAPlayer();
    /// Back to the room the map remembers, or the chapter's first room, as Continue does.
    void Continue();
    void LetGo();
    /// Closes the panels left open by their own buttons, as a player would, until the locks clear.
    void CloseWhatIsOpen();
    void Tick(int frames = 1);
    /// The room, the locks that hold and the scenes that stand, for a failure's message.
    static std::string Situation();

    /// A live, shown zone or button, or a random point when there is none.
    Engine::Vec2 SomeTarget();
    Engine::Vec2 SomePoint();
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    const MonkeyChapter* chapter_ = nullptr;
    std::mt19937 random_;
    int frames_ = 0;
    /// How the play-through stopped short, if it did.
    std::vector<std::string> stops_;
    InputDriver hand_{[this] { Tick(); }};
};
