/*
 * Keeps the icons handed to one cross and decides which of them are seen. Enabling a cross lists
 * it and then announces it, so that waiting icons can join through AddIcon. That places the icon
 * by direction and lock state and ends in CheckIcons, which an icon's Delete also calls. The order
 * of arrival settles which icon wins a direction.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIconParent.h"

#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIcon.h"

#include <array>

ENGINE_TYPE(VX::qvInputMapMoveIconParent, Engine::Component, PosLeft, PosRight, PosUp, PosDown, ArrowPosLeft,
            ArrowPosRight, ArrowPosUp, ArrowPosDown);

namespace VX {

namespace {

constexpr int kKinds = 4;

/// 0 to 3 for the four directions, or -1 for a kind without a slot.
int Slot(int32_t kind) { return kind >= qvInputMapMoveIcon::Left && kind <= qvInputMapMoveIcon::Down ? kind - 1 : -1; }

} // namespace

void qvInputMapMoveIconParent::OnCreate() { MyTransform = &Owner(); }

void qvInputMapMoveIconParent::OnEnable() {
    mInputMapParents->push_back(this);
    OnParentHandler.Raise(this);
}

void qvInputMapMoveIconParent::OnDisable() { std::erase(*mInputMapParents, Ref<qvInputMapMoveIconParent>(this)); }

void qvInputMapMoveIconParent::AddIcon(Ref<qvInputMapMoveIcon> icon) {
    if (!icon) return;
    icon->Owner().SetParent(MyTransform ? MyTransform : Ref<SceneObject>(&Owner()), Keep::LocalPose);
    icon->SetParent(this);
    // Both arrays must keep the order of Kind, since Slot makes the index from it: Up is 3 and
    // reads entry 2.
    const std::array<const Vec3*, kKinds> open = {&ArrowPosLeft, &ArrowPosRight, &ArrowPosUp, &ArrowPosDown};
    const std::array<const Vec3*, kKinds> locked = {&PosLeft, &PosRight, &PosUp, &PosDown};
    // A kind without a slot keeps its local position, and CheckIcons hides it.
    if (const int slot = Slot(icon->IconKind); slot >= 0) {
        icon->Owner().SetLocalPosition(*(icon->IsLock() ? locked : open)[slot]);
    }
    icons.push_back(icon);
    CheckIcons();
}

void qvInputMapMoveIconParent::CheckIcons() {
    std::erase_if(icons, [](const Ref<qvInputMapMoveIcon>& icon) { return !icon || icon->ToDestroy; });
    std::array<Ref<qvInputMapMoveIcon>, kKinds> firstOpen;
    std::array<Ref<qvInputMapMoveIcon>, kKinds> firstLocked;
    for (const Ref<qvInputMapMoveIcon>& icon : icons) {
        const int slot = Slot(icon->IconKind);
        Ref<qvInputMapMoveIcon>* keep = slot < 0 ? nullptr : icon->IsLock() ? &firstLocked[slot] : &firstOpen[slot];
        if (keep && !*keep) {
            *keep = icon;
        } else {
            icon->Owner().SetActive(false);
        }
    }
    // Given Left icons locked A, open B and open C, the loop above hides C; here B is shown and A
    // hidden. Once B is gone, C takes its place.
    for (int slot = 0; slot < kKinds; ++slot) {
        if (firstOpen[slot]) firstOpen[slot]->Owner().SetActive(true);
        if (firstLocked[slot]) firstLocked[slot]->Owner().SetActive(!firstOpen[slot]);
    }
}

} // namespace VX
