#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scenes/Component.h"

#include <vector>

namespace Engine {

/// An authored path through points: straight lines between them, or a smooth curve through them. Its points are in
/// the coordinates of its object's parent (local) or in the world. Fractions go by distance along the path.
class TweenPath : public Component {
public:
    std::vector<Vec3> Points;
    bool Curved = false;
    bool Local = false;

    /// Where the path stands at `fraction`, kept between 0 and 1, in the space of its points.
    Vec3 PointAt(float fraction);
    /// The same in the world.
    Vec3 WorldPointAt(float fraction);
    float Length();

    /// Builds the table of lengths once, ahead of the first query, which would otherwise build it.
    void Initialize();
    bool IsInitialized() const { return !lengths_.empty(); }
    /// Replaces the points, for paths made in code.
    void SetPoints(std::vector<Vec3> points);

private:
    void OnFieldsWritten() override { lengths_.clear(); }
    Vec3 Sample(float parameter) const;

    /// Distance along the path at evenly spaced curve parameters.
    std::vector<float> lengths_;
};

} // namespace Engine
