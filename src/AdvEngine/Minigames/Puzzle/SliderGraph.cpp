/*
 * Links the points and paths that graph sliders travel: a point notes the slider on it, and a path
 * tells at which of its ends another joins.
 */
#include "AdvEngine/Minigames/Puzzle/SliderGraph.h"

#include "AdvEngine/Minigames/Puzzle/GraphSlider.h"
#include "Engine/Motion/TweenPath.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SliderPoint, Engine::Component, Paths, Slider);
ENGINE_TYPE(Minigames::SliderPath, Engine::Component, Point1, Point2, Path);

namespace Minigames {

void SliderPoint::SetSlider(Ref<GraphSlider> slider) {
    if (Slider && Slider != slider) Log::Error("Trying to set new slider, when old one is not removed.", this);
    Slider = slider;
}

// Point2 is not searched: a path listed at neither end, or an unset Point1, also gives 1.
int32_t SliderPath::GetDirectionToPath(Ref<SliderPath> other) const {
    return Point1 && std::ranges::find(Point1->Paths, other) != Point1->Paths.end() ? -1 : 1;
}

void SliderPath::OnFirstFrame() {
    if (!Path) return;
    Path->Local = true;
    if (!Path->IsInitialized()) Path->Initialize();
}

} // namespace Minigames
