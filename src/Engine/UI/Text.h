#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Engine::UI {

/// Interface text inside its rectangle, in its colour. A change of text or settings lays it out again when it is next
/// drawn or measured, not before, and an unchanged text is never laid out again.
class Text : public Graphic {
public:
    std::string Font = "EB Garamond";
    float FontSize = 24;
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    /// Tags such as <b> and <color=#ff0000> are read. Off for text that the player typed.
    bool RichText = true;
    bool AutoSize = false;
    float MinSize = 10;
    float LineSpacing = 1;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The text's colour. Its red, green and blue are laid into the picture, where colour tags replace them; only the
    /// alpha stays on the renderer, so that a fade is not laid out again.
    Rgba Color() const { return textColor_.WithAlpha(Renderer::Alpha()); }
    void SetColor(Rgba color);
    /// Counted in UTF-16 units.
    int Length() const { return Utf16Length(text_); }

    /// Lays the text out now if it changed, and answers the layout. Unbalanced tags cost one error line per text,
    /// and the text is shown as written.
    const TextLayout& Layout() const;
    /// The size the text takes in canvas units, for widgets that fit around it.
    Vec2 PreferredSize() const { return Layout().PreferredSize(); }

private:
    void OnLoaded() override;
    void OnDestroy() override;
    void SubmitShapes(DrawList& list) const override;
    TextSettings Settings() const;
    /// Screen pixels per canvas unit, so that the text is laid out as sharp as it is shown.
    float PixelsPerUnit() const;

    std::string text_;
    Rgba textColor_;
    // A cache of what the text looks like, filled when it is drawn or measured.
    mutable TextLayout layout_;
    mutable Ref<Texture> texture_;
    mutable int uploaded_ = 0;
};

} // namespace Engine::UI
