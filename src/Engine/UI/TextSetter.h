#pragma once

#include "Engine/UI/TextLayout.h"

#include <string>
#include <vector>

namespace Engine::UI {

/// A text set into its box: its picture and measures.
struct SetText {
    TextPicture picture;
    Vec2 preferred;
    float usedSize = 0;
    int missingGlyphs = 0;
    std::vector<TextLayout::CaretStop> caretStops;
};

/// Sets texts with the font libraries. It lives in a module of its own (mournvale_text.so beside the program),
/// opened by the first text laid out: those libraries and the many they need would otherwise be opened at every
/// start, before the first picture, which has no text. For the main thread.
class TextSetter {
public:
    /// The symbol of the module that hands out the setter.
    static constexpr const char* kEntry = "MournValeTextSetter";

    /// Opens the module the first time; null, logged once, when it cannot be opened.
    static const TextSetter* Get();

    virtual ~TextSetter() = default;
    /// Whether the fonts installed include the family.
    virtual bool HasFamily(const std::string& family) const = 0;
    /// Sets `markup` (plain text when the settings are not rich) in a box of `box` units, `pixelsPerUnit` pixels to
    /// the unit. The caret stops are measured in plain text only.
    virtual SetText Set(const std::string& markup, const TextSettings& settings, Vec2 box,
                        float pixelsPerUnit) const = 0;
};

} // namespace Engine::UI
