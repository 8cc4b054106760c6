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
    text->Bind();
    return text;
}

void vxText::OnCreate() { Bind(); }

void vxText::Bind() {
    if (bInitialized) return;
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
    if (labelRichUI) labelRichUI->SetText(text);
    if (labelRichWorld) labelRichWorld->SetText(text);
}

void vxText::SetLocalizedText(const std::string& termId) {
    Bind();
    if (local) {
        local->SetTerm(termId);
        local->OnLocalize(/*force=*/true);
        return;
    }
    SetText(UI::Localization::Translate(termId));
}

} // namespace VX
