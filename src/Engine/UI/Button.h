#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

/// Raises its click event on a click or a submit while interactable.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Content binds methods to it: "OnClick": "Panel->Close". Raising it directly works even when not interactable.
    AuthoredEvent<> OnClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;
};

} // namespace Engine::UI
