#include "Engine/Runtime/FramePacer.h"

#include "Engine/Core/App.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"

#include <algorithm>
#include <thread>

namespace Engine {
namespace {

/// A start-up that shows no picture in this time is paced all the same.
constexpr double kLongestUnpacedStart = 1;

} // namespace

void FramePacer::WaitForNextFrame() {
    const int rate = Time::TargetFrameRate();
    if (App::Options().fixedClock || rate <= 0) return;
    if (StartingUp()) {
        nextFrame_ = Clock::now();
        return;
    }
    // After a slow frame the count starts afresh, instead of hurrying to catch up.
    nextFrame_ = std::max(nextFrame_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

/// The first frame to send a picture to the card often draws it fully faded, as its fade in begins; the frame after
/// it shows the picture.
bool FramePacer::StartingUp() {
    if (startedUp_) return false;
    startedUp_ = pictureSent_ || Time::RealNow() >= kLongestUnpacedStart;
    pictureSent_ = Screen::DrawStatistics().textureUploads > 0;
    return !startedUp_;
}

} // namespace Engine
