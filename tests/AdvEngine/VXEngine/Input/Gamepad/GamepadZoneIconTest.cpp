/*
 * Checks the mark that a gamepad shows for a zone: its size, its place, its flashes and its
 * removal. The tests call Start first, which launches the game with its input managers, makes the
 * gamepad the current input method and loads the rooms. They then make marks with
 * GamepadZoneIcon::Create from one shared template, and count the live ones through the static
 * list behind GetGamepadZoneIcon.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

class GamepadZoneIconTest : public GameTest {
protected:
    // A helper and not SetUp, because the size must be in the options before Launch and one test
    // launches twice with different sizes.
    void Start(std::optional<Vec2i> size = {}) {
        options.size = size;
        Launch();
        TouchManager::Instance();
        input = vxInputManager::Instance();
        GamepadManager::Instance();
        input->SetCurrentInputMethod(vxInputManager::InputMethod::Gamepad);
        LoadScene(R"({"children": {"Camera": {"position": [640, 360, -10], "Camera": {}}}})", "Eye");
        // The root's scale of 2 is what a mark hung under it has to undo: 1 / 2 gives the local
        // scale of 0.5.
        LoadScene(R"({"scale": [2, 2, 1], "children": {"Zone": {"position": [100, 100]}}})");
        Step();
    }

    static Ref<SceneObject> Template() { return Resources::Load<SceneObject>("Input/GamepadZoneIcon"); }

    static Rgba ColourOf(const Ref<GamepadZoneIcon>& icon, std::string_view part) {
        return icon->Owner().FindChild(part)->GetComponent<SpriteRenderer>()->Color();
    }

    Ref<vxInputManager> input;
};

// The zone's scale is cancelled; on a screen narrower than wide the height is squeezed to keep the mark round.
TEST_F(GamepadZoneIconTest, TheMarkKeepsItsSizeAndProportion) {
    // The second height comes from the aspect: 4:3 is 0.75 of 16:9, so 0.5 * 0.75 = 0.375.
    for (const auto& [size, height] : {std::pair{Vec2i(1280, 720), 0.5f}, std::pair{Vec2i(1024, 768), 0.375f}}) {
        Start(size);
        const Ref<GamepadZoneIcon> icon = GamepadZoneIcon::Create(Template(), Find("Test/Zone"), Vec3(0));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Owner().Parent(), Find("Test")) << "at the top of the zone's tree";
        EXPECT_FLOAT_EQ(icon->Owner().LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(icon->Owner().LocalScale().y, height);
        Quit();
    }
}

TEST_F(GamepadZoneIconTest, AMovingMarkFollowsTheCursorAndAStaticOneStays) {
    Start();
    const Ref<GamepadZoneIcon> moving = GamepadZoneIcon::Create(Template(), Find("Test/Zone"), Vec3(0));
    input->SetMousePosition({500, 400, 0});
    Step();
    EXPECT_LT(glm::distance(Vec2(moving->Owner().Position()), Vec2(500, 400)), 0.01f);
    EXPECT_FALSE(moving->UseItemIcon->IsActiveSelf()) << "no item is chosen";

    // Without a camera for its zone, a static mark stands at the point given.
    LoadScene(R"({"children": {"Niche": {"layer": 9}}})", "Dark");
    // Create takes the flag over from the shared template, so it is set there just for this call
    // and put back at once; otherwise later marks would be static too.
    Template()->GetComponent<GamepadZoneIcon>()->IsStatic = true;
    const Ref<GamepadZoneIcon> still = GamepadZoneIcon::Create(Template(), Find("Dark/Niche"), {70, 80, 0});
    Template()->GetComponent<GamepadZoneIcon>()->IsStatic = false;
    input->SetMousePosition({900, 100, 0});
    Step();
    EXPECT_LT(glm::distance(Vec2(still->Owner().Position()), Vec2(70, 80)), 0.01f);
    EXPECT_EQ(GamepadZoneIcon::GetGamepadZoneIcon().size(), 2u);
}

TEST_F(GamepadZoneIconTest, AClickFlashesTheClickPartsAndADropTheDropParts) {
    Start();
    const Ref<GamepadZoneIcon> icon = GamepadZoneIcon::Create(Template(), Find("Test/Zone"), Vec3(0));
    Step();
    // No item is chosen here either, so the part is switched on by hand.
    icon->UseItemIcon->SetActive(true);
    const Rgba pressed = icon->Owner().FindChild("Ring")->GetComponent<GamepadIcon_PressEffect>()->ColorPressed;
    icon->OnButtonClick();
    EXPECT_EQ(ColourOf(icon, "Ring"), pressed);
    EXPECT_EQ(ColourOf(icon, "UseItem"), Rgba::White());
    // The first flash must be over before the drop, or a coloured Ring could not be told from one
    // the drop had lit.
    StepSeconds(0.3);
    EXPECT_EQ(ColourOf(icon, "Ring"), Rgba::White()) << "the flash ends";
    icon->OnButtonDropClick();
    EXPECT_EQ(ColourOf(icon, "UseItem"), pressed);
    EXPECT_EQ(ColourOf(icon, "Ring"), Rgba::White());
}

TEST_F(GamepadZoneIconTest, EveryMarkGoesWhenThePadDoes) {
    Start();
    GamepadZoneIcon::Create(Template(), Find("Test/Zone"), Vec3(0));
    // A second mark for the same zone is added beside the first and does not replace it.
    GamepadZoneIcon::Create(Template(), Find("Test/Zone"), Vec3(0));
    Step();
    ASSERT_EQ(GamepadZoneIcon::GetGamepadZoneIcon().size(), 2u);
    // A mouse click takes the game off the gamepad; the marks are gone by the end of the next
    // frame.
    InputDriver([this] { Step(); }).Click({640, 360});
    Step();
    EXPECT_TRUE(GamepadZoneIcon::GetGamepadZoneIcon().empty());
}

} // namespace
