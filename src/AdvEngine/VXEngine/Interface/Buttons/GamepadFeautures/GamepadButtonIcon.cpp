/*
 * Copies an icon template to a button and keeps the copy at the right spot on the screen. The
 * first Create unpacks the button and passes on to the second, which runs on the template and sets
 * up the copy's scale, layer, cameras and labels. UpdatePositionAndSize then places it, once at
 * creation and again in each late frame. AnchorPoint supplies the spot to follow, either the icon
 * point or a corner of the parent's rectangle.
 */
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(VX::GamepadButtonIcon, Engine::Component, ButtonNames, ActionNames, HoldIcon, UiIcon);

namespace VX {

namespace {

// Added to a label's sibling index: a label at 2 asks for place 102, behind the pictures in the
// order and so drawn after them.
constexpr int kTextsLater = 100;

bool UnderCanvas(const SceneObject& object) {
    return object.GetComponentInParents<UI::Canvas>(Inactive::Include) != nullptr;
}

} // namespace

Ref<GamepadButtonIcon> GamepadButtonIcon::Create(Ref<GamepadButtonBase> button, const std::string& buttonName,
                                                 bool hold) {
    if (!button) return nullptr;
    return Create(Ref<SceneObject>(&button->Owner()), button->IconPoint, buttonName, hold);
}

Ref<GamepadButtonIcon> GamepadButtonIcon::Create(Ref<SceneObject> buttonTransform, Ref<SceneObject> iconPoint,
                                                 const std::string& buttonName, bool hold) {
    if (!buttonTransform) return nullptr;
    const Ref<SceneObject> parent = iconPoint ? iconPoint : buttonTransform;
    const Ref<SceneObject> copy =
        Instantiate(Ref<SceneObject>(&Owner()), Placement{.parent = parent, .position = Owner().LocalPosition()});
    const Ref<GamepadButtonIcon> icon = copy ? copy->GetComponent<GamepadButtonIcon>() : nullptr;
    if (!icon) return nullptr;
    // Only under a canvas does the template's own scale count. With a template scale of 0.5 and a
    // parent scale of 2, the local scale becomes 1 on a canvas and 2 in the scene.
    icon->OriginScale = UnderCanvas(*parent) ? copy->LocalScale() : Vec3(1);
    copy->SetLayer(parent->Layer());
    for (const Ref<SceneObject>& child : copy->Children()) child->SetLayer(parent->Layer());
    icon->IconParent = iconPoint;
    icon->ObjectCamera = CameraUtilities::FindObjectRenderCamera(copy);
    icon->UICamera = CameraUtilities::FindObjectRenderCamera(buttonTransform);
    // The icon's labels draw over its pictures.
    for (const Ref<UI::Text>& text : copy->GetComponentsInChildren<UI::Text>(Inactive::Include)) {
        text->Owner().SetSiblingIndex(text->Owner().SiblingIndex() + kTextsLater);
    }
    if (const Ref<UI::WorldText> label = copy->GetComponent<UI::WorldText>()) label->SetText(buttonName);
    if (icon->HoldIcon) icon->HoldIcon->SetActive(hold);
    copy->SetLocalEulerAngles(Vec3(0));
    // Places the copy at once, without waiting for the first late frame.
    icon->UpdatePositionAndSize();
    return icon;
}

void GamepadButtonIcon::OnLateFrame() { UpdatePositionAndSize(); }

Vec3 GamepadButtonIcon::AnchorPoint() const {
    if (IconParent) return IconParent->Position();
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<UI::RectTransform> rect = parent->GetComponent<UI::RectTransform>();
    if (!rect) return Vec3(0);
    // Lower left, upper left, upper right, lower right; a mirrored parent flips the corner.
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    // Mirroring swaps the sides of the corners. With a parent x scale of -1, corner 0 may lie at x
    // 100 and corner 2 at x 0; taking corner 0 keeps the icon on the right.
    const Vec3 scale = parent->WorldScale();
    const float x = scale.x < 0 ? corners[0].x : corners[2].x;
    const float y = scale.y < 0 ? corners[0].y : corners[2].y;
    return {x, y, corners[0].z};
}

void GamepadButtonIcon::UpdatePositionAndSize() {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return;
    const Vec3 parentScale = parent->WorldScale();
    // A mirrored parent makes this scale negative too, and the signs cancel: -1 here under a
    // parent of -1 shows the picture unmirrored.
    Owner().SetLocalScale({OriginScale.x * parentScale.x, OriginScale.y * parentScale.y, 1});
    const Vec3 anchor = AnchorPoint();
    // A camera that was not found at creation is looked for again on each update.
    if (!ObjectCamera) ObjectCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    if (!UICamera) UICamera = CameraUtilities::FindObjectRenderCamera(parent);
    if (UICamera && ObjectCamera) {
        // The button's camera turns the anchor into a screen point, and the icon's camera turns
        // that back into a world point. The two thus meet on the screen even when their cameras
        // differ.
        Owner().SetPosition(ObjectCamera->ScreenToWorld(UICamera->WorldToScreen(anchor)));
        return;
    }
    // On a canvas over the screen the icon and its button share one space.
    if (UnderCanvas(*parent)) {
        Owner().SetPosition(anchor);
        return;
    }
    Log::Error(fmt::format("Camera not founded for button: {} - {}", parent->Name(), parent->Path()), parent);
}

void GamepadButtonIcon::OnButtonClick() {
    for (const Ref<GamepadIcon_PressEffect>& effect : Owner().GetComponentsInChildren<GamepadIcon_PressEffect>())
        effect->StartEffect();
}

} // namespace VX
