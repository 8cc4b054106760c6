/*
 * Launches the widget gallery at three screen shapes and checks the canvas scale, the title's
 * pixel size and that no glyph is missing.
 */
#include "support/GameTest.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using WidgetGalleryTest = GameTest;

TEST_F(WidgetGalleryTest, TheGalleryLaysOutSharpAtEveryShapeOfScreen) {
    options.picture = PictureMode::Offscreen;
    // Each factor is the smaller ratio to 1280 x 720: 1024 / 1280 = 0.8 beats 768 / 720, and 1080
    // / 720 = 1.5 beats 2560 / 1280.
    const std::pair<Vec2i, float> screens[] = {{{1024, 768}, 0.8f}, {{1280, 720}, 1}, {{2560, 1080}, 1.5f}};
    for (const auto& [screen, factor] : screens) {
        options.size = screen;
        Launch("WidgetGallery");
        Step(2);
        EXPECT_FLOAT_EQ(Find<Canvas>("WidgetGallery/Canvas")->ScaleFactor(), factor);
        // Text is laid out at the screen's own pixels, so it is as sharp as the screen allows.
        const Ref<Text> title = Find<Text>("WidgetGallery/Canvas/Title");
        const Vec2 box = title->RectTransformOf()->Size();
        EXPECT_EQ(title->Layout().Picture().size, Vec2i(glm::ceil(box * factor))) << screen.x;
        EXPECT_EQ(title->Layout().MissingGlyphs(), 0);
        EXPECT_EQ(Find<Text>("WidgetGallery/Canvas/Panel/Note")->Layout().MissingGlyphs(), 0);
        // The next round launches afresh with its own screen size.
        Quit();
    }
}

} // namespace
