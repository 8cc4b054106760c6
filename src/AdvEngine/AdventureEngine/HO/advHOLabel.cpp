#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"

#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(Adv::advHOLabel, Engine::Component);
ENGINE_TYPE(Adv::advHOLabel_NumAllItems, Engine::Component);
ENGINE_TYPE(Adv::advHOLabel_NumLeftItems, Engine::Component);
ENGINE_TYPE(Adv::advHOLabelsParent, Engine::Component);

namespace Adv {

void advHOLabel::OnCreate() { MyLabel = vxText::Create(&Owner()); }

void advHOLabel::SetCaption(const std::string& termId) {
    if (MyLabel) MyLabel->SetLocalizedText(termId);
}

void advHOLabel::SetColor(Rgba color) {
    if (MyLabel) MyLabel->SetColor(color);
}

void advHOLabel_NumAllItems::OnCreate() {
    MyLabel = vxText::Create(&Owner());
    *LabelNumAllItems = this;
}

void advHOLabel_NumAllItems::OnDestroy() {
    if (*LabelNumAllItems == this) *LabelNumAllItems = nullptr;
}

void advHOLabel_NumAllItems::SetNumtems(int count) {
    if (MyLabel) MyLabel->SetText(std::to_string(count));
}

void advHOLabel_NumLeftItems::OnCreate() {
    MyLabel = vxText::Create(&Owner());
    *LabelNumLeftItems = this;
}

void advHOLabel_NumLeftItems::OnDestroy() {
    if (*LabelNumLeftItems == this) *LabelNumLeftItems = nullptr;
}

void advHOLabel_NumLeftItems::SetNumtems(int count) {
    if (MyLabel) MyLabel->SetText(std::to_string(count));
}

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
