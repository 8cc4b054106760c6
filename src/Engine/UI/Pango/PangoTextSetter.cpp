/*
 * Lays out text with Pango, draws it with Cairo and answers the picture with its measurements. Set
 * builds its own surface, context and layout on each call. Arrange puts text and font on that
 * layout and measures it, repeatedly when the size must be fitted to the box; the carets, the
 * glyph count and the drawing then read whatever arrangement came last. Positions and sizes are in
 * the text's own units, while the picture's size is in pixels.
 */
#include "Engine/Core/Math.h"
#include "Engine/UI/TextSetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine::UI {
namespace {

// Turns a C release function into a type, so that a unique_ptr can call it without storing a
// function pointer.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* value) const { Free(value); }
};
void FreeObject(void* object) { g_object_unref(object); }
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using Font = std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>>;
using Layout = std::unique_ptr<PangoLayout, Deleter<void, FreeObject>>;

PangoAlignment HorizontalOf(TextAnchor anchor) {
    // Anchors are numbered in rows of three: value 5 is column 2, the right, in row 1, the middle.
    switch (static_cast<int>(anchor) % 3) {
    case 1: return PANGO_ALIGN_CENTER;
    case 2: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

/// 0 for the left, 0.5 for the centre, 1 for the right.
float HorizontalFactorOf(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) / 2; }

/// 0 for the top, 0.5 for the middle, 1 for the bottom.
float VerticalOf(TextAnchor anchor) {
    // Whole-number division drops the column: 5 / 3 is 1, which gives 0.5.
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<float>(row) / 2;
}

Font FontFor(const TextSettings& settings, float size) {
    Font font(pango_font_description_new());
    pango_font_description_set_family(font.get(), settings.Font.c_str());
    // An absolute size does not depend on the resolution. Pango counts in units of 1 /
    // PANGO_SCALE.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    const bool bold = settings.Style == FontStyle::Bold || settings.Style == FontStyle::BoldItalic;
    const bool italic = settings.Style == FontStyle::Italic || settings.Style == FontStyle::BoldItalic;
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

/// Sets the text and font on a layout in the text's own units; answers the size it takes.
/// `markup` is plain text when the settings are not rich, so that its byte offsets are those of the text.
Vec2 Arrange(PangoLayout* layout, const std::string& markup, const TextSettings& settings, float size, Vec2 box) {
    const Font font = FontFor(settings, size);
    pango_layout_set_font_description(layout, font.get());
    if (settings.Rich) {
        pango_layout_set_markup(layout, markup.c_str(), -1);
    } else {
        pango_layout_set_text(layout, markup.c_str(), -1);
    }
    pango_layout_set_alignment(layout, HorizontalOf(settings.Alignment));
    // -1 turns wrapping off; a box without width does the same, so the text is not squeezed into
    // nothing.
    pango_layout_set_width(layout, settings.Wrap && box.x > 0 ? static_cast<int>(box.x * PANGO_SCALE) : -1);
    // Breaks between words, and inside a word only when it is too long for a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_line_spacing(layout, settings.LineSpacing);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // The logical size, not the ink, so line height and spaces count and the text does not shift
    // with the shapes of its letters.
    return {static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
}

/// Every place a caret may stand in plain text, from the upper left corner of the box.
std::vector<TextLayout::CaretStop> MeasureCarets(PangoLayout* layout, std::string_view text, Vec2 origin) {
    std::vector<TextLayout::CaretStop> stops;
    // Runs one past the end, so there is a stop after the last character and one for empty text.
    // Continuation bytes are skipped: a lone two-byte "é" has stops at 0 and 2.
    for (size_t index = 0; index <= text.size(); ++index) {
        if (index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) continue;
        PangoRectangle place;
        pango_layout_index_to_pos(layout, static_cast<int>(index), &place);
        const Vec2 at = origin + Vec2(static_cast<float>(place.x), static_cast<float>(place.y)) / float(PANGO_SCALE);
        stops.push_back({index, at, static_cast<float>(place.height) / PANGO_SCALE});
    }
    return stops;
}

// Half a unit of slack absorbs rounding: 200.4 fits into 200, 200.6 does not.
bool Fits(Vec2 size, Vec2 box) { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }

/// The text module's setter, on Pango and Cairo.
class PangoTextSetter final : public TextSetter {
public:
    bool HasFamily(const std::string& family) const override {
        PangoFontFamily** families = nullptr;
        int count = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
        const bool found = std::any_of(families, families + count, [&](PangoFontFamily* candidate) {
            return g_ascii_strcasecmp(pango_font_family_get_name(candidate), family.c_str()) == 0;
        });
        // Only the array is the caller's to free; the families belong to the font map.
        g_free(families);
        return found;
    }

    SetText Set(const std::string& markup, const TextSettings& settings, Vec2 box, float pixelsPerUnit) const override {
        SetText set;
        const float scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
        // Rounds up so the last partial pixel is kept: 10.2 units at scale 2 need 21 pixels. At
        // least 1 each way, so an empty box still gives a surface to draw on.
        const Vec2i pixels{std::max(1, CeilToInt(box.x * scale)), std::max(1, CeilToInt(box.y * scale))};
        const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y));
        const Context cairo(cairo_create(surface.get()));
        // From here on drawing is in text units, and the scale only makes the picture finer.
        cairo_scale(cairo.get(), scale, scale);
        const Layout layout(pango_cairo_create_layout(cairo.get()));
        // One point is one unit, so sizes in tags mean what they say.
        pango_cairo_context_set_resolution(pango_layout_get_context(layout.get()), 72);
        // The layout must be told that its context changed, or it may keep results made for the
        // old resolution.
        pango_layout_context_changed(layout.get());

        set.usedSize = std::max(settings.Size, 1.0f);
        set.preferred = Arrange(layout.get(), markup, settings, set.usedSize, box);
        if (settings.AutoSize) {
            // Halving the range each time finds the largest size that fits in a few layouts.
            float low = std::max(1.0f, std::min(settings.MinSize, set.usedSize));
            float high = set.usedSize;
            // The wanted size is tried first, so text that already fits is not shrunk and costs
            // one layout.
            if (!Fits(set.preferred, box)) {
                // From 10 to 40 the gap of 30 halves to about 0.47 in six layouts, and the search
                // stops.
                while (high - low > 0.5f) {
                    const float middle = (low + high) / 2;
                    if (Fits(Arrange(layout.get(), markup, settings, middle, box), box)) {
                        low = middle;
                    } else {
                        high = middle;
                    }
                }
                // `low` is a size that was measured and fits, or the lower bound, which is used
                // even if the text still overflows. A result of 23.7 becomes 23.
                set.usedSize = std::floor(low);
                // Needed because the last size tried may not be the chosen one, and the steps
                // below read and draw this layout.
                set.preferred = Arrange(layout.get(), markup, settings, set.usedSize, box);
            }
        }

        set.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get());
        // A layout without a width aligns its lines only against each other, so the box is placed by hand.
        const bool unbounded = pango_layout_get_width(layout.get()) < 0;
        // In a box 100 wide, text 40 wide moves by 60 when right-aligned and by 30 when centred.
        // With a width set, Pango has already aligned the lines, so the offset is 0.
        const float left = unbounded ? (box.x - set.preferred.x) * HorizontalFactorOf(settings.Alignment) : 0;
        // Text taller than the box gets a negative offset unless it stands at the top: 30 in 20,
        // centred, starts at -5 and is cut equally at both ends.
        const Vec2 origin{left, (box.y - set.preferred.y) * VerticalOf(settings.Alignment)};
        // Rich text gets no stops, since byte offsets in the markup do not match those of the text
        // shown.
        if (!settings.Rich) set.caretStops = MeasureCarets(layout.get(), markup, origin);
        const Rgba colour = settings.Colour;
        cairo_set_source_rgba(cairo.get(), colour.r, colour.g, colour.b, colour.a);
        cairo_move_to(cairo.get(), origin.x, origin.y);
        pango_cairo_show_layout(cairo.get(), layout.get());
        // Cairo must finish pending drawing before its pixels are read directly.
        cairo_surface_flush(surface.get());

        // Cairo keeps premultiplied pixels as native 32-bit words, alpha highest.
        set.picture.size = pixels;
        set.picture.pixels.resize(static_cast<size_t>(pixels.x) * pixels.y * 4);
        const uint8_t* data = cairo_image_surface_get_data(surface.get());
        // Rows may be padded, so the source advances by the stride while the output is packed at 4
        // bytes a pixel.
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < pixels.y; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            uint8_t* out = &set.picture.pixels[static_cast<size_t>(y) * pixels.x * 4];
            for (int x = 0; x < pixels.x; ++x) {
                const uint32_t word = row[x];
                // Shifting the whole word works in either byte order: 0x80402010 becomes 40, 20,
                // 10, 80 in hexadecimal, that is red, green, blue, alpha. The colours stay
                // multiplied by alpha.
                out[x * 4 + 0] = static_cast<uint8_t>(word >> 16);
                out[x * 4 + 1] = static_cast<uint8_t>(word >> 8);
                out[x * 4 + 2] = static_cast<uint8_t>(word);
                out[x * 4 + 3] = static_cast<uint8_t>(word >> 24);
            }
        }
        return set;
    }
};

} // namespace
} // namespace Engine::UI

// C linkage and default visibility keep the name plain and exported, so it can be looked up in a
// shared library. The setter is made on the first call and lives until the program ends; callers
// must not delete it.
extern "C" __attribute__((visibility("default"))) const Engine::UI::TextSetter* MournValeTextSetter() {
    static const Engine::UI::PangoTextSetter setter;
    return &setter;
}
