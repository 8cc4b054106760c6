#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Shows a stronger highlight the first few times a player meets it in a location, and a plainer one afterwards.
/// Two that start within a few seconds of each other count as one meeting.
class FlashingEffect : public Engine::Component {
public:
    /// The saved count, a local int in the location of the object's scene.
    std::string ProfileKey = "FlashingEffect";
    Ref<SceneObject> FirstFlashingChild;
    Ref<SceneObject> CommonFlashingChild;

    /// The last counted meeting; the class's first use to begin with.
    static Time::WallTime LastShowTime();

private:
    void OnFirstFrame() override;
};

} // namespace VX
