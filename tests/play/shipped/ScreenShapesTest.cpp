#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/Graphic.h"
#include "play/PlayTest.h"

using namespace Engine;

namespace {

/// The HUD of a room at the screen shapes players have: 16:9, 4:3 and the ultra-wide 21:9.
class ShippedScreenShapes : public PlayTest, public testing::WithParamInterface<Vec2i> {};

// The inventory band, the hint and the diary buttons and the menu plate lie whole on the screen, so nothing a player
// needs is cut off at the edge.
TEST_P(ShippedScreenShapes, TheHudLiesWholeOnTheScreen) {
    options.size = GetParam();
    Enter("Gate_Courtyard");
    const std::vector<Ref<Adv::advGameplayMenu>> menus = FindComponents<Adv::advGameplayMenu>();
    ASSERT_EQ(menus.size(), 1u);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const std::vector<Ref<Adv::advDockingPane>> bands = FindComponents<Adv::advDockingPane>();
    ASSERT_EQ(bands.size(), 1u);
    const SceneObject& menu = menus.front()->Owner();
    for (const Ref<SceneObject>& part : {Ref<SceneObject>(&bands.front()->Owner()), menu.FindChild("Hints"),
                                         menu.FindChild("Diary"), menu.FindChild("MenuButton")}) {
        ASSERT_TRUE(part);
        const std::string& path = part->Name();
        const std::vector<Ref<UI::Graphic>> pictures = part->GetComponentsInChildren<UI::Graphic>();
        ASSERT_FALSE(pictures.empty()) << path;
        for (const Ref<UI::Graphic>& picture : pictures) {
            if (picture->Owner().Name() == "Glow") continue; // a halo may spill over the edge
            const Rect bounds = ScreenRectOf(*picture);
            EXPECT_TRUE(screen.Contains(bounds.Min()) && bounds.Max().x <= screen.width &&
                        bounds.Max().y <= screen.height)
                << path << "/" << picture->Owner().Name() << " at " << GetParam().x << "x" << GetParam().y
                << " lies at (" << bounds.x << ", " << bounds.y << ") size (" << bounds.width << ", " << bounds.height
                << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShippedScreenShapes,
                         testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2520, 1080}),
                         [](const testing::TestParamInfo<Vec2i>& shape) {
                             return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

/// The same HUD at the wide shapes, where the room is drawn to the screen's height and the menu follows its width.
class WideScreenShapes : public PlayTest, public testing::WithParamInterface<Vec2i> {};

// The inventory band's tab covers as much of the room at 21:9 as at 16:9: the same height and reach in the room's own
// units, measured through the room's camera, wherever the band stands on its way up or down.
TEST_P(WideScreenShapes, TheBandsTabCoversTheSameShareOfTheRoom) {
    options.size = GetParam();
    Enter("Gate_Courtyard");
    const std::vector<Ref<Adv::advDockingPane>> bands = FindComponents<Adv::advDockingPane>();
    ASSERT_EQ(bands.size(), 1u);
    const SceneObject& band = bands.front()->Owner();
    const Ref<SceneObject> tab = band.FindChild("Tab");
    ASSERT_TRUE(tab);
    const Ref<Camera> room = Find<Camera>("Gate_Courtyard/Camera");
    ASSERT_TRUE(room);
    const float pixelsPerUnit =
        (room->WorldToScreen(Vec3(640, 460, 0)).y - room->WorldToScreen(Vec3(640, 360, 0)).y) / 100;

    const Rect shown = ScreenRectOf(*tab->GetComponent<UI::Graphic>());
    // Authored on the band: 60 high, its top 114 above the band's place on the bottom edge.
    EXPECT_NEAR(shown.height / pixelsPerUnit, 60, 0.5f) << GetParam().x << "x" << GetParam().y;
    EXPECT_NEAR(shown.Max().y / pixelsPerUnit, band.LocalPosition().y + 114, 0.5f)
        << GetParam().x << "x" << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideScreenShapes,
                         testing::Values(Vec2i{1280, 720}, Vec2i{1920, 1080}, Vec2i{2000, 1000}, Vec2i{2560, 1080}),
                         [](const testing::TestParamInfo<Vec2i>& shape) {
                             return std::to_string(shape.param.x) + "x" + std::to_string(shape.param.y);
                         });

} // namespace
