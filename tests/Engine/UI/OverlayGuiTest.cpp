#include "support/InputDriver.h"
#include "support/PictureTest.h"

#include "Engine/UI/FrameRateCounter.h"
#include "Engine/UI/OverlayGui.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

/// Runs the test's widgets in the overlay pass of every frame.
class GuiPanel : public Component {
public:
    std::function<void()> draw;

protected:
    void OnOverlay() override {
        if (draw) draw();
    }
};

/// Whether any pixel of the screen's rectangle, from the top left, differs from black.
bool AnyLit(const Texture& shot, Rect rect) {
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            const Rgba pixel = shot.Pixel(x, PictureTest::kScreen.y - 1 - y);
            if (pixel.r + pixel.g + pixel.b > 0.1f) return true;
        }
    }
    return false;
}

/// The screen point, from the bottom left, at the centre of a rectangle from the top left.
Vec2 Centre(Rect rect) { return {rect.Center().x, PictureTest::kScreen.y - rect.Center().y}; }

} // namespace

ENGINE_TYPE(GuiPanel, Engine::Component);

class OverlayGuiTest : public PictureTest {
protected:
    Ref<GuiPanel> Panel(std::function<void()> draw) {
        const Ref<SceneObject> top = LoadScene(fmt::format(R"({{"children": {{{}}}}})", CameraJson()));
        const Ref<GuiPanel> panel = top->AddComponent<GuiPanel>();
        panel->draw = std::move(draw);
        return panel;
    }

    InputDriver input{[this] { Step(); }};
};

TEST_F(OverlayGuiTest, LabelDrawsInsideItsRectangleAndLaysOutOnlyWhenItChanges) {
    std::string text = "Mourn Vale";
    const Rect rect{10, 5, 100, 60};
    Panel([&] { OverlayGui::Label(rect, text); });
    // The text hangs from the top of its box, upright.
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(AnyLit(*shot, {10, 5, 100, 20}));
    EXPECT_FALSE(AnyLit(*shot, {0, 35, 160, 55}));
    EXPECT_FALSE(AnyLit(*shot, {0, 0, 10, 30}));

    const int layouts = OverlayGui::LayoutCount();
    Step(5);
    EXPECT_EQ(OverlayGui::LayoutCount(), layouts);
    text = "Changed";
    Step(3);
    EXPECT_EQ(OverlayGui::LayoutCount(), layouts + 1);
}

TEST_F(OverlayGuiTest, ButtonAnswersTrueOnceForAClickThatStartsAndEndsOnIt) {
    const Rect rect{20, 10, 60, 20};
    int clicks = 0;
    Panel([&] { clicks += OverlayGui::Button(rect, "Press") ? 1 : 0; });
    // Over black, a translucent colour shows its own times its alpha.
    const auto shown = [](Rgba color) { return Rgba{color.r * color.a, color.g * color.a, color.b * color.a, 1}; };
    EXPECT_TRUE(SameColor(PixelAt(22, kScreen.y - 12), shown(OverlayGui::CurrentStyle().Background)));
    InputInjection::MouseMove(Centre(rect));
    Step();
    EXPECT_TRUE(SameColor(PixelAt(22, kScreen.y - 12), shown(OverlayGui::CurrentStyle().Hover)));

    input.Click(Centre(rect));
    EXPECT_EQ(clicks, 1);
    Step(3);
    EXPECT_EQ(clicks, 1);

    // Down on it and up elsewhere, down elsewhere and up on it, or a click beside it: none.
    input.MouseDrag(Centre(rect), {120, 80}, 2);
    input.MouseDrag({120, 80}, Centre(rect), 2);
    input.Click({rect.x - 2, kScreen.y - rect.Center().y});
    EXPECT_EQ(clicks, 1);
    // The y axis is flipped: the same point from the bottom left misses.
    input.Click(rect.Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayGuiTest, TextFieldEditsOnlyWhileFocusedAndKeepsTypedTextLiteral) {
    const Rect rect{10, 10, 120, 24};
    std::string text = "ab";
    Panel([&] { text = OverlayGui::TextField(rect, text, 6); });

    InputInjection::Text("x");
    Step(2);
    EXPECT_EQ(text, "ab");

    input.Click(Centre(rect));
    InputInjection::Text("<b>");
    Step();
    EXPECT_EQ(text, "ab<b>");
    InputInjection::Text("éz!");
    Step();
    EXPECT_EQ(text, "ab<b>é") << "held to six characters";
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Backspace);
    EXPECT_EQ(text, "ab<b");
    EXPECT_TRUE(AnyLit(*Snapshot(), rect));

    input.Click({150, 5});
    InputInjection::Text("q");
    Step(2);
    EXPECT_EQ(text, "ab<b");

    input.Click(Centre(rect));
    input.PressKey(Key::Return);
    InputInjection::Text("q");
    Step(2);
    EXPECT_EQ(text, "ab<b");
}

TEST_F(OverlayGuiTest, FrameRateCounterShowsTheSmoothedRate) {
    const Ref<SceneObject> top = LoadScene(fmt::format(R"({{"children": {{{}}}}})", CameraJson()));
    top->AddComponent<FrameRateCounter>();
    Step(10);
    EXPECT_NEAR(FrameRateCounter::FramesPerSecond(), 30, 0.5);
    EXPECT_EQ(FrameRateCounter::Reading(), "30 FPS");
    const int layouts = OverlayGui::LayoutCount();
    EXPECT_TRUE(AnyLit(*Snapshot(), {5, 5, 80, 20}));
    EXPECT_EQ(OverlayGui::LayoutCount(), layouts);
}
