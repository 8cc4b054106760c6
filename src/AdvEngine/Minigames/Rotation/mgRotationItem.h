#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class RotateObject;
class vxEffect;
} // namespace VX

namespace Minigames {

class mgRotationController;
class mgRotationItemPlace;
class mgSwapItem;

/// A piece that the player turns in steps, by its RotateObject on the same object, until it shows its target angles.
/// It takes a start orientation once (fixed, or a random number of steps), keeps its orientation in the profile, says
/// whether it is at its target, shows a move and a placed effect, and raises events at every stage. It works with or
/// without a controller above it; families derive from it and override the completion test and the reset.
class mgRotationItem : public Component {
public:
    using ActivateHandler = Callback<bool>;
    using RotateHandler = Callback<Ref<mgRotationItem>>;

    /// The solved local Euler angles, in degrees.
    Vec3 TargetRotation{0, 0, 0};
    /// Tolerance on each axis, in degrees.
    float Precision = 1;
    /// Start at a random number of steps from the authored orientation.
    bool RandomRotation = true;
    /// When false, the item locks itself as soon as it reaches its target.
    bool AllowRotateAlways = true;
    /// Its local Euler angles are the start orientation, in place of a random one.
    Ref<SceneObject> StartRotation;
    /// The orientation is kept in the profile and read back.
    bool SaveRotate = true;
    /// Shown on the piece when a turn begins.
    Ref<VX::vxEffect> ItemMoveEffect;
    /// Shown on the piece when a turn ends on the target.
    Ref<VX::vxEffect> ItemPlacedEffect;

    /// The turning component on the same object.
    Ref<RotateObject> MyRotable;
    /// The place the item starts on.
    Ref<mgRotationItemPlace> InitPlace;
    /// The item's angles when it was made.
    Vec3 InitRotation{0, 0, 0};

    /// With the new state, whenever IsActive is set.
    Event<bool> OnItemActivate;
    /// A player turn begins.
    Event<Ref<mgRotationItem>> OnRotateBegin;
    static inline StaticEvent<Ref<mgRotationItem>> OnRotateBeginBroadcast;
    /// A player turn has ended, after the orientation is saved and tested.
    Event<Ref<mgRotationItem>> OnRotateEnd;
    static inline StaticEvent<Ref<mgRotationItem>> OnRotateEndBroadcast;
    /// Around the random start orientation; the end comes once it is saved.
    Event<Ref<mgRotationItem>> OnRandomRotateBegin;
    static inline StaticEvent<Ref<mgRotationItem>> OnRandomRotateBeginBroadcast;
    Event<Ref<mgRotationItem>> OnRandomRotateEnd;
    static inline StaticEvent<Ref<mgRotationItem>> OnRandomRotateEndBroadcast;
    /// The skip's turn to the target has finished.
    Event<Ref<mgRotationItem>> OnRotateToTargetAngleEnd;
    /// Around a saved orientation being put back.
    Event<Ref<mgRotationItem>> OnRotateLoadBegin;
    static inline StaticEvent<Ref<mgRotationItem>> OnRotateLoadBeginBroadcast;
    Event<Ref<mgRotationItem>> OnRotateLoadEnd;
    static inline StaticEvent<Ref<mgRotationItem>> OnRotateLoadEndBroadcast;

    /// Tests the angles against the target and stores the answer in IsCompleted; an item whose own object is off is
    /// never completed. An item that may not turn on locks itself once completed.
    virtual bool CheckCompleted();
    /// Back to the start orientation and the first place, with the saved orientation forgotten.
    virtual void Reset();

    bool IsCompleted() const { return _IsCompleted; }
    bool IsActive() const { return _IsActive; }
    /// Switches the turning and the item itself, then raises OnItemActivate.
    void SetIsActive(bool active);
    /// The turning alone.
    void SetRotationEnabled(bool enabled);
    /// One step, +1 or -1, while the turning is on.
    void RotateByDirection(int32_t direction);
    /// The skip: a turn to the target over `seconds`; the target angles are saved at once.
    void RotateToTargetAngle(float seconds);
    /// Whether the angles match `target`, or `target` turned half a circle.
    bool CheckOppositeAngles(Vec3 target) const;
    /// Into -360..360.
    static float WrapAngle(float angle);

    Ref<mgRotationItemPlace> Place() const { return _place; }
    /// Puts the item on the place, which then holds it, and records it; the place it leaves holds it no longer.
    void SetPlace(Ref<mgRotationItemPlace> place);
    void SetInitPlace(Ref<mgRotationItemPlace> place) { InitPlace = place; }
    void SavePlace();
    /// Puts the item on its recorded place; false when there is none under the controller.
    bool LoadPlace();
    void ResetPlace();

    /// Puts the saved orientation back; false when there is none.
    bool LoadRotation();
    void RandomRotate();
    void ResetRotation();
    Ref<mgRotationController> FindController();
    /// An instance of the effect on the piece, left to run; none without a template.
    Ref<VX::vxEffect> ShowEffect(Ref<VX::vxEffect> effectTemplate);

    /// The location of the saved keys: the item's scene.
    const std::string& SceneName();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The item's local Euler angles, each from 0 to 360.
    Vec3 Angles() const;
    void SetIsCompleted(bool completed) { _IsCompleted = completed; }

private:
    std::string Key(std::string_view suffix) const { return Owner().Name() + std::string(suffix); }
    std::string PlaceKey();
    Ref<RotateObject> Rotable();
    Ref<mgSwapItem> SwapItem();
    /// Logs what in the item's authoring cannot work: no turning component, a step that makes no whole turn.
    void CheckAuthoring();
    void SaveRotation(Vec3 angles);
    /// The saved accumulated turn, when all of it is there and sound.
    bool LoadCurrentRotation();
    void ShowEffectOnce(Ref<VX::vxEffect> effectTemplate);
    void HandleRotateBegin(Ref<RotateObject> rotable);
    void HandleRotateEnd(Ref<RotateObject> rotable);
    void HandleTargetReached();

    Ref<mgRotationItemPlace> _place;
    bool _IsCompleted = false;
    bool _IsActive = true;
    std::string _SceneName;
    Ref<mgRotationController> mController;
    Ref<mgSwapItem> mSwapItem;
};

} // namespace Minigames
