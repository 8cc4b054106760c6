#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/TextLayout.h"

namespace Engine::UI {

/// Text placed in the scene like a sprite, in a box of world units around its position, and drawn by the cameras in
/// the one order of renderers. Like interface text, it is laid out again only when it changes.
class WorldText : public Renderer {
public:
    std::string Font = "EB Garamond";
    float FontSize = 24;
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool Wrap = true;
    bool RichText = true;
    bool AutoSize = false;
    float MinSize = 10;
    float LineSpacing = 1;
    /// The box in world units, and the point of it that lies on the object's position.
    Vec2 BoxSize{200, 50};
    Vec2 Pivot{0.5f, 0.5f};

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int Length() const { return Utf16Length(text_); }

    /// As on interface text: red, green and blue are laid into the picture, alpha stays on the renderer.
    Rgba Color() const { return textColor_.WithAlpha(Renderer::Alpha()); }
    void SetColor(Rgba color);

    const TextLayout& Layout() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnLoaded() override;
    void OnDestroy() override;
    Engine::Rect LocalRect() const;

    std::string text_;
    Rgba textColor_;
    mutable TextLayout layout_;
    mutable Ref<Texture> texture_;
    mutable int uploaded_ = 0;
};

/// Keeps a texture in step with a text layout: it is written only after the layout changes.
Ref<Texture> UploadText(const TextLayout& layout, Ref<Texture>& texture, int& uploaded, std::string_view name);

} // namespace Engine::UI
