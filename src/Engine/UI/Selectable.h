#pragma once

#include "Engine/Core/Rgba.h"
#include "Engine/Scenes/Component.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Graphic;
class Image;

enum class Transition { None, ColourTint, SpriteSwap };
enum class NavigationMode { None, Automatic };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The colour multiplied into the target graphic in each state.
struct ColourBlock {
    Rgba Normal;
    Rgba Highlighted{0.96f, 0.96f, 0.96f, 1};
    Rgba Pressed{0.78f, 0.78f, 0.78f, 1};
    Rgba Selected{0.96f, 0.96f, 0.96f, 1};
    Rgba Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float Multiplier = 1;
};

/// The sprites swapped into the target image in each state.
struct SpriteStates {
    Ref<Sprite> Highlighted;
    Ref<Sprite> Pressed;
    Ref<Sprite> Selected;
    Ref<Sprite> Disabled;
};

/// The base of every widget that the player can point at, press and select.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    Ref<Graphic> TargetGraphic;
    Transition TransitionKind = Transition::ColourTint;
    ColourBlock Colours;
    SpriteStates Sprites;
    NavigationMode Navigation = NavigationMode::Automatic;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Also false when a canvas group above forbids it, or the component is disabled.
    bool IsInteractableNow() const;
    bool HasDisabledSprite() const;
    SelectionState State() const;

    /// Makes this the current event system's selected object.
    void Select();

    /// The nearest selectable in that direction, in screen space, or none.
    Ref<Selectable> FindSelectable(MoveDirection direction) const;
    Ref<Selectable> FindSelectableOnLeft() const { return FindSelectable(MoveDirection::Left); }
    Ref<Selectable> FindSelectableOnRight() const { return FindSelectable(MoveDirection::Right); }
    Ref<Selectable> FindSelectableOnUp() const { return FindSelectable(MoveDirection::Up); }
    Ref<Selectable> FindSelectableOnDown() const { return FindSelectable(MoveDirection::Down); }

    /// Every enabled selectable of the loaded scenes, oldest first.
    static std::vector<Ref<Selectable>> All();

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnMove(AxisEventData& event) override;

    /// Shows the present state on the target graphic, as it changes by itself; the canvas groups above call it too.
    void ShowState();
    /// The centre of the rectangle in screen pixels, for navigation.
    std::optional<Vec2> ScreenCentre() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded() override;

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    Ref<Sprite> normalSprite_;
    bool normalKnown_ = false;
};

} // namespace Engine::UI
