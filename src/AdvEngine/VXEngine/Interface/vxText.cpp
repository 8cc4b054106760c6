/*
 * Forwards text, colour and size calls to the object's interface text or, failing that, its world
 * text. Each accessor calls Bind first, which looks the components up once and keeps the
 * references for later calls. Localized text goes through the localiser if one was found,
 * otherwise through a direct translation.
 */
#include "AdvEngine/VXEngine/Interface/vxText.h"

#include "Engine/UI/Localization.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(VX::vxText, Engine::Component);

namespace VX {

Ref<vxText> vxText::Create(Ref<SceneObject> object) {
    if (!object) return nullptr;
    const Ref<vxText> text = object->AddComponent<vxText>();
    text->Initialize();
    return text;
}

Ref<SceneObject> vxText::FindTextInChildren(Ref<SceneObject> parent, bool includeInactive) {
    if (!parent) return nullptr;
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    if (const Ref<UI::Text> text = parent->GetComponentInChildren<UI::Text>(inactive)) return &text->Owner();
    if (const Ref<UI::WorldText> text = parent->GetComponentInChildren<UI::WorldText>(inactive)) return &text->Owner();
    return nullptr;
}

void vxText::OnCreate() { Bind(); }

// Lets the accessors work even when they are called before OnCreate has run.
void vxText::Bind() {
    if (!bInitialized) Initialize();
}

void vxText::Initialize() {
    // Set even if nothing is found, so Bind does not search again; after adding a component later,
    // call Initialize directly.
    bInitialized = true;
    labelRichUI = Owner().GetComponent<UI::Text>();
    labelRichWorld = Owner().GetComponent<UI::WorldText>();
    local = Owner().GetComponent<UI::Localize>();
}

std::string vxText::GetText() {
    Bind();
    if (labelRichUI) return labelRichUI->GetText();
    if (labelRichWorld) return labelRichWorld->GetText();
    return {};
}

void vxText::SetText(const std::string& text) {
    Bind();
    if (labelRichUI) {
        labelRichUI->SetText(text);
    } else if (labelRichWorld) {
        labelRichWorld->SetText(text);
    }
}

void vxText::SetLocalizedText(const std::string& termId) {
    Bind();
    // Only the shown text is emptied here; a localiser keeps the term it had.
    if (termId.empty()) return SetText({});
    // Labels made by code often carry no localiser; they still show the term's text, in the current language.
    if (!local) return SetText(UI::Localization::Translate(termId));
    // The term goes in first, so that the refresh below already uses the new one.
    local->SetTerm(termId);
    local->OnLocalize(/*force=*/true);
}

Rgba vxText::GetColor() {
    Bind();
    if (labelRichUI) return labelRichUI->Color();
    if (labelRichWorld) return labelRichWorld->Color();
    // Opaque black stands in when there is no text component.
    return {0, 0, 0, 1};
}

void vxText::SetColor(Rgba colour) {
    Bind();
    if (labelRichUI) {
        labelRichUI->SetColor(colour);
    } else if (labelRichWorld) {
        labelRichWorld->SetColor(colour);
    }
}

float vxText::GetFontSize() {
    Bind();
    if (labelRichUI) return labelRichUI->FontSize;
    if (labelRichWorld) return labelRichWorld->FontSize;
    // A size of 0 tells the caller that there is no text component.
    return 0;
}

void vxText::SetFontSize(float size) {
    Bind();
    if (labelRichUI) {
        labelRichUI->FontSize = size;
    } else if (labelRichWorld) {
        labelRichWorld->FontSize = size;
    }
}

void vxText::SetAutoScaleEnabled(bool enabled) {
    Bind();
    if (labelRichUI) {
        labelRichUI->AutoSize = enabled;
    } else if (labelRichWorld) {
        labelRichWorld->AutoSize = enabled;
    }
}

} // namespace VX
