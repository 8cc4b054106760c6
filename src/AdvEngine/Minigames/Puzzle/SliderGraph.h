#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class TweenPath;
}

namespace Minigames {

class GraphSlider;
class SliderPath;

/// A resting place of a graph: the paths that meet here, and the one graph slider standing here.
class SliderPoint : public Component {
public:
    std::vector<Ref<SliderPath>> Paths;
    Ref<GraphSlider> Slider;

    /// Logs by the point when another slider still holds it, then takes the new one.
    void SetSlider(Ref<GraphSlider> slider);
    void RemoveSlider() { Slider = nullptr; }
};

/// A way between two points: fraction 0 of its path lies at Point1, fraction 1 at Point2. The path is in the space of
/// its object's parent, which must be the sliders' parent; list the path in the Paths of both its points.
class SliderPath : public Component {
public:
    Ref<SliderPoint> Point1;
    Ref<SliderPoint> Point2;
    Ref<Engine::TweenPath> Path;

    /// -1 when `other` meets this path at Point1 (it is listed there), else 1.
    int32_t GetDirectionToPath(Ref<SliderPath> other) const;

protected:
    void OnFirstFrame() override;
};

} // namespace Minigames
