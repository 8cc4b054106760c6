/*
 * Draws a string as one textured quad over its rectangle. Drawing and measuring both go through
 * Layout, which hands the current text, settings, box and pixel density to the cached TextLayout;
 * setters therefore only store values. Colour is split: red, green and blue belong to the layout,
 * alpha to the renderer.
 */
#include "Engine/UI/Text.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(Engine::UI::Text, Engine::UI::Graphic, text_, textColor_, Font, FontSize, Style, Alignment, Wrap, RichText,
            AutoSize, MinSize, LineSpacing);
ENGINE_ENUM(Engine::UI::FontStyle, Normal, Bold, Italic, BoldItalic);
ENGINE_ENUM(Engine::UI::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight);

namespace Engine::UI {

void Text::OnLoaded() {
    Renderer::OnLoaded();
    // Content writes the colour as any renderer's; it moves into the picture.
    const Rgba authored = Renderer::Color();
    // White is skipped because it would overwrite the loaded textColor_. SetColor leaves the
    // renderer white, so a colour already moved is not moved twice.
    if (authored.WithAlpha(1) != Rgba::White()) SetColor(authored);
}

void Text::SetColor(Rgba color) {
    textColor_ = color.WithAlpha(1);
    Renderer::SetColor(Rgba::White().WithAlpha(color.a));
}

TextSettings Text::Settings() const {
    return {Font, FontSize, Style, textColor_, Alignment, Wrap, RichText, AutoSize, MinSize, LineSpacing};
}

float Text::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return 1;
    const Ref<Canvas> root = canvas->RootCanvas();
    const float canvasScale = std::abs(root->Owner().WorldScale().x);
    // The root canvas's own scale is divided out. With a canvas scale of 0.01, a text scale of
    // 0.02 and a factor of 1.5, the result is 2 * 1.5 = 3.
    const float below = canvasScale > 0 ? std::abs(Owner().WorldScale().x) / canvasScale : 1;
    return std::clamp(below * root->ScaleFactor(), 0.05f, 8.0f);
}

const TextLayout& Text::Layout() const {
    const Ref<RectTransform> rect = RectTransformOf();
    const Vec2 box = rect ? rect->Size() : Vec2();
    // Update must run first, since it refreshes the error. It answers true only after laying out,
    // so an unchanged faulty text is not logged on every draw.
    if (layout_.Update(text_, Settings(), box, PixelsPerUnit()) && !layout_.MarkupError().empty())
        Log::Error(fmt::format("The rich text \"{}\" is shown as written: {}", text_, layout_.MarkupError()), this);
    return layout_;
}

void Text::SubmitShapes(DrawList& list) const {
    if (text_.empty()) return;
    const Ref<Texture> texture = UploadText(Layout(), texture_, uploaded_, Owner().Name());
    // The picture's rows run from the top, the texture's from the bottom.
    AddLocalQuad(list, texture, RectTransformOf()->LocalRect(), {0, 1, 1, -1});
}

void Text::OnDestroy() { Destroy(texture_); }

} // namespace Engine::UI
