/*
 * Listens for the start of a touch move and clicks the first listed zone under the point where the
 * touch began. The listener comes and goes with the enabled state, and the touch provider is
 * looked up each time because it may be missing.
 */
#include "AdvEngine/AdventureEngine/Actions/ExecuteActionsByDrag.h"

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"

ENGINE_TYPE(RH3::ExecuteActionsByDrag, Engine::Component, Actions);

namespace RH3 {

void ExecuteActionsByDrag::OnEnable() {
    if (const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider()) {
        touches->OnTouchMoveStart.Add(this, &ExecuteActionsByDrag::HandleMoveStart);
    }
}

void ExecuteActionsByDrag::OnDisable() {
    if (const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider()) {
        touches->OnTouchMoveStart.Remove(this, &ExecuteActionsByDrag::HandleMoveStart);
    }
}

void ExecuteActionsByDrag::HandleMoveStart(Vec2 startPosition, Vec2 /*position*/, int /*fingerIndex*/) {
    const Ref<GestureManager> gestures = GestureManager::Instance();
    const float radius = gestures ? gestures->GetTouchRadius() : 0;
    // The loop walks a copy, so a click that changes the list cannot upset it.
    for (const Ref<ClickableObject>& clickable : std::vector(Actions)) {
        if (!clickable || !clickable->IsEnabled() || !clickable->HitTest(startPosition, radius)) continue;
        clickable->Click(Vec3(startPosition, 0));
        // One drag gives one click: where zones overlap, the earlier in the list wins.
        return;
    }
}

} // namespace RH3
