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
/// its localiser.
class vxText : public Component {
public:
    /// Adds a wrapper to the object, bound to its text component and localiser.
    static Ref<vxText> Create(Ref<SceneObject> object);

    std::string GetText();
    /// Does nothing without a text component.
    void SetText(const std::string& text);
    /// Shows the localized text of a term.
    void SetLocalizedText(const std::string& termId);

private:
    void OnCreate() override;
    void Bind();

    Ref<UI::Text> labelRichUI;
    Ref<UI::WorldText> labelRichWorld;
    Ref<UI::Localize> local;
    bool bInitialized = false;
};

} // namespace VX
