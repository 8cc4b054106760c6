#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Rgba.h"

#include <string>
#include <string_view>

namespace Engine::UI {

/// Widgets drawn and answered in one call from Component::OnOverlay, for debug panels and tools: rectangles are in
/// screen pixels from the top left, and are drawn in this frame only. Their text is never read as markup.
namespace OverlayGui {

struct Style {
    std::string Font = "EB Garamond";
    float FontSize = 14;
    Rgba Text = Rgba::White();
    Rgba Background{0.15f, 0.15f, 0.15f, 0.85f};
    Rgba Hover{0.3f, 0.3f, 0.3f, 0.9f};
    Rgba Pressed{0.45f, 0.45f, 0.45f, 0.95f};
    Rgba Border{0.7f, 0.7f, 0.7f, 1};
    /// Between a box's edge and its text.
    float Padding = 3;
};

/// The look of the widgets that follow; the default again in each run.
Style& CurrentStyle();

/// Text from the rectangle's upper left corner, wrapped to its width.
void Label(Rect rect, std::string_view text);
/// True in the frame the left button is released over it, having been pressed over it.
bool Button(Rect rect, std::string_view text);
/// The text as edited in this frame. A click in the field puts the caret at its end; typed text and Backspace then
/// change it, until Return or a click elsewhere. `maxLength` counts characters; 0 for no limit.
std::string TextField(Rect rect, std::string_view text, int maxLength = 0);

/// How many times the widgets have laid out text in this run, for tests and benchmarks.
int LayoutCount();

} // namespace OverlayGui
} // namespace Engine::UI
