/*
 * Runs a scene's move action when a two-finger swipe ends in that action's direction. The first
 * frame subscribes to the touch events provider, and destruction unsubscribes. Each swipe passes
 * the lock and pause checks, is reduced to one of four directions, and is then matched against the
 * action zones under the scene's root.
 */
#include "AdvEngine/AdventureEngine/Map/Move2Finger.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_TYPE(Adv::Move2Finger, Engine::Component);

namespace Adv {
namespace {

// The longer axis decides: (5, -2) is Right. On a tie the vertical axis wins, so (3, -3) is Back,
// and so is a zero vector.
MoveDirectionEnum DirectionOf(Vec2 d) {
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? MoveDirectionEnum::Right : MoveDirectionEnum::Left;
    return d.y > 0 ? MoveDirectionEnum::Forward : MoveDirectionEnum::Back;
}

// An action that uses an item is refused even when it could run.
bool TakesSwipe(const Ref<advActionMB>& zone, MoveDirectionEnum direction) {
    const Ref<advAction> action = zone ? zone->Action() : nullptr;
    return action && action->bMove() && action->MoveDirection() == direction && action->CanExecute() &&
           !action->UseItem();
}

} // namespace

void Move2Finger::OnFirstFrame() {
    const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider();
    if (!touches) return;
    touches->OnTouchMove2FingerEnd.Add(this, &Move2Finger::OnTouchMove2FingerEnd);
    subscribed_ = true;
}

void Move2Finger::OnDestroy() {
    // Without a provider on the first frame nothing was added, so there is nothing to remove.
    if (!subscribed_) return;
    if (const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider())
        touches->OnTouchMove2FingerEnd.Remove(this, &Move2Finger::OnTouchMove2FingerEnd);
}

void Move2Finger::OnTouchMove2FingerEnd(Vec2 /*startPosition*/, Vec2 /*position*/, int /*finger*/, Vec2 direction) {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<RootObject> root = Owner().Root()->GetComponent<RootObject>();
    if ((game && game->IsGameplayLocked()) || vxApplication::IsPaused() || (root && vxApplication::IsPause(root)))
        return;
    const MoveDirectionEnum wanted = DirectionOf(direction);
    const std::vector<Ref<advActionMB>> zones =
        root ? Owner().Root()->GetComponentsInChildren<advActionMB>() : FindComponents<advActionMB>();
    // The first match in list order wins, so one swipe runs at most one action.
    const auto zone = std::ranges::find_if(zones, [&](const Ref<advActionMB>& z) { return TakesSwipe(z, wanted); });
    if (zone != zones.end()) (*zone)->Execute();
    // Sent even when no zone took the swipe, but not for one dropped by a lock or pause.
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_Move2Finger);
}

} // namespace Adv
