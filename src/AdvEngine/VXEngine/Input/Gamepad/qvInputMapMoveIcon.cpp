/*
 * Builds the arrow icon for a gamepad button whose action has bMove or bMoveZoom set, and hands it
 * to the first enabled cross. Create picks the open or the locked prefab, copies it and marks the
 * copy before a cross places it. With no cross yet, the copy hides under its button and remembers
 * itself, until a cross raises OnParentHandler on being enabled and HandleParent moves the icon
 * there.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIcon.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapMoveIconParent.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"
#include "Engine/Content/Instantiate.h"

ENGINE_TYPE(VX::qvInputMapMoveIcon, VX::GamepadButtonIcon, IconKind, LockPrefab, _isLock);

namespace VX {

namespace {

Ref<qvInputMapMoveIconParent> FirstEnabledCross() {
    for (const Ref<qvInputMapMoveIconParent>& cross : qvInputMapMoveIconParent::InputMapParents()) {
        if (cross && cross->IsActiveAndEnabled()) return cross;
    }
    return nullptr;
}

} // namespace

Ref<GamepadButtonIcon> qvInputMapMoveIcon::Create(Ref<GamepadButtonBase> button, const std::string& /*buttonName*/,
                                                  bool /*hold*/) {
    if (const Ref<qvInputMapMoveIconParent> cross = FirstEnabledCross()) mParent = cross;
    const Ref<Adv::advActionMB> zone = button ? button->ActionMB() : nullptr;
    const Ref<Adv::advAction> action = zone ? zone->Action() : nullptr;
    if (!action || (!action->bMove() && !action->bMoveZoom())) return nullptr;

    const bool open = action->CanExecute() && !action->UseItem();
    // An action that cannot execute now, or for which UseItem() holds, gets the locked icon; once
    // it has been executed it gets none.
    if (!open && action->IsExecuted()) return nullptr;
    const Ref<qvInputMapMoveIcon> original = open ? Ref<qvInputMapMoveIcon>(this) : LockPrefab;
    if (!original) return nullptr;
    const Ref<qvInputMapMoveIcon> copy = Instantiate(original);
    if (!copy) return nullptr;
    // Both fields must be set before AddIcon, which picks the place by them. The locked copy takes
    // its direction from this icon, not from LockPrefab.
    copy->_isLock = !open;
    copy->IconKind = IconKind;
    if (mParent) {
        mParent->AddIcon(copy);
    } else {
        // No cross yet: the icon waits hidden under its button for the first one enabled.
        copy->Owner().SetParent(&button->Owner(), Keep::LocalPose);
        copy->mIconLate = copy;
        copy->Owner().SetActive(false);
    }
    return copy;
}

void qvInputMapMoveIcon::Delete() {
    if (mParent) mParent->CheckIcons();
}

void qvInputMapMoveIcon::OnCreate() {
    qvInputMapMoveIconParent::OnParentHandler.Add(this, &qvInputMapMoveIcon::HandleParent);
}

void qvInputMapMoveIcon::OnDestroy() {
    qvInputMapMoveIconParent::OnParentHandler.Remove(this, &qvInputMapMoveIcon::HandleParent);
}

void qvInputMapMoveIcon::HandleParent(Ref<qvInputMapMoveIconParent> cross) {
    mParent = cross;
    if (!mIconLate || !cross) return;
    // AddIcon appends without looking for duplicates, so an icon already under this cross must not
    // be added again.
    if (mIconLate->Owner().Parent() == Ref<SceneObject>(&cross->Owner())) return;
    cross->AddIcon(mIconLate);
}

} // namespace VX
