#pragma once

#include "Engine/UI/InputModule.h"

#include <string>

namespace Engine {
struct ActionEvent;
}

namespace VX {

/// The interface input module of scenes a gamepad may walk: the pointer as usual, and the gamepad's actions for
/// moving the selection, submitting and cancelling while arrow selection is on.
class ExtendedInputMapInputModule : public UI::PointerInputModule {
public:
    std::string HorizontalActionName = "UIHorizontal";
    std::string VerticalActionName = "UIVertical";
    std::string SubmitActionName = "MenuClick";
    std::string CancelActionName = "ClosePanel";
    /// Seconds before a held arrow moves the selection again.
    float RepeatDelay = 0.4f;
    /// Seconds between moves while it stays held.
    float RepeatRate = 0.15f;

    /// The pointer's data: what it hovers and presses now.
    const UI::PointerEventData& GetCurrentMousePointerEventData() const { return Pointer(); }

    void Process(UI::EventSystem& system) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSubmit(const ActionEvent& event);
    void OnCancel(const ActionEvent& event);
    UI::MoveDirection HeldDirection() const;
    void KeepSelectionInScene(UI::EventSystem& system, Ref<SceneObject> before, UI::MoveDirection direction);

    UI::MoveDirection heldDirection_ = UI::MoveDirection::None;
    double nextRepeat_ = 0;
};

} // namespace VX
