#pragma once

#include "AdvEngine/Game.h"
#include "Engine/UI/EventHandlers.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine
namespace Engine::UI {
class Button;
}
namespace VX {
class ButtonBase;
}

/// Plays a clip when an interface element is clicked, pressed, released, hovered, left, enabled or disabled. Copies
/// itself onto the buttons and toggles below it, sharing one hover mark with them, so that a group of controls plays
/// its hover sound once as the pointer enters it.
class EventSound : public Engine::Component,
                   public Engine::UI::PointerClickHandler,
                   public Engine::UI::PointerEnterHandler,
                   public Engine::UI::PointerExitHandler,
                   public Engine::UI::PointerUpHandler,
                   public Engine::UI::PointerDownHandler {
public:
    enum class Trigger : int32_t {
        OnMouseClick = 0,
        OnMouseUp = 1,
        OnMouseDown = 2,
        OnMouseOver = 3,
        OnMouseOut = 4,
        OnEnable = 5,
        OnDisable = 6,
    };

    float volume = 1;
    Engine::Ref<Engine::AudioClip> sound;
    Engine::Ref<Engine::AudioMixerGroup> outputAudioMixerGroup;
    /// Plays only after the button's wrapper reported the button disabled.
    bool ForceAudioPlay = false;
    bool LinkSoundToChild = true;
    Trigger trigger = Trigger::OnMouseClick;

    void OnPointerClick(Engine::UI::PointerEventData& event) override;
    void OnPointerEnter(Engine::UI::PointerEventData& event) override;
    void OnPointerExit(Engine::UI::PointerEventData& event) override;
    void OnPointerUp(Engine::UI::PointerEventData& event) override;
    void OnPointerDown(Engine::UI::PointerEventData& event) override;
    /// The gamepad's click on the object.
    virtual void GetClickAction();

    /// With `linked`, also on the copies this one made (one level).
    void SetPointEnter(bool value, bool linked);
    bool GetPointEnter() const { return mIsPointEnter; }
    void SetParent(Engine::Ref<EventSound> parent) { mParentEvent = parent; }
    Engine::Ref<EventSound> Parent() const { return mParentEvent; }
    const std::vector<Engine::Ref<EventSound>>& LinkedEvents() const { return mLinkedEvents; }
    void ButtonEnable(Engine::Ref<VX::ButtonBase> button, bool enabled);
    void Play();
    /// Plays on a click, for interface events bound by content.
    void Click();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void LinkToChildren();
    void LinkTo(Engine::SceneObject& child);
    void PlayOn(Trigger when);
    Engine::Ref<EventSound> GroupHead();

    bool mIsPointEnter = false;
    Engine::Ref<EventSound> mParentEvent;
    std::vector<Engine::Ref<EventSound>> mLinkedEvents;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<VX::ButtonBase> buttonBase;
    bool IsSetFalseIntefactable = false;
};
