#pragma once

#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"

#include <vector>

namespace VX {

/// A place of the achievement grid, with a progress bar and one star per tier.
class AchievementPlace : public CollectionItemPlace {
public:
    /// Holds a filled image.
    Ref<SceneObject> ItemProgress;
    Ref<SceneObject> ItemProgressBackground;
    /// One per tier; a star's children show the tier as earned.
    std::vector<Ref<SceneObject>> ItemStars;

    /// Shows `count` stars, the first `earned` of them marked.
    void SetStars(int count, int earned, bool hasGroup);
};

} // namespace VX
