#include "AdvEngine/AdventureEngine/Inventory/InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/Minigames/Interface/MinigameInventoryZone.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "Engine/Input/InputInjection.h"

using namespace Adv;

namespace {

/// A board piece that goes to the inventory when it is dropped on the inventory's zone, as the pieces of minigames
/// played with the inventory do.
class ToInventory : public Component, public IDropHandler {
public:
    bool taken = false;

    bool DropHandler(Ref<DragableObject> /*dragable*/, Ref<DropZone> zone) override {
        taken = zone && zone->Owner().GetComponent<Minigames::MinigameInventoryZone>();
        return taken;
    }

private:
    void OnEnable() override { Owner().GetComponent<DragableObject>()->OnDrop.push_back(this); }
};

} // namespace

ENGINE_TYPE(ToInventory, Engine::Component);

namespace {

/// The yard under the game's own HUD, with a piece of some minigame lying on its board.
class InventoryZone : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": [
            "VX.GameManager", "Adv.advGameplayMenuManager", "Adv.advInventoryVisualActionManager"]})");
        Launch("Boot");
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        GestureManager::Instance();
        TouchManager::Instance();
        advInventoryManager::AddPlayerItem(Item("Key"));
        LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"CullingMask": ["Default"]}},
            "Piece": {"position": [640, 420], "BoxCollider2D": {"Size": [80, 80]}, "DragableObject": {},
                      "SpriteRenderer": {}, "ToInventory": {}}}})",
                  "Gate_Yard");
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(advInventoryVisual_Base::GetAdvInventoryVisual()); }, 2));
        strip = advInventoryVisual_Base::GetAdvInventoryVisual().As<advInventoryVisual>();
        StepUntil([this] { return !strip->IsItemsCreation() && strip->GetVisualItems().size() == 1; }, 2);
        StepSeconds(1);
    }

    /// The middle of the HUD's inventory zone, on the screen.
    Vec2 ZoneCentre() const {
        const Ref<SceneObject> zone = strip->Owner().FindChild("MinigameInventoryZone");
        EXPECT_TRUE(zone && zone->GetComponent<Minigames::MinigameInventoryZone>());
        return Vec2(zone->Position());
    }

    Ref<advInventoryVisual> strip;
};

TEST_F(InventoryZone, APieceDroppedOnTheStripReachesTheInventorysZone) {
    hand.MouseDrag({640, 420}, ZoneCentre() + Vec2(-300, 0), 8);
    EXPECT_TRUE(Find<ToInventory>("Gate_Yard/Piece")->taken);
}

TEST_F(InventoryZone, AnItemPutBackOnTheStripIsNoWrongUse) {
    const Vec2 key(strip->GetVisualItem(Item("Key"))->Owner().Position());
    // Taken up into the room and brought back down onto the strip.
    InputInjection::MouseButton(key, 0, true);
    Step();
    for (const Vec2& at : {key + Vec2(0, 60), key + Vec2(0, 250), key + Vec2(60, 120), key + Vec2(120, 0)}) {
        InputInjection::MouseMove(at);
        Step();
    }
    InputInjection::MouseButton(key + Vec2(120, 0), 0, false);
    Step(3);
    EXPECT_FALSE(GameManager::Instance()->GetTutorialPanel()) << "no wrong-item hint";
    EXPECT_TRUE(strip->GetVisualItem(Item("Key")));
}

} // namespace
