/*
 * Enabling the component runs the whole copy: each settings component found under the owner is
 * paired with each non-null destination, and CopyTo looks there for an object of the same name.
 * Where the source has an icon point, AnchorFor supplies a counterpart inside the destination.
 * Names are the link between the two trees, so a source without a namesake is skipped.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/CloneGamepadObjectComponents.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "Engine/Content/Instantiate.h"

ENGINE_TYPE(VX::CloneGamepadObjectComponents, Engine::Component, DestObjects, GamepadAnchorName);

namespace VX {

void CloneGamepadObjectComponents::OnEnable() { AddSettingsToDestObjects(); }

void CloneGamepadObjectComponents::AddSettingsToDestObjects() {
    for (const Ref<GamepadObjectSettings>& source : Owner().GetComponentsInChildren<GamepadObjectSettings>()) {
        for (const Ref<SceneObject>& destination : DestObjects) {
            if (destination) CopyTo(*source, *destination);
        }
    }
}

void CloneGamepadObjectComponents::CopyTo(const GamepadObjectSettings& source, SceneObject& destination) const {
    const Ref<SceneObject> target = destination.FindDescendant(source.Owner().Name());
    if (!target) return;
    // A settings component already on the target is reused, but its settings are replaced as a
    // whole.
    const Ref<GamepadObjectSettings> settings = target->GetOrAddComponent<GamepadObjectSettings>();
    settings->Settings = source.Settings.Clone();
    // The copy must not go on using the icon point in the source's tree, so it gets an anchor of
    // its own.
    if (source.Settings.IconPoint) settings->Settings.IconPoint = AnchorFor(source, destination, *target);
}

// Reuses the anchor an earlier copy left, so copying twice adds nothing.
Ref<SceneObject> CloneGamepadObjectComponents::AnchorFor(const GamepadObjectSettings& source, SceneObject& destination,
                                                         SceneObject& target) const {
    const Ref<SceneObject> iconPoint = source.Settings.IconPoint;
    const Ref<SceneObject> iconParent = iconPoint->Parent();
    if (const Ref<SceneObject> holder = iconParent ? destination.FindDescendant(iconParent->Name()) : nullptr) {
        for (const Ref<SceneObject>& child : holder->Children()) {
            if (child->Name() == GamepadAnchorName) return child;
        }
    }
    const Ref<SceneObject> anchor = Instantiate(iconPoint, Ref<SceneObject>(&target));
    anchor->SetName(GamepadAnchorName);
    anchor->SetLocalScale(Vec3(1, 1, 1));
    // The offset from the source's parent is kept, now measured from the target.
    anchor->SetLocalPosition(iconPoint->LocalPosition());
    return anchor;
}

} // namespace VX
