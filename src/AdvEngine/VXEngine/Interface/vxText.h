#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine::UI {
class Localize;
class Text;
class WorldText;
} // namespace Engine::UI

namespace VX {

/// One set of text operations over whichever text component its object carries (interface text or world text) and
/// its localiser. The interface text wins when there are both.
class vxText : public Component {
public:
    /// Adds a wrapper to the object, bound to its text component and localiser.
    static Ref<vxText> Create(Ref<SceneObject> object);
    /// The first of the parent and its descendants with interface text, else the first with world text.
    static Ref<SceneObject> FindTextInChildren(Ref<SceneObject> parent, bool includeInactive);

    /// Looks the components up again, for text components added after the first use.
    void Initialize();

    std::string GetText();
    /// Does nothing without a text component.
    void SetText(const std::string& text);
    /// Shows the localized text of a term, through the localiser when there is one, so that it follows the language;
    /// an empty term empties the text.
    void SetLocalizedText(const std::string& termId);
    Rgba GetColor();
    void SetColor(Rgba colour);
    float GetFontSize();
    void SetFontSize(float size);
    void SetAutoScaleEnabled(bool enabled);

private:
    void OnCreate() override;
    void Bind();

    Ref<UI::Text> labelRichUI;
    Ref<UI::WorldText> labelRichWorld;
    Ref<UI::Localize> local;
    bool bInitialized = false;
};

} // namespace VX
