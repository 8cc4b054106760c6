#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"

#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(Adv::advHOLabel, Engine::Component);
ENGINE_TYPE(Adv::advHOLabel_NumAllItems, Engine::Component);
ENGINE_TYPE(Adv::advHOLabel_NumLeftItems, Engine::Component);
ENGINE_TYPE(Adv::advHOLabelsParent, Engine::Component);

namespace Adv {
namespace {

/// The text wrapper of a line or a count, made on first use: a list given out while the HUD's list is still hidden
/// has had no creation callback yet.
Ref<vxText> TextOf(Ref<vxText>& text, SceneObject& owner) {
    if (!text) text = vxText::Create(&owner);
    return text;
}

} // namespace

void advHOLabel::OnCreate() { TextOf(MyLabel, Owner()); }

void advHOLabel::SetCaption(const std::string& termId) { TextOf(MyLabel, Owner())->SetLocalizedText(termId); }

void advHOLabel::SetColor(Rgba color) { TextOf(MyLabel, Owner())->SetColor(color); }

void advHOLabel_NumAllItems::OnCreate() {
    TextOf(MyLabel, Owner());
    *LabelNumAllItems = this;
}

void advHOLabel_NumAllItems::OnDestroy() {
    if (*LabelNumAllItems == this) *LabelNumAllItems = nullptr;
}

void advHOLabel_NumAllItems::SetNumtems(int count) { TextOf(MyLabel, Owner())->SetText(std::to_string(count)); }

void advHOLabel_NumLeftItems::OnCreate() {
    TextOf(MyLabel, Owner());
    *LabelNumLeftItems = this;
}

void advHOLabel_NumLeftItems::OnDestroy() {
    if (*LabelNumLeftItems == this) *LabelNumLeftItems = nullptr;
}

void advHOLabel_NumLeftItems::SetNumtems(int count) { TextOf(MyLabel, Owner())->SetText(std::to_string(count)); }

void advHOLabelsParent::OnCreate() {
    *obj_ = &Owner();
    *self_ = this;
}

void advHOLabelsParent::OnDestroy() {
    if (*self_ != this) return;
    *self_ = nullptr;
    *obj_ = nullptr;
}

} // namespace Adv
