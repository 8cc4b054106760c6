/*
 * Drives text layout mostly without a scene and judges it by measured sizes, by drawn pixels and
 * by how often it laid out. A test fills in settings, calls Update with a text and a box, and then
 * reads the picture that the call left in the layout. Ink reduces a picture to the box around its
 * visible pixels, and Inside compares such boxes. The last test goes through the Text component of
 * a loaded scene, where errors are logged as well.
 */
#include "support/GameTest.h"

#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

/// The box around every pixel with some ink, in picture pixels from the top left; empty when there is none.
Rect Ink(const TextPicture& picture) {
    // The first inked pixel replaces both starting values. Without one, max.x stays at -1, which
    // is how the return below tells an empty picture.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(-1);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // The low byte of a pixel is its alpha; anything under 64 of 255 is taken for a faint
            // edge and left out.
            if ((picture.At(x, y) & 0xff) < 64) continue;
            min = glm::min(min, Vec2(x, y));
            // A pixel covers a whole unit, so one at (3, 4) alone gives the box 3..4 by 4..5, of
            // size 1 and not 0.
            max = glm::max(max, Vec2(x + 1, y + 1));
        }
    }
    return max.x < 0 ? Rect{} : Rect::FromCorners(min, max);
}

// Edges that touch still count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(TextLayout, TextStaysInsideItsBoxAndFollowsItsAlignment) {
    TextLayout layout;
    TextSettings settings;
    settings.Size = 20;
    const Rect box{0, 0, 300, 100};
    // Each anchor goes with a test of where the ink must lie in the 300 x 100 box, whose centre is
    // (150, 50). The slack allows for the space a font leaves around its letters.
    const std::pair<TextAnchor, std::function<bool(const Rect&)>> cases[] = {
        {TextAnchor::UpperLeft, [](const Rect& ink) { return ink.x < 10 && ink.y < 15; }},
        {TextAnchor::MiddleCenter,
         [](const Rect& ink) { return std::abs(ink.Center().x - 150) < 10 && std::abs(ink.Center().y - 50) < 10; }},
        {TextAnchor::LowerRight, [](const Rect& ink) { return ink.Max().x > 290 && ink.Max().y > 85; }},
    };
    // A single line that never wraps is aligned in its box just the same.
    for (const bool wrap : {true, false}) {
        settings.Wrap = wrap;
        for (const auto& [anchor, placed] : cases) {
            settings.Alignment = anchor;
            // One layout serves all six combinations, so a change of only the wrapping or the
            // alignment has to give a new picture too.
            layout.Update("Mourn Vale", settings, box.Size());
            const Rect ink = Ink(layout.Picture());
            const std::string which = std::to_string(static_cast<int>(anchor)) + (wrap ? " wrapped" : " unwrapped");
            EXPECT_GT(ink.width, 50) << which;
            EXPECT_TRUE(Inside(ink, box)) << which;
            EXPECT_TRUE(placed(ink)) << which << ": " << ink.x << ", " << ink.y;
        }
    }
}

TEST(TextLayout, WrapsLinesAndShrinksToFitWhenAsked) {
    TextLayout layout;
    TextSettings settings;
    settings.Size = 30;
    const Vec2 box{200, 80};
    const std::string text = "The lantern burns low in the vale of mourning";
    layout.Update(text, settings, box);
    EXPECT_LE(layout.PreferredSize().x, 200);
    // At size 30 the lines keep to the width but run past the height of 80; without AutoSize the
    // overflow shows in the preferred size.
    EXPECT_GT(layout.PreferredSize().y, 80);

    settings.AutoSize = true;
    layout.Update(text, settings, box);
    // The same text and box now fit by a smaller font, which may not go below MinSize.
    EXPECT_LT(layout.UsedSize(), 30);
    EXPECT_GE(layout.UsedSize(), settings.MinSize);
    EXPECT_LE(layout.PreferredSize().y, 80.5f);
    EXPECT_TRUE(Inside(Ink(layout.Picture()), {0, 0, 200, 80}));

    // Twice the pixels per unit gives a picture twice as large for the same box.
    layout.Update(text, settings, box, 2);
    // The box of 200 x 80 units at 2 pixels each gives 400 x 160.
    EXPECT_EQ(layout.Picture().size, Vec2i(400, 160));
}

TEST(TextLayout, LaysOutAgainOnlyWhenSomethingChanges) {
    TextLayout layout;
    TextSettings settings;
    EXPECT_TRUE(layout.Update("Привет, мир", settings, {300, 50}));
    EXPECT_GT(Ink(layout.Picture()).width, 50);
    EXPECT_FALSE(layout.Update("Привет, мир", settings, {300, 50}));
    EXPECT_EQ(layout.LayoutCount(), 1);
    // The picture holds coloured pixels, so even a colour that moves no letter needs a new one.
    settings.Colour = Rgba::Black();
    EXPECT_TRUE(layout.Update("Привет, мир", settings, {300, 50}));
    EXPECT_EQ(layout.LayoutCount(), 2);
}

