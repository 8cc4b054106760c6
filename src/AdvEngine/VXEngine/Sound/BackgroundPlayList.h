#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class AudioClip;
}

namespace VX {

/// Ambience sounds that fire one by one at random intervals around a mean of their frequency.
class BackgroundPlayList : public Asset {
public:
    enum class PlayFrequency : int32_t { Common = 0, Middle = 1, Rare = 2, Custom = 3 };

    struct BackgroundSound {
        Ref<AudioClip> Sound;
        bool Loop = false;
        float Volume = 1;
        PlayFrequency Frequency = PlayFrequency::Middle;
        /// Seconds of game time left until the next play.
        float time = -1;
        float CustomMin = 10;
        float CustomMax = 10;

        /// Spreads the frequency's mean by a fifth either way, then draws the first wait.
        void Initialize(float common, float middle, float rare);
        void Update(float elapsed);
        void Play() const;
        void RandomizeTime();
    };

    // Mean intervals, in seconds, of the three frequencies.
    int32_t Common = 10;
    int32_t Middle = 30;
    int32_t Rare = 60;
    bool bInitialized = false;
    std::vector<BackgroundSound> Sounds;

    void Update(float elapsed);
    void Reset() { bInitialized = false; }
};

} // namespace VX
