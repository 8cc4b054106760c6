#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace VX {

/// Clips that a SoundComponent takes turns with: forward, backward or at random, remembering the last one per
/// profile.
class SoundContainer : public Component {
public:
    enum class SelectingMethods : int32_t { Forward = 0, Backward = 1, Random = 2 };

    std::vector<Ref<AudioClip>> sounds;
    SelectingMethods SelectingMethod = SelectingMethods::Random;
    /// For Random: never the same clip twice in a row.
    bool WithoutRepeat = true;

    /// None, with a logged error, when there are no clips.
    Ref<AudioClip> GetSoundClip();
    /// The index given last, saved in the profile; -1 for none.
    int lastIndex();
    void SetLastIndex(int index);
    const std::string& SceneName();

private:
    std::string IndexVar() const;

    std::string _SceneName;
};

} // namespace VX
