/*
 * Keeps the index of the chosen option and builds the open list from copies of ItemTemplate, which
 * last only until Hide. Each copy's toggle calls Choose, which closes the list, sets the value and
 * selects the drop-down again. SetValue and SetValueWithoutNotify both go through Set, whereas
 * OnCreate and ClearOptions write the value directly and raise no event.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

ENGINE_RECORD(Engine::UI::DropdownOption, Text);
ENGINE_TYPE(Engine::UI::Dropdown, Engine::UI::Selectable, Caption, List, ItemTemplate, Options, OnValueChanged, value_);

namespace Engine::UI {

void Dropdown::OnCreate() {
    if (const Ref<RectTransform> list = List) list->Owner().SetActive(false);
    if (const Ref<SceneObject> item = ItemTemplate) item->SetActive(false);
    // The authored value may lie outside the options: with three options, 7 becomes 2.
    value_ = Options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(Options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    const int kept = Options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(Options.size()) - 1);
    // Compared after clamping, so asking for 9 when the last of three options is already chosen
    // changes nothing and raises nothing.
    if (kept == value_) return;
    value_ = kept;
    RefreshShownValue();
    // Raised last, so that listeners find the new value and caption in place.
    if (notify) OnValueChanged.Raise(value_);
}

void Dropdown::ClearOptions() {
    Options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Options.push_back({text});
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const Ref<Text> caption = Caption;
    if (!caption) return;
    // Without options the value is 0, which fails this test, and the caption is emptied instead of
    // reading past the end.
    caption->SetText(value_ < static_cast<int>(Options.size()) ? Options[value_].Text : std::string());
}

void Dropdown::Show() {
    const Ref<RectTransform> list = List;
    const Ref<SceneObject> item = ItemTemplate;
    if (expanded_ || !list || !item || !IsInteractableNow()) return;
    expanded_ = true;
    list->Owner().SetActive(true);
    const Ref<RectTransform> itemRect = item->GetComponent<RectTransform>();
    const float height = itemRect ? itemRect->Size().y : 0;
    for (int index = 0; index < static_cast<int>(Options.size()); ++index) {
        const Ref<SceneObject> copy = Instantiate(item, item->Parent());
        copy->SetName(fmt::format("Item {}: {}", index, Options[index].Text));
        // Copies are stacked downwards from the template's place: with a height of 30, the third
        // one sits 60 lower.
        if (const Ref<RectTransform> rect = copy->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, height * static_cast<float>(index)));
        if (const Ref<Text> label = copy->GetComponentInChildren<Text>(Inactive::Include)) {
            // Makes the option's text appear as written, without being read as markup.
            label->RichText = false;
            label->SetText(Options[index].Text);
        }
        copy->SetActive(true);
        if (const Ref<Toggle> toggle = copy->GetComponentInChildren<Toggle>()) {
            // Marked without notifying and before the listener is added, so that showing the
            // current option does not count as choosing it.
            toggle->SetIsOnWithoutNotify(index == value_);
            // The toggle's new state is ignored: clicking the current option switches its toggle
            // off, yet still chooses it and closes the list.
            toggle->OnValueChanged.Add(this, [this, index](bool) { Choose(index); });
        }
        items_.push_back(copy);
    }
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    // The member list is emptied before the copies are destroyed, so it holds none of them while
    // that runs.
    for (const Ref<SceneObject>& item : std::exchange(items_, {})) DestroyNow(item);
    if (const Ref<RectTransform> list = List) list->Owner().SetActive(false);
}

void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
    Select();
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsInteractableNow()) return;
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnSubmit(EventData& /*event*/) {
    if (IsInteractableNow()) Show();
}

void Dropdown::OnCancel(EventData& /*event*/) { Hide(); }

} // namespace Engine::UI
