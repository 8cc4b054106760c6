#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Rgba.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Utf16.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// How a text is set: everything that changes its picture.
struct TextSettings {
    /// A fontconfig family, with fallbacks for scripts it lacks.
    std::string Font = "EB Garamond";
    float Size = 24;
    FontStyle Style = FontStyle::Normal;
    Rgba Colour;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    /// Tags such as <b> and <color=#ff0000> are read; off for text the player typed.
    bool Rich = true;
    /// Shrinks the size, down to `MinSize`, until the text fits its box.
    bool AutoSize = false;
    float MinSize = 10;
    float LineSpacing = 1;

    bool operator==(const TextSettings&) const = default;
};

/// Premultiplied RGBA pixels, rows from the top.
struct TextPicture {
    Vec2i size;
    std::vector<uint8_t> pixels;

    uint32_t At(int x, int y) const;
};

/// A text laid out into a box, with its picture. Lays out again only when the text, its settings or the box change.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    /// `box` is in the text's units, and the picture has `pixelsPerUnit` pixels for each, so that text on a scaled
    /// canvas stays sharp. Answers whether anything changed.
    bool Update(std::string_view text, const TextSettings& settings, Vec2 box, float pixelsPerUnit = 1);

    const TextPicture& Picture() const { return picture_; }
    /// The size that the text takes, in its units; it may be larger than the box.
    Vec2 PreferredSize() const { return preferred_; }
    /// The font size used, after automatic sizing.
    float UsedSize() const { return usedSize_; }
    /// How often it was laid out, for tests and benchmarks.
    int LayoutCount() const { return layouts_; }
    /// For text that is not rich: where a caret before that byte stands, from the box's upper left corner in the text's
    /// units, and how tall it is.
    std::pair<Vec2, float> CaretAt(size_t byteIndex) const;
    /// Characters that no installed font has, drawn as boxes.
    int MissingGlyphs() const { return missingGlyphs_; }
    /// Why the rich text was shown plain, empty when it was not.
    const std::string& MarkupError() const { return markupError_; }

    /// Where a caret may stand: before the character at `index` (a byte offset), or at the end.
    struct CaretStop {
        size_t index;
        Vec2 place;
        float height;
    };

private:
    void Lay();

    std::string text_;
    TextSettings settings_;
    Vec2 box_{-1, -1};
    float pixelsPerUnit_ = 0;
    TextPicture picture_;
    Vec2 preferred_;
    float usedSize_ = 0;
    int layouts_ = 0;
    int missingGlyphs_ = 0;
    std::string markupError_;
    std::vector<CaretStop> caretStops_;
};

} // namespace Engine::UI
