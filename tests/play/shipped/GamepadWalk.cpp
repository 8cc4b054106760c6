// The player's hands as a gamepad alone: the stick steers the cursor, A touches, A held while steering drags, the
// shoulders step the gamepad strip and X uses its framed item, the cross takes a room's exits.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Tyvelle/TyvelleController.h"

#include <algorithm>
#include <map>

using namespace Engine;

namespace {

/// The stick's lean for what is left of the way: full far off, gentle close by, none within a few pixels.
float Lean(float left) {
    return std::abs(left) < 4 ? 0 : std::copysign(std::clamp(std::abs(left) / 150, 0.3f, 1.0f), left);
}

bool PadIsTheInput() {
    const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance();
    return input && input->IsGamepadActive();
}

const char* CrossFor(Adv::MoveDirectionEnum direction) {
    static const std::map<Adv::MoveDirectionEnum, const char*> cross{{Adv::MoveDirectionEnum::Forward, "DPadUp"},
                                                                     {Adv::MoveDirectionEnum::Back, "DPadDown"},
                                                                     {Adv::MoveDirectionEnum::Left, "DPadLeft"},
                                                                     {Adv::MoveDirectionEnum::Right, "DPadRight"}};
    const auto found = cross.find(direction);
    return found == cross.end() ? nullptr : found->second;
}

} // namespace

Vec2 ShippedGame::Pointer() { return Vec2(VX::vxInputManager::Instance()->GetMousePosition()); }

void ShippedGame::PlugInPad() {
    pad.emplace();
    Step(2);
}

void ShippedGame::PullOutPad() {
    pad.reset();
    Step(2);
}

void ShippedGame::SteerTo(Vec2 target) {
    if (!PadIsTheInput()) {
        // While an item flies to the strip the game keeps the hand that took it.
        ASSERT_TRUE(StepUntil([] { return !VX::vxInputManager::Instance()->LockChangeState; }, 5));
        // A lean of the stick takes the pad up, as a thumb does before the first press; the hub hears a lean to
        // the left, not to the right.
        pad->Set("LeftStickX", -0.5f);
        Step(2);
        pad->Set("LeftStickX", 0);
        Step();
    }
    for (int frame = 0; frame < 600 && glm::distance(Pointer(), target) > 6; ++frame) {
        const Vec2 left = target - Pointer();
        pad->Set("LeftStickX", Lean(left.x));
        pad->Set("LeftStickY", Lean(left.y));
        Step();
    }
    pad->Set("LeftStickX", 0);
    pad->Set("LeftStickY", 0);
    Step(2);
    ASSERT_LT(glm::distance(Pointer(), target), 12) << "the cursor did not get to " << target.x << ", " << target.y;
}

void ShippedGame::PadTap(Ref<SceneObject> object) {
    ASSERT_TRUE(object);
    SteerTo(ScreenOf(object));
    input.PressPad(*pad, "A");
}

void ShippedGame::PadUseItem(std::string_view item, Ref<SceneObject> target) {
    ASSERT_TRUE(target);
    const Ref<Adv::advInventoryItem> found =
        Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true);
    ASSERT_TRUE(found) << item;
    if (!PadIsTheInput()) SteerTo(Pointer());
    const Ref<Adv::advInventoryVisual_Base> shown = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    const Ref<Adv::advInventoryVisual_Gamepad> strip = shown ? shown.As<Adv::advInventoryVisual_Gamepad>() : nullptr;
    ASSERT_TRUE(strip) << "the gamepad strip is not shown";
    const Ref<Adv::advInventoryItemVisual> view = strip->GetVisualItem(found);
    ASSERT_TRUE(view) << item << " has no view in the gamepad strip";
    const auto indexOf = [&](const Ref<Adv::advInventoryItemVisual>& wanted) {
        return std::ranges::find(strip->GetVisualItems(), wanted) - strip->GetVisualItems().begin();
    };
    for (int steps = 0; steps < 20 && strip->SelectedItem() != view; ++steps) {
        input.PressPad(*pad, indexOf(view) > indexOf(strip->SelectedItem()) ? "RightShoulder" : "LeftShoulder");
        StepSeconds(0.4);
    }
    ASSERT_EQ(strip->SelectedItem(), view) << "the shoulders did not bring " << item << " into the frame";
    SteerTo(ScreenOf(target));
    input.PressPad(*pad, "X");
}

void ShippedGame::PadDrag(Vec2 from, const std::vector<Vec2>& way) {
    SteerTo(from);
    pad->Press("A");
    Step();
    for (const Vec2& to : way) SteerTo(to);
    pad->Release("A");
    Step(2);
}

bool ShippedGame::PadTakeExit(const Ref<Adv::advAction>& passage) {
    const char* cross = CrossFor(passage->MoveDirection());
    if (!cross) return false;
    if (!PadIsTheInput()) SteerTo(Pointer());
    const std::string target = passage->MoveToSceneName();
    input.PressPad(*pad, cross);
    // Not a failure by itself: a room without arrows on the cross is left through its zone instead.
    for (int frame = 0; frame < 90; ++frame) {
        if (CurrentRoom() == target) {
            ++exitsByDirection;
            return true;
        }
        Step();
    }
    return false;
}

void ShippedGame::PadPressKey(std::string_view key) {
    const Ref<VX::TyvelleController> keyboard = VX::TyvelleController::Get();
    ASSERT_TRUE(keyboard) << "no keyboard is open";
    const auto lit = [&] { return keyboard->SelectedKey(); };
    const auto wanted = [&]() -> Ref<SceneObject> {
        for (const Ref<VX::ButtonBase>& button : FindComponents<VX::ButtonBase>()) {
            if (button->Owner().Name() == key && button->Owner().IsWithin(&keyboard->Owner())) return &button->Owner();
        }
        return nullptr;
    };
    const Ref<SceneObject> target = wanted();
    ASSERT_TRUE(target) << "the keyboard shows no key " << key;
    // The first touch of the cross lights a key; then row by row, and along the row, as a thumb walks it.
    if (!lit()) input.PressPad(*pad, "DPadRight");
    for (int presses = 0; presses < 40 && lit() && lit()->Owner().Name() != key; ++presses) {
        const Vec2 at = ScreenOf(&lit()->Owner());
        const Vec2 to = ScreenOf(target);
        const char* cross = std::abs(to.y - at.y) > 10 ? (to.y > at.y ? "DPadUp" : "DPadDown")
                                                       : (to.x > at.x ? "DPadRight" : "DPadLeft");
        input.PressPad(*pad, cross);
    }
    ASSERT_TRUE(lit() && lit()->Owner().Name() == key) << "the cross did not reach " << key;
    input.PressPad(*pad, "A");
    StepSeconds(0.3);
}
