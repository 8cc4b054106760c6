#pragma once

#include "AdvEngine/Game.h"

#include <string_view>

namespace VX {

/// Finding objects by name.
class TransformExtentions {
public:
    /// The transform itself or the first of its descendants, inactive ones included, in child order, named so.
    static Ref<SceneObject> FindRecursively(Ref<SceneObject> transform, std::string_view name);
    /// The first transform of the active objects of the loaded scenes named so.
    static Ref<SceneObject> FindGlobal(std::string_view name);
};

} // namespace VX
