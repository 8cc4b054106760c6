#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Input/Gamepad/IClickHandler.h"
#include "Engine/UI/EventHandlers.h"

#include <vector>

namespace Engine::UI {
class Button;
class Dropdown;
class Image;
class Toggle;
} // namespace Engine::UI

namespace VX {

class GestureButton;

/// Gathers the interface buttons and toggles of its object (and of its children) and turns their raw clicks and value
/// changes into its own events, behind a lock and a once-per-frame guard. Button behaviours (ButtonHandler) on the
/// same object listen to these events.
class ButtonBase : public Component,
                   public UI::PointerEnterHandler,
                   public UI::PointerExitHandler,
                   public UI::SelectHandler,
                   public UI::DeselectHandler,
                   public IClickHandler {
public:
    using StartHandler = Callback<Ref<ButtonBase>>;
    using ButtonEnableHandler = Callback<Ref<ButtonBase>, bool>;

    bool incButtonChild = true;
    bool AlwaysClickAllow = false;

    static inline StaticEvent<Ref<ButtonBase>> OnStartButton;
    Event<Ref<ButtonBase>, bool> OnSelectButton;
    static inline StaticEvent<Ref<ButtonBase>, bool> OnZoneOverBroadcast;
    Event<Ref<ButtonBase>, bool> OnZoneOver;
    Event<> OnBeforeClickEvent;
    Event<> OnClickEvent;
    Event<bool> OnToggleEvent;
    Event<Ref<ButtonBase>, bool> OnButtonEnabled;

    void Initialize();
    void Click();
    void OnClick() { Click(); }
    void GetClickAction() override { Click(); }
    bool IsButtonEnabled();
    bool IsButtonActive() const;

    bool Locked() const;
    void SetLocked(bool locked);

    void SetButtonEnabled(bool enable) { SetButtonEnabled(enable, false); }
    void SetButtonEnabled(bool enable, bool resetState);
    void SetTogglesState(bool isOn);
    void SetButtonColor(Rgba colour);
    Rgba GetHighligtedColor() const;
    Rgba GetNormalColor() const;
    Rgba GetPressedColor() const;
    Rgba GetDisabledColor() const;

    void ResetInternalPressedState() { _alreadyPressed = false; }
    void MarkButtonPressedAtThisFrame() { _alreadyPressed = true; }
    bool IsNotPressedAtThisFrame() const { return !_alreadyPressed; }
    static std::vector<Ref<ButtonBase>>& GetButtonsList();
    /// Finds or adds the pointer relay of the object.
    void InitGesture();
    Ref<GestureButton> GestureHandler() const { return mGestureHandler; }

    void OnPointerEnter(UI::PointerEventData& event) override;
    void OnPointerExit(UI::PointerEventData& event) override;
    void OnSelect(UI::EventData& event) override;
    void OnDeselect(UI::EventData& event) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Gives the button to the gamepad's icons once the interface lets it be used.
    Routine RegisterGamepadIcon();
    void OnRawClick();
    void OnRawToggle(bool isOn);

    bool mInitialized = false;
    bool _alreadyPressed = false;
    std::vector<Ref<UI::Button>> m_buttons;
    std::vector<Ref<UI::Toggle>> m_toggles;
    std::vector<Ref<UI::Dropdown>> m_dropdowns;
    Ref<UI::Image> m_image;
    Ref<GestureButton> mGestureHandler;
    bool mLocked = false;
};

} // namespace VX
