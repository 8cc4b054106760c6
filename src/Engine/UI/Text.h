#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Engine::UI {

/// Interface text inside its rectangle. A change of text or settings lays it out again at the next draw, not before.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// Counted in UTF-16 units.
    int Length() const { return Utf16Length(text_); }

    TextSettings Settings;

    /// Lays the text out now if it changed, and answers the layout.
    const TextLayout& Layout();
    /// The size the text would take, for widgets that fit around it.
    Vec2 PreferredSize() { return Layout().PreferredSize(); }

private:
    void OnLoaded() override;

    std::string text_;
    TextLayout layout_;
    /// The rich text that failed, so that its error is logged once.
    std::string failedMarkup_;
};

} // namespace Engine::UI
