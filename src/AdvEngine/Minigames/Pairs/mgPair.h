#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace VX {
class vxEffect;
}

namespace Minigames {

/// A card of a pairs minigame: it opens when tapped, closes again, or completes with its partner and is replaced by
/// what stands for a solved card. Every stage can play an effect, into which the card is lifted while it plays, and an
/// animator trigger on the card's own effect. Its completion is saved under its object's name, in its scene. The card
/// decides nothing: its controller listens to its events.
class mgPair : public Component, public VX::IClickableObjectClickHandler {
public:
    /// Animator trigger ids of "onSelect", "onStart", "onUnSelect" and "onHide", shared by all cards.
    static const int triggerSellect;
    static const int triggerStart;
    static const int triggerUnSellect;
    static const int triggerHide;

    /// The unlock, opening, open-state, closing and completion effects.
    Ref<VX::vxEffect> effectStartPrefab;
    Ref<VX::vxEffect> effectOpenPrefab;
    Ref<VX::vxEffect> effectOpenedPrefab;
    Ref<VX::vxEffect> effectClosePrefab;
    Ref<VX::vxEffect> effectHidePrefab;
    /// The card's back, its lock cover, and what replaces it once solved; made at creation unless set directly below.
    Ref<SceneObject> ItemBackPrefab;
    Ref<SceneObject> ItemLockedPrefab;
    Ref<SceneObject> ItemCompletePrefab;

    /// The card has opened; the card is closing.
    Event<Ref<mgPair>> OnItemOpen;
    Event<Ref<mgPair>> OnItemClose;
    /// The card was tapped.
    Event<Ref<mgPair>> OnItemClick;
    /// Every card's unlock animation ended; completion begins; completion ended.
    static inline StaticEvent<Ref<mgPair>> OnItemReady;
    static inline StaticEvent<Ref<mgPair>> OnBeforeItemComplete;
    static inline StaticEvent<Ref<mgPair>> OnItemComplete;

    /// The effect now playing around the card, and the open-state effect attached to it.
    Ref<VX::vxEffect> current_animation;
    Ref<VX::vxEffect> current_opened_animation;
    /// The card's own effect and clickable, taken at start.
    Ref<VX::vxEffect> self_effect;
    Ref<VX::ClickableObject> self_clickable_object;
    /// Instances of the three templates, or objects set directly.
    Ref<SceneObject> back_object;
    Ref<SceneObject> locked_object;
    Ref<SceneObject> complete_object;
    /// The card's parent at start.
    Ref<SceneObject> cache_parent;
    /// The place the card was dealt to, or none.
    Ref<SceneObject> place;
    /// The picture is hidden while the card is locked.
    bool DisableRendereWhenLocked = true;
    /// Cards of one type match.
    int32_t type = 0;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    virtual void SetType(int32_t newType) { type = newType; }
    /// Shows or hides the lock cover, and the picture with it when DisableRendereWhenLocked.
    virtual void SetLocked(bool locked);
    /// Turns the picture up; with animation through the open effect. OnItemOpen is raised once it is open.
    virtual Wait ShowItem(bool bAnimation);
    /// Turns the picture down; with animation through the close effect. Raises OnItemClose as it starts, and again
    /// as it ends when the close is animated.
    virtual Wait CloseItem(bool bAnimation);
    /// Plays the unlock effect; once it has ended, or at once without one, the card is unlocked, closed and takes taps.
    virtual Wait StartUnlockAnimation();
    /// Saves the card solved and replaces it by its complete object, after the completion effect.
    virtual Wait ComleteItem();
    virtual bool IsSameItem(Ref<mgPair> other) const;
    /// Switches the card's clickable.
    virtual void ListenClick(bool listen);
    /// Puts the card back under its parent, with unit local scale.
    virtual void ReturnItemFromAnimator();
    /// Lifts the card into the effect now playing, which takes the card's place under its parent.
    virtual void PlaceItemToAnimator();
    /// Ends the effect now playing at once, with the card put back.
    virtual void ClearCurrentAnimation();

    /// The picture shows, and the back does not; or the other way round.
    void SetItemVisible(bool visible);
    /// The picture alone.
    void SetPictureVisible(bool visible);
    /// The saved completion.
    bool IsCompleted();
    const std::string& SceneName();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBeforeCompleted();
    virtual void OnCompleted();
    virtual void OnOpen();
    virtual void OnClose();
    /// After a close without animation.
    virtual void OnItemClosed() {}

    Ref<VX::ClickableObject> Clickable();
    Ref<Engine::SpriteRenderer> Picture() const;

private:
    /// A template made under the card, hidden, unless the object is set already.
    void MakeFromTemplate(Ref<SceneObject>& object, Ref<SceneObject> prefab);
    void TakeUnder(Ref<SceneObject> object);
    /// An instance of the effect at the card, made the one now playing.
    void PlayAround(Ref<VX::vxEffect> prefab);
    /// Puts the card back and removes the effect that played around it.
    void EndCurrentAnimation();
    void DestroyOpenedAnimation();
    void SetTrigger(int id);
    void SaveCompleted();
    /// The complete object takes the card's place, and the card goes.
    void ReplaceByCompleteObject();

    void OpenEnded();
    void CloseEnded();
    void UnlockEnded();
    /// Unlocked, closed, and taking taps.
    void Unlock();
    void CompleteEnded();

    std::string _SceneName;
};

} // namespace Minigames
