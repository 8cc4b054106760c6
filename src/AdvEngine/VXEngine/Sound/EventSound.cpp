/*
 * Turns pointer, enable and disable events into triggers and plays the clip when one matches the
 * component's own. On its first frame an original with linking on puts copies onto the controls
 * below it; the copies point back to it and it lists them, so hover state travels through the
 * original to the whole group. A play is then subject to the button's interactable state or, in
 * forced mode, to an earlier report that the button was disabled.
 */
#include "AdvEngine/VXEngine/Sound/EventSound.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"

ENGINE_ENUM(EventSound::Trigger, OnMouseClick, OnMouseUp, OnMouseDown, OnMouseOver, OnMouseOut, OnEnable, OnDisable);
ENGINE_TYPE(EventSound, Engine::Component, volume, sound, outputAudioMixerGroup, ForceAudioPlay, LinkSoundToChild,
            trigger, Play, Click);

using namespace Engine;

// --- Linking ---

void EventSound::OnFirstFrame() {
    // A copy is already one of its parent's links; linking again would give nested buttons a second copy.
    if (mParentEvent || !LinkSoundToChild || !sound) return;
    LinkToChildren();
}

void EventSound::LinkToChildren() {
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<UI::Button>& child : Owner().GetComponentsInChildren<UI::Button>())
        targets.push_back(&child->Owner());
    for (const Ref<UI::Toggle>& child : Owner().GetComponentsInChildren<UI::Toggle>())
        targets.push_back(&child->Owner());
    for (const Ref<SceneObject>& target : targets) {
        // The search may return a control on this very object, which already has this component; a
        // copy there would sound a second time.
        if (target && target.Resolve() != &Owner()) LinkTo(*target);
    }
}

void EventSound::LinkTo(SceneObject& child) {
    const Ref<EventSound> parent(this);
    // The parent has to be set before the copy's first frame, because OnFirstFrame tells a copy
    // from an original by it. LinkSoundToChild stays at its default of true, which the copy's
    // hover handlers need to reach the group.
    const Ref<Component> added = child.AddComponent(TypeOf<EventSound>(), [&](Component& component) {
        auto& copy = static_cast<EventSound&>(component);
        copy.sound = sound;
        copy.volume = volume;
        copy.trigger = trigger;
        copy.mParentEvent = parent;
    });
    mLinkedEvents.push_back(Ref<EventSound>::Unchecked(added));
}

// --- Enabling ---

void EventSound::OnEnable() {
    // Comes before the button is looked up, so on the first enabling the interactable check has no
    // button to ask.
    PlayOn(Trigger::OnEnable);
    button = Owner().GetComponent<UI::Button>();
    if (!button) return;
    buttonBase = button->Owner().GetComponent<VX::ButtonBase>();
    if (buttonBase) buttonBase->OnButtonEnabled.Add(this, &EventSound::ButtonEnable);
}

void EventSound::OnDisable() {
    PlayOn(Trigger::OnDisable);
    if (buttonBase) buttonBase->OnButtonEnabled.Remove(this, &EventSound::ButtonEnable);
}

void EventSound::ButtonEnable(Ref<VX::ButtonBase> /*button*/, bool enabled) { IsSetFalseIntefactable = !enabled; }

// --- Playing ---

void EventSound::Play() {
    if (ForceAudioPlay) {
        // One report of a disabled button permits one play: the mark is cleared here, and further
        // triggers stay silent until the wrapper reports it disabled again.
        if (!IsSetFalseIntefactable) return;
        IsSetFalseIntefactable = false;
    } else if (button && !button->IsInteractable()) {
        return;
    }
    if (!sound) return;
    if (const Ref<VX::SoundManager> manager = VX::SoundManager::Instance())
        manager->PlaySound(sound, 0, /*loop=*/false, volume, outputAudioMixerGroup);
}

void EventSound::PlayOn(Trigger when) {
    if (trigger == when) Play();
}

void EventSound::Click() { PlayOn(Trigger::OnMouseClick); }

void EventSound::GetClickAction() { Click(); }

void EventSound::OnPointerClick(UI::PointerEventData& /*event*/) { Click(); }

void EventSound::OnPointerUp(UI::PointerEventData& /*event*/) { PlayOn(Trigger::OnMouseUp); }

void EventSound::OnPointerDown(UI::PointerEventData& /*event*/) { PlayOn(Trigger::OnMouseDown); }

// --- Hover, shared by a linked group ---

Ref<EventSound> EventSound::GroupHead() { return mParentEvent ? mParentEvent : Ref<EventSound>(this); }

void EventSound::OnPointerEnter(UI::PointerEventData& /*event*/) {
    // Another member of the group may have set the mark already, so going from a panel onto its
    // linked button is silent.
    if (mIsPointEnter) return;
    if (LinkSoundToChild) {
        GroupHead()->SetPointEnter(true, /*linked=*/true);
    } else {
        mIsPointEnter = true;
    }
    PlayOn(Trigger::OnMouseOver);
}

void EventSound::OnPointerExit(UI::PointerEventData& event) {
    if (!mIsPointEnter) return;
    if (LinkSoundToChild) {
        // Moving from a button onto its parent stays inside the group.
        if (mParentEvent &&
            std::ranges::find(event.hovered, Ref<SceneObject>(&mParentEvent->Owner())) != event.hovered.end())
            return;
        // Clears the mark for the whole group, so exits that follow on other members stop at the
        // check above and the group sounds once.
        GroupHead()->SetPointEnter(false, /*linked=*/true);
    } else {
        mIsPointEnter = false;
    }
    PlayOn(Trigger::OnMouseOut);
}

void EventSound::SetPointEnter(bool value, bool linked) {
    mIsPointEnter = value;
    if (!linked) return;
    // Walks a copy of the list, so that a change to it meanwhile cannot invalidate the loop.
    for (const Ref<EventSound>& event : std::vector(mLinkedEvents)) {
        if (event) event->SetPointEnter(value, /*linked=*/false);
    }
}
