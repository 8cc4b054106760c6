#pragma once

#include <chrono>

namespace Engine {

/// Sleeps between frames so that they begin at the target rate. Until the first picture is shown, the start-up shows
/// a plain screen and takes its steps one frame at a time: those frames begin as soon as the last ends, since a wait
/// for the tick would only hold that picture back. The game's clock follows the frames' real lengths, so what it
/// times (fades, waits) lasts as long either way.
class FramePacer {
public:
    void WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    bool StartingUp();

    Clock::time_point nextFrame_ = Clock::now();
    bool pictureSent_ = false;
    bool startedUp_ = false;
};

} // namespace Engine