TEST(TextLayout, RichTagsBecomeMarkupAndBadOnesAreRefused) {
    // The ampersand is escaped, the line break is kept, and a colour without alpha gets ff for
    // opaque.
    EXPECT_EQ(RichText::ToMarkup("<b>bold\nstill</b> & <color=#ff0000>red</color>").markup,
              "<b>bold\nstill</b> &amp; <span foreground=\"#ff0000ff\">red</span>");
    // The markup's size counts in 1024ths: 40 * 1024 = 40960.
    EXPECT_EQ(RichText::ToMarkup("<size=40>big</size> <s>x</s>").markup, "<span size=\"40960\">big</span> <s>x</s>");
    // A tag the rich text does not know is text.
    EXPECT_EQ(RichText::ToMarkup("a <q> b").markup, "a &lt;q&gt; b");
    // In turn: a tag left open, tags closed in the wrong order, a closing tag with no opening one,
    // and an unknown colour.
    for (const char* bad : {"<b>open", "<b><i>x</b></i>", "x</s>", "<color=nothing>x</color>"})
        EXPECT_FALSE(RichText::ToMarkup(bad).error.empty()) << bad;
    EXPECT_EQ(RichText::StripTags("<b>a</b><color=red>b</color>"), "ab");

    // Red text draws red pixels.
    TextLayout layout;
    TextSettings settings;
    layout.Update("<color=#ff0000>MMMM</color>", settings, {200, 40});
    const TextPicture& picture = layout.Picture();
    int solid = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const uint32_t pixel = picture.At(x, y);
            // Pixels are packed as red, green, blue, alpha from the top byte down. Only nearly
            // opaque ones are checked, since the edges of letters are blended.
            if ((pixel & 0xff) < 250) continue;
            ++solid;
            EXPECT_GT(pixel >> 24, 240u) << x << ", " << y;
            EXPECT_EQ(pixel & 0x00ffff00, 0u) << x << ", " << y;
        }
    }
    EXPECT_GT(solid, 20);
}

TEST(TextLayout, ChineseFallsBackToAFontThatHasIt) {
    TextLayout layout;
    TextSettings settings;
    settings.Size = 24;
    layout.Update("鏡中的谷", settings, {200, 40});
    EXPECT_EQ(layout.MissingGlyphs(), 0);
    const Rect ink = Ink(layout.Picture());
    EXPECT_GT(ink.width, 70);
    EXPECT_GT(ink.height, 15);
}

TEST(TextLayout, LengthsCountUtf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("Ёж"), 2);
    EXPECT_EQ(Utf16Length("鏡"), 1);
    // A character beyond the first 65536 code points takes two UTF-16 units, a surrogate pair.
    EXPECT_EQ(Utf16Length("😀"), 2);
    // Two units would end in the middle of the pair, so the head stops before it; three units hold
    // it whole.
    EXPECT_EQ(Utf16Head("a😀b", 2), "a");
    EXPECT_EQ(Utf16Head("a😀b", 3), "a😀");
}

using TextTest = GameTest;

TEST_F(TextTest, UnbalancedTagsAndMissingFontsLogOnceAndStillShowText) {
    LoadScene(R"({"Canvas": {}, "children": {"Label": {"RectTransform": {"SizeDelta": [300, 60]},
        "Text": {"Text": "<b>never closed"}}}})");
    const Ref<Text> text = Find<Text>("Test/Label");
    ExpectError("<b> is never closed");
    text->Layout();
    // The second call finds nothing changed: it neither logs again nor adds to the layout count.
    text->Layout();
    EXPECT_EQ(text->Layout().LayoutCount(), 1);
    // The tag itself shows: a little wider than the words alone.
    TextLayout plain;
    TextSettings settings;
    settings.Rich = false;
    plain.Update("never closed", settings, {300, 60});
    EXPECT_GT(text->PreferredSize().x, plain.PreferredSize().x + 10);

    // A font that is not installed costs one error, and the text is still set in a fallback.
    ExpectError("There is no font \"Nowhere Sans\"");
    text->Font = "Nowhere Sans";
    // The tags are balanced this time, so the missing font is the only error to expect.
    text->SetText("<b>closed</b>");
    EXPECT_GT(text->Layout().PreferredSize().x, 30);
    text->SetText("again");
    EXPECT_GT(text->Layout().PreferredSize().x, 30);
}

} // namespace
