#include "AdvEngine/AdventureEngine/Inventory/InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"

#include <optional>

using namespace Adv;

namespace {

// The yard of the inventory fixture with the gamepad's strip in place of the mouse's: X uses the item in the strip's
// slot where the cursor is.
class GamepadDrop : public InventoryFixture {
protected:
    void StartWith(const std::vector<std::string>& items) {
        AllowErrors(R"(There is no term "Items/)");
        Start();
        for (const std::string& item : items) advInventoryManager::AddPlayerItem(Item(item));
        LoadYardAndStrip();
        DestroyNow(Find("Hud"));
        LoadScene(kGamepadStrip, "PadHud");
        TouchManager::Instance();
        GestureManager::Instance();
        input = VX::vxInputManager::Instance();
        VX::GamepadManager::Instance();
        VX::GamepadCursorController::Instance();
        pad.emplace();
        Step(3);
        hand.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(input->IsGamepadActive());
        ASSERT_TRUE(Find<advInventoryVisual_Gamepad>("PadHud/Dock")->SelectedItem());
    }

    void DropAt(Vec2 at) {
        input->SetMousePosition(Vec3(at, 0));
        Step();
        hand.PressPad(*pad, "X");
        Step(3);
    }

    Ref<VX::vxInputManager> input;
    std::optional<VirtualGamepad> pad;
};

TEST_F(GamepadDrop, XUsesTheChosenItemOnTheZoneUnderTheCursor) {
    StartWith({"Key"});
    DropAt({640, 450});
    EXPECT_TRUE(Action("Door")->IsExecuted());
    EXPECT_FALSE(advInventoryManager::IsPlayerHaveItemWithSameName("Key"));
}

// Over nothing that takes it, the item is taken up to ride with the cursor until the next drop, when it allows it.
TEST_F(GamepadDrop, OverNothingXTakesTheItemUpWhenItMayBeCarried) {
    StartWith({"Key"});
    const Ref<DragableObject> drag = Find<advInventoryVisual_Gamepad>("PadHud/Dock")->SelectedItem()->GetDrag();
    ASSERT_TRUE(drag);
    DropAt({200, 200});
    EXPECT_EQ(GestureManager::Instance()->GetCapturedCount(), 0) << "this item is not carried";
    drag->TakeForMove = true;
    DropAt({200, 200});
    EXPECT_EQ(GestureManager::Instance()->GetCapturedCount(), 1);
    EXPECT_TRUE(drag->CursorCentering);
    EXPECT_FALSE(Action("Door")->IsExecuted());
}

// The map is in two pieces: with one found, X neither uses it on the well nor takes it up.
TEST_F(GamepadDrop, AnItemStillInPiecesIsNeitherUsedNorCarried) {
    StartWith({"Map"});
    Find<advInventoryVisual_Gamepad>("PadHud/Dock")->SelectedItem()->GetDrag()->TakeForMove = true;
    DropAt({1000, 300});
    EXPECT_FALSE(Action("Well")->IsExecuted());
    DropAt({200, 200});
    EXPECT_EQ(GestureManager::Instance()->GetCapturedCount(), 0);
}

} // namespace
