#pragma once

#include "AdvEngine/Platforms/PlatformRestriction.h"

namespace VX {

/// Places a target as its own object is placed, on the platforms it is for; elsewhere its object stays hidden.
class PlatformTransformation : public Component {
public:
    Ref<SceneObject> target;
    PlatformRestriction restriction;

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace VX
