#include "Engine/UI/Text.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(Engine::UI::Text, Engine::UI::Graphic, text_, Font, FontSize, Style, Alignment, Wrap, RichText, AutoSize,
            MinSize, LineSpacing);
ENGINE_ENUM(Engine::UI::FontStyle, Normal, Bold, Italic, BoldItalic);
ENGINE_ENUM(Engine::UI::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight);

namespace Engine::UI {

TextSettings Text::Settings() const {
    // Alpha is applied when drawing, so that a fade does not lay the text out again.
    return {Font, FontSize, Style, Colour.WithAlpha(1), Alignment, Wrap, RichText, AutoSize, MinSize, LineSpacing};
}

const TextLayout& Text::Layout() {
    const Ref<RectTransform> rect = RectTransformOf();
    const Vec2 box = rect ? rect->Size() : Vec2();
    // As many pixels as the text covers on the screen, so that it stays sharp on any canvas scale.
    const float pixelsPerUnit = std::abs(Owner().WorldScale().x);
    if (layout_.Update(text_, Settings(), box, pixelsPerUnit) && !layout_.MarkupError().empty())
        Log::Error(fmt::format("The rich text \"{}\" is shown as written: {}", text_, layout_.MarkupError()), this);
    return layout_;
}

} // namespace Engine::UI
