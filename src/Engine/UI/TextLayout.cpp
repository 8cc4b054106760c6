/*
 * Turns a string and its settings into a picture, measurements and caret stops, and keeps them
 * until an input changes. Update compares and stores the inputs, then Lay converts the markup and
 * has the shared TextSetter do the setting. The accessors return the results of the last Lay, so
 * Update has to come first.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/UI/TextSetter.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Engine::UI {

namespace {

/// The families already looked for, so that a missing one costs one error line.
RunStatic<std::set<std::string>> checkedFamilies;

/// Logs once when no font of the family is installed; the text is then set in a fallback.
void CheckFamily(const TextSetter& setter, const std::string& family) {
    // The insertion succeeds only for a family not seen before, so the font lookup also runs once
    // per family.
    if (!checkedFamilies->insert(family).second) return;
    if (!setter.HasFamily(family))
        Log::Error(fmt::format("There is no font \"{}\"; its texts are set in a fallback", family));
}

} // namespace

uint32_t TextPicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return 0;
    // Widened to size_t before multiplying, so the offset into a large picture does not overflow
    // an int.
    const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
    return uint32_t{pixel[0]} << 24 | uint32_t{pixel[1]} << 16 | uint32_t{pixel[2]} << 8 | pixel[3];
}

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

bool TextLayout::Update(std::string_view text, const TextSettings& settings, Vec2 box, float pixelsPerUnit) {
    // A new layout starts with a box of -1 by -1 and a density of 0, so the first ordinary call
    // lays out even an empty text.
    if (text == text_ && settings == settings_ && box == box_ && pixelsPerUnit == pixelsPerUnit_) return false;
    text_ = std::string(text);
    settings_ = settings;
    box_ = box;
    pixelsPerUnit_ = pixelsPerUnit;
    Lay();
    return true;
}

void TextLayout::Lay() {
    ++layouts_;
    markupError_.clear();
    // Rich text starts out escaped, so if ToMarkup reports an error its tags appear as plain
    // characters.
    std::string markup = settings_.Rich ? RichText::Escape(text_) : text_;
    if (settings_.Rich) {
        RichText::Markup rich = RichText::ToMarkup(text_);
        if (rich.error.empty()) {
            markup = std::move(rich.markup);
        } else {
            markupError_ = std::move(rich.error);
        }
    }

    const TextSetter* setter = TextSetter::Get();
    if (!setter) {
        // Without the font libraries the text stays blank, in a picture of its box's size.
        const float scale = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 1;
        // Rounded up and at least 1 by 1: a box 10.2 wide at scale 2 gives 21 pixels, and an empty
        // box still gives one.
        picture_.size = {std::max(1, CeilToInt(box_.x * scale)), std::max(1, CeilToInt(box_.y * scale))};
        picture_.pixels.assign(static_cast<size_t>(picture_.size.x) * picture_.size.y * 4, 0);
        return;
    }
    CheckFamily(*setter, settings_.Font);
    SetText set = setter->Set(markup, settings_, box_, pixelsPerUnit_);
    picture_ = std::move(set.picture);
    preferred_ = set.preferred;
    usedSize_ = set.usedSize;
    missingGlyphs_ = set.missingGlyphs;
    caretStops_ = std::move(set.caretStops);
}

std::pair<Vec2, float> TextLayout::CaretAt(size_t byteIndex) const {
    // Takes the first stop at or after the byte: with stops at 0, 1 and 3, byte 2 gives the stop
    // at 3. With none left, the caret goes to the upper left corner at the used font size.
    const auto stop = std::ranges::find_if(caretStops_, [&](const CaretStop& at) { return at.index >= byteIndex; });
    if (stop == caretStops_.end()) return {{}, usedSize_};
    return {stop->place, stop->height};
}

} // namespace Engine::UI
