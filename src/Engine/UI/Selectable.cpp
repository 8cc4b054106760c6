/*
 * Keeps the interaction state of a widget and shows it on a graphic as a tint or a sprite. Pointer
 * and selection events set the hovered, pressed and selected flags, State reduces them to one
 * state, and ShowState applies it. Code that changes a flag has to call ShowState afterwards,
 * since nothing here polls for changes. Direction input looks for the best neighbour on the screen
 * and selects it through the event system.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

ENGINE_RECORD(Engine::UI::ColourBlock, Normal, Highlighted, Pressed, Selected, Disabled, Multiplier);
ENGINE_RECORD(Engine::UI::SpriteStates, Highlighted, Pressed, Selected, Disabled);
ENGINE_TYPE(Engine::UI::Selectable, Engine::Component, TargetGraphic, TransitionKind, Colours, Sprites, Navigation,
            interactable_);
ENGINE_ENUM(Engine::UI::Transition, None, ColourTint, SpriteSwap);
ENGINE_ENUM(Engine::UI::NavigationMode, None, Automatic);

namespace Engine::UI {

void Selectable::OnLoaded() {
    if (!TargetGraphic) TargetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    // Stored before the selection is cleared, so a state shown during that step is already the
    // disabled one.
    interactable_ = interactable;
    if (!interactable && selected_) {
        // Only this object's own selection is cleared; another widget may have become the current
        // one.
        if (const Ref<EventSystem> system = EventSystem::Current();
            system && system->CurrentSelected() == Ref(&Owner()))
            system->SetSelected(nullptr);
    }
    ShowState();
}

// Combines the widget's own flag, its active state and the canvas group that applies to its
// object. ShowState does not run by itself when the group changes.
bool Selectable::IsInteractableNow() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::For(Owner()).interactable;
}

bool Selectable::HasDisabledSprite() const { return static_cast<bool>(Sprites.Disabled); }

// Several flags can hold at once and the first match wins: a selected widget under the pointer
// shows Highlighted, and Pressed while it is held.
SelectionState Selectable::State() const {
    if (!IsInteractableNow()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::ShowState() {
    const Ref<Graphic> target = TargetGraphic;
    if (!target) return;
    const SelectionState state = State();
    if (TransitionKind == Transition::ColourTint) {
        // Indexed by the number of the state, so this order and that of the sprites below must
        // match SelectionState.
        const Rgba colours[] = {Colours.Normal, Colours.Highlighted, Colours.Pressed, Colours.Selected,
                                Colours.Disabled};
        target->SetTint(colours[static_cast<int>(state)] * Colours.Multiplier);
    }
    if (TransitionKind != Transition::SpriteSwap) return;
    const Ref<Image> image = target.As<Image>();
    if (!image) return;
    // The authored sprite, kept when a state is first shown, which may come before this widget is enabled.
    if (!normalKnown_) {
        normalSprite_ = image->SpriteImage;
        normalKnown_ = true;
    }
    const Ref<Sprite> sprites[] = {normalSprite_, Sprites.Highlighted, Sprites.Pressed, Sprites.Selected,
                                   Sprites.Disabled};
    const Ref<Sprite> shown = sprites[static_cast<int>(state)];
    // A state without a sprite of its own falls back to the authored one.
    image->SpriteImage = shown ? shown : normalSprite_;
}

void Selectable::Select() {
    // Only asks the event system; selected_ changes in OnSelect and OnDeselect.
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(&Owner());
}

std::optional<Vec2> Selectable::ScreenCentre() const {
    const Ref<RectTransform> rect = Owner().GetComponent<RectTransform>();
    const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>(Inactive::Include);
    if (!rect || !canvas) return std::nullopt;
    // The local rectangle has its origin at the pivot, so its centre is used to make the result
    // independent of the pivot.
    return canvas->RootCanvas()->WorldToScreen(Owner().TransformPoint(Vec3(rect->LocalRect().Center(), 0)));
}

namespace {

Vec2 DirectionOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Down: return {0, -1};
    case MoveDirection::None: break;
    }
    return {};
}

} // namespace

// Considers the widgets that can be used now and take part in navigation. Gives null when this one
// has no place on a canvas or nothing lies in that direction.
Ref<Selectable> Selectable::FindSelectable(MoveDirection direction) const {
    const Vec2 towards = DirectionOf(direction);
    const std::optional<Vec2> from = ScreenCentre();
    if (!from || towards == Vec2()) return nullptr;
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : All()) {
        if (other.Get() == this || other->Navigation == NavigationMode::None || !other->IsInteractableNow()) continue;
        const std::optional<Vec2> to = other->ScreenCentre();
        if (!to) continue;
        const Vec2 offset = *to - *from;
        const float along = glm::dot(towards, offset);
        // Skips what lies behind, exactly sideways or at the same point, which also keeps the
        // division below from being by zero.
        if (along <= 0) continue;
        // Favours what lies straight ahead and near: the cosine over the distance.
        const float score = along / glm::dot(offset, offset);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

std::vector<Ref<Selectable>> Selectable::All() {
    std::vector<Ref<Selectable>> all = FindComponents<Selectable>();
    std::erase_if(all, [](const Ref<Selectable>& selectable) { return !selectable->IsEnabled(); });
    return all;
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/) {
    // Noted even while the widget cannot be used, so the right state is there once it can be used
    // and is shown again.
    hovered_ = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData& /*event*/) {
    hovered_ = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsInteractableNow()) return;
    Select();
    pressed_ = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) {
    // Done for any button and without asking whether the widget is usable, so one disabled during
    // a press does not stay pressed.
    pressed_ = false;
    ShowState();
}

void Selectable::OnSelect(EventData& /*event*/) {
    selected_ = true;
    ShowState();
}

void Selectable::OnDeselect(EventData& /*event*/) {
    selected_ = false;
    ShowState();
}

void Selectable::OnMove(AxisEventData& event) {
    if (Navigation == NavigationMode::None) return;
    const Ref<Selectable> next = FindSelectable(event.direction);
    // The event stays unused when there is no neighbour.
    if (!next) return;
    event.used = true;
    next->Select();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
    // A disabled widget may miss the matching exit or release, so both flags start afresh. The
    // selected flag is left to the selection events.
    hovered_ = pressed_ = false;
    ShowState();
}

} // namespace Engine::UI
