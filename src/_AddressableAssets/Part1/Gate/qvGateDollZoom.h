#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace QV1 {

/// The close-up where the child's doll is picked up: tells the gameplay menu where on the screen that happened, so
/// that the doll's hint button can fly in from there.
class qvGateDollZoom : public Component {
public:
    /// The display position of the pickup.
    static inline StaticEvent<Vec3> OnDollFinded;

    Ref<Adv::advActionMB> TakeDollAction;

    /// Where the zone of the doll's action shows on the display; the origin without a zone.
    static Vec3 PickupPosition(Ref<Adv::advActionMB> zone);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActionExecute(Ref<Adv::advAction> action);
};

} // namespace QV1
