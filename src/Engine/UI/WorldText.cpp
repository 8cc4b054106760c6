/*
 * Draws text in the scene as one textured quad. Submit has Layout bring the picture up to date at
 * the main camera's scale, UploadText copies it into the texture if the layout has changed, and
 * the owner's transform places the corners. Color is split: red, green and blue reach the picture
 * through the text settings, while the renderer holds white with the alpha. The layout, the
 * texture and the upload count are caches that the const drawing methods fill.
 */
#include "Engine/UI/WorldText.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::UI::WorldText, Engine::Renderer, text_, textColor_, Font, FontSize, Style, Alignment, Wrap,
            RichText, AutoSize, MinSize, LineSpacing, BoxSize, Pivot);

namespace Engine::UI {

// The caller owns `texture` and `uploaded`, and both are updated here. When `uploaded` equals the
// layout count, the texture already holds this picture and nothing is written.
Ref<Texture> UploadText(const TextLayout& layout, Ref<Texture>& texture, int& uploaded, std::string_view name) {
    const TextPicture& picture = layout.Picture();
    if (!texture) texture = Texture::Create(picture.size, std::string(name));
    if (uploaded == layout.LayoutCount()) return texture;
    uploaded = layout.LayoutCount();
    if (texture->Size() != picture.size) texture->Resize(picture.size);
    texture->SetPremultipliedTexels(picture.pixels);
    texture->Apply();
    return texture;
}

void WorldText::OnLoaded() {
    Renderer::OnLoaded();
    const Rgba authored = Renderer::Color();
    // An authored color other than white moves into the text color: red at alpha 0.5 becomes
    // opaque red text on a white renderer at alpha 0.5. White is skipped, so that it does not
    // overwrite textColor_.
    if (authored.WithAlpha(1) != Rgba::White()) SetColor(authored);
}

void WorldText::SetColor(Rgba color) {
    textColor_ = color.WithAlpha(1);
    Renderer::SetColor(Rgba::White().WithAlpha(color.a));
}

// With the default box and pivot this is x -100, y -25, width 200, height 50, which puts the
// object's position in the middle.
Rect WorldText::LocalRect() const { return {-Pivot.x * BoxSize.x, -Pivot.y * BoxSize.y, BoxSize.x, BoxSize.y}; }

const TextLayout& WorldText::Layout() const {
    // As many pixels as the main camera shows the box with, so that the text is sharp at the camera's zoom.
    float pixelsPerUnit = std::abs(Owner().WorldScale().x);
    // The camera shows twice its size in world units from bottom to top: 1080 pixels at size 270
    // give 2 pixels to the unit, times the object's scale.
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->Size() > 0)
        pixelsPerUnit *= camera->PixelRect().height / (2 * camera->Size());
    const TextSettings settings{Font, FontSize, Style,    textColor_, Alignment,
                                Wrap, RichText, AutoSize, MinSize,    LineSpacing};
    // Beyond 0.05 and 8 pixels to the unit the scale is held at the limit. A markup error is
    // logged only when Update returns true, not on every draw.
    if (layout_.Update(text_, settings, BoxSize, std::clamp(pixelsPerUnit, 0.05f, 8.0f)) &&
        !layout_.MarkupError().empty())
        Log::Error(fmt::format("The rich text \"{}\" is shown as written: {}", text_, layout_.MarkupError()), this);
    return layout_;
}

Bounds WorldText::WorldBounds() const {
    const Rect local = LocalRect();
    // Starts from one corner and takes in the other three, because two opposite corners alone
    // would not span a rotated box.
    Bounds bounds{Owner().TransformPoint(Vec3(local.Min(), 0)), Owner().TransformPoint(Vec3(local.Min(), 0))};
    bounds.Include(Owner().TransformPoint(Vec3(local.Max(), 0)));
    bounds.Include(Owner().TransformPoint(Vec3(local.x, local.y + local.height, 0)));
    bounds.Include(Owner().TransformPoint(Vec3(local.x + local.width, local.y, 0)));
    return bounds;
}

void WorldText::Submit(DrawList& list) const {
    if (text_.empty() || BoxSize.x <= 0 || BoxSize.y <= 0) return;
    const Ref<Texture> texture = UploadText(Layout(), texture_, uploaded_, Owner().Name());
    const Rect local = LocalRect();
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{Vec2(Owner().TransformPoint(Vec3(x, y, 0))), {u, v}, Rgba::White()};
    };
    // The picture's rows run from the top, the texture's from the bottom.
    list.AddQuad(texture, {corner(local.x, local.y, 0, 1), corner(local.x + local.width, local.y, 1, 1),
                           corner(local.x + local.width, local.y + local.height, 1, 0),
                           corner(local.x, local.y + local.height, 0, 0)});
}

void WorldText::OnDestroy() { Destroy(texture_); }

} // namespace Engine::UI
