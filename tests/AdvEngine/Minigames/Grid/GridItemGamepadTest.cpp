/*
 * Checks which button marks a grid piece shows as it is hovered, carried and laid, first with the
 * mouse and then with a virtual gamepad. SetUp writes three marker prefabs and opens a board with
 * one block; Shown turns the icons now present into a short string such as "Move Put". The mouse
 * test runs without a pad and expects the hover and drag flags to change while no mark appears.
 * The pad test must call PlugPad first, which connects the pad and makes it the active input.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Grid/GridItem_Gamepad.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "support/InputDriver.h"

#include <optional>

using namespace Engine;
using Minigames::GridItem;
using Minigames::GridItem_Gamepad;

namespace {

/// A board of 4 by 1 cells of 100 at (340, 310): a block that is dragged freely onto free cells. Each mark is an empty
/// icon named for what it shows.
constexpr std::string_view kBoard = R"(
    "Board": {"position": [340, 310],
              "GridController": {"CellCountX": 4, "CellCountY": 1, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Block"]},
              "children": {
      "Zone": {"position": [200, 50], "BoxCollider2D": {"Size": [400, 100]}, "DropZone": {}},
      "Block": {"position": [50, 50], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": true},
                "GridItem": {"controller": "..", "Anchor": "Center", "MoveInGrid": false},
                "GridItem_Gamepad": {"PressIconPrefab": "@Press", "MoveIconPrefab": "@Move", "PutIconPrefab": "@Put",
                                     "PressActionName": "CursorClick"}}}})";

// The board's left edge is at 340 and its cells are 100 wide, so the block starts centred on (390,
// 360).
class GridItemGamepadTest : public PiecesFixture {
protected:
    // The prefabs are written before Open because the block refers to them by name. Each one holds
    // a single child named after its mark, which is how Shown tells them apart.
    void SetUp() override {
        for (const char* mark : {"Press", "Move", "Put"}) {
            WriteResource(
                std::string(mark) + ".json",
                fmt::format(R"({{"GamepadZoneIcon": {{"IsStatic": true}}, "children": {{"{}": {{}}}}}})", mark));
        }
        Open(kBoard);
    }

    static Ref<GridItem_Gamepad> Marks(std::string_view item) {
        return Find<GridItem_Gamepad>(Path("Board/" + std::string(item)));
    }
    /// The mark shown as `Icon` and as `PutIcon`: "Press", "Move", "Put" or "-".
    static std::string Shown(std::string_view item) {
        // "-" means no icon at all, while "?" means an icon that came from none of the three
        // prefabs, so a wrong prefab does not pass for a missing one.
        const auto name = [](const Ref<VX::GamepadZoneIcon>& icon) -> std::string {
            if (!icon) return "-";
            for (const char* mark : {"Press", "Move", "Put"}) {
                if (icon->Owner().FindChild(mark)) return mark;
            }
            return "?";
        };
        return name(Marks(item)->Icon) + " " + name(Marks(item)->PutIcon);
    }
    // Centre of a column in world coordinates: Cell(2) is 340 + 200 + 50 = 590.
    static Vec2 Cell(int x) { return {340 + 100 * x + 50, 360}; }

    // Being connected is not enough: a button press is what switches the active input to the pad.
    // The ASSERT ends only this helper if it fails, not the test that called it.
    void PlugPad() {
        VX::GamepadManager::Instance();
        pad.emplace();
        Step(2);
        hand.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive());
    }
    // Places the cursor directly, so hovering does not depend on the stick's speed.
    void CursorTo(Vec2 at) {
        VX::vxInputManager::Instance()->SetMousePosition(Vec3(at, 0));
        Step(2);
    }
    /// The stick held one way for some frames.
    void Steer(float x, int frames) {
        // The stick keeps its value until it is set again, so it is put back to 0 or the cursor
        // would go on moving.
        pad->Set("LeftStickX", x);
        Step(frames);
        pad->Set("LeftStickX", 0);
        Step(2);
    }

    // Empty until PlugPad fills it, which keeps the mouse test free of any pad.
    std::optional<VirtualGamepad> pad;
    InputDriver hand{[this] { Step(); }};
};

TEST_F(GridItemGamepadTest, WithTheMouseNoMarkShowsButTheHoverAndTheDragAreFollowed) {
    // The false result does not mean the call was ignored: the hover is still recorded, as the
    // next line shows.
    EXPECT_FALSE(Marks("Block")->ZoneOver(nullptr, true)) << "the hover is left to the pointer";
    EXPECT_TRUE(Marks("Block")->IsOver);
    EXPECT_EQ(Shown("Block"), "- -");
    InputInjection::MouseButton(Cell(0), 0, true);
    Step();
    // Six moves of 20 bring the pointer to 510, inside column 1, which spans 440 to 540. The
    // release at its centre, 490, then lays the block there.
    for (int i = 1; i <= 6; ++i) {
        InputInjection::MouseMove(Cell(0) + Vec2(20.0f * static_cast<float>(i), 0));
        Step();
    }
    EXPECT_TRUE(Marks("Block")->IsMoving);
    EXPECT_EQ(Shown("Block"), "- -");
    InputInjection::MouseButton(Cell(1), 0, false);
    StepSeconds(0.5);
    EXPECT_FALSE(Marks("Block")->IsMoving);
    EXPECT_EQ(Find<GridItem>(Path("Board/Block"))->X, 1);
}

TEST_F(GridItemGamepadTest, ThePadShowsThePressMarkOverAnItemTheMoveMarkWhileItIsCarriedAndThePutMarkOnceLetGo) {
    PlugPad();
    CursorTo(Cell(0));
    EXPECT_EQ(Shown("Block"), "Press -");
    CursorTo(Cell(2));
    EXPECT_EQ(Shown("Block"), "- -") << "the cursor left it";

    CursorTo(Cell(0));
    // Held and steered: the block is carried, and A still held keeps the put mark away.
    pad->Press("A");
    Step(2);
    // Ten frames of steering with A held make a drag, as opposed to the tap further down.
    Steer(1, 10);
    EXPECT_TRUE(Marks("Block")->IsMoving);
    EXPECT_TRUE(Marks("Block")->IsPress);
    EXPECT_EQ(Shown("Block"), "Move -");
    pad->Release("A");
    Step(2);
    EXPECT_FALSE(Marks("Block")->IsMoving) << "let go, it is laid";
    EXPECT_EQ(Shown("Block"), "Press -");
    // How far the block gets depends on the cursor's speed, so the test asks only that it left
    // column 0.
    const int laidAt = Find<GridItem>(Path("Board/Block"))->X;
    EXPECT_GT(laidAt, 0);

    // A tap takes it up to carry: the put mark asks for A, hidden while A is down.
    hand.PressPad(*pad, "A");
    // A is up during this steering, so the block is carried by the tap alone and the put mark can
    // show.
    Steer(1, 4);
    EXPECT_EQ(Shown("Block"), "Move Put");
    pad->Press("A");
    Step(2);
    // The press only hides the put mark; the block is laid by the release.
    EXPECT_EQ(Shown("Block"), "Move -");
    pad->Release("A");
    Step(2);
    EXPECT_FALSE(Marks("Block")->IsMoving) << "the second tap lays it";
    EXPECT_EQ(Shown("Block"), "Press -");
}

} // namespace
