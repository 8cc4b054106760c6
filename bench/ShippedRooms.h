#pragma once

#include "Engine/Runtime/Run.h"

#include "../tests/support/TemporaryFolder.h"

#include <functional>
#include <string>

/// The shipped game from its boot scene to a room, at 1280x720, for benchmarks that move about it as a player does.
class ShippedRooms {
public:
    /// The fixed clock makes a load wait for its pictures inside one frame, so timings want the real one. Files of
    /// `ownContent`, when given, hide shipped ones of the same name.
    ShippedRooms(Engine::PictureMode picture, bool fixedClock, const std::filesystem::path& ownContent = {});

    /// Called with the wall time of each frame, in milliseconds.
    std::function<void(double)> onFrame;

    void Step();
    /// Steps until the condition holds; false when it does not within the wall time.
    bool StepUntil(const std::function<bool()>& condition, double mostSeconds = 120);
    /// Until no level loads, no lock is held and the game takes taps again.
    bool Settle();

    /// Boots to the main menu, then starts the room as continuing a saved game does.
    bool Enter(const std::string& room);
    /// Changes the room, with the fade.
    bool MoveTo(const std::string& room);
    bool OpenCloseUp(const std::string& closeUp);
    bool CloseCloseUp(const std::string& closeUp);

private:
    const TemporaryFolder data_;
    Engine::Run run_;
};
