/*
 * Copies the icon and, when a close button is found by its tag, attaches the copy to it. The
 * button and name passed in are not used.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapIcon_CloseZoom.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(VX::qvInputMapIcon_CloseZoom, VX::GamepadButtonIcon);

namespace VX {

Ref<GamepadButtonIcon> qvInputMapIcon_CloseZoom::Create(Ref<GamepadButtonBase> /*button*/,
                                                        const std::string& /*buttonName*/, bool /*hold*/) {
    const Ref<GamepadButtonIcon> copy = Instantiate(Ref<GamepadButtonIcon>(this));
    const Ref<SceneObject> closeButton = copy ? Scenes::FindWithTag(CloseZoomTag) : nullptr;
    // Without a tagged button the copy keeps its own parent and position; if copying failed, this
    // returns null.
    if (!closeButton) return copy;
    copy->Owner().SetParent(closeButton, Keep::WorldPose);
    copy->Owner().SetLocalScale(Vec3(1));
    if (const Ref<Collider2D> collider = closeButton->GetComponent<Collider2D>()) {
        // A centre of (4, 3) with extents of (0.5, 0.5) puts the icon at (4.5, 2.5, 0).
        const Bounds bounds = collider->WorldBounds();
        // The lower right corner of the button.
        copy->Owner().SetPosition({bounds.Center().x + bounds.Extents().x, bounds.Center().y - bounds.Extents().y, 0});
    }
    return copy;
}

} // namespace VX
