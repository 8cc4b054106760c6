#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class RectTransform;
class Text;

/// One choice of a drop-down.
struct DropdownOption {
    std::string Text;
};

/// A caption showing the chosen option, and a list that opens on a click to choose another.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    Ref<Text> Caption;
    /// Shown while open; its children are made from ItemTemplate, one per option.
    Ref<RectTransform> List;
    /// A child of List, with a Toggle and a Text below it; kept inactive.
    Ref<SceneObject> ItemTemplate;
    std::vector<DropdownOption> Options;
    /// Raised with the new index only when it changes.
    AuthoredEvent<int> OnValueChanged;

    int Value() const { return value_; }
    /// Kept within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    /// Shows the chosen option's text on the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;
    void OnCancel(EventData& event) override;

private:
    void OnCreate() override;
    void Set(int index, bool notify);
    void Choose(int index);

    int value_ = 0;
    bool expanded_ = false;
    std::vector<Ref<SceneObject>> items_;
};

} // namespace Engine::UI
