#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {

/// The diary's player of a fact's recording.
class AudioPlayer : public Component {
public:
    /// Raised with the recording's name when it has been listened to its end.
    static inline StaticEvent<std::string> OnAudioListenCompleted;
    static inline StaticEvent<> OnAudioPlayerClosed;

    std::string contentAudioName;
};

} // namespace Adv
