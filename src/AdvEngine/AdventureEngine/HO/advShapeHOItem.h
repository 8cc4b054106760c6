#pragma once

#include "AdvEngine/AdventureEngine/HO/advHOItem.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Adv {

class advShapeHOController;
class advShapeHOPlace;

/// Marks the silhouette object of a silhouette-stage object.
class advShapeHOShape : public Component {};

/// What a slot shows: an object of a silhouette stage.
class advShapeHOItemBase : public Component {
public:
    Ref<advShapeHOPlace> Place() const { return place; }
    void SetPlace(Ref<advShapeHOPlace> newPlace) { place = newPlace; }

    virtual void UpdateState(Ref<advShapeHOController> /*controller*/) {}
    virtual void LoadState() {}
    virtual void SaveState() {}

protected:
    Ref<advShapeHOPlace> place;
};

/// A findable object of a silhouette stage; its state is the profile's local integer "_ShapeHOItemState_" and its
/// name, in its scene.
class advShapeHOItem : public advShapeHOItemBase {
public:
    Ref<advShapeHOShape> Shape;
    bool Preselect = false;
    int32_t State = 0;

    bool IsInGame() const { return State & InGame; }
    bool IsFinded() const { return State & Finded; }
    bool IsLocked() const { return State & Locked; }
    bool IsOffscreen() const { return State & Offscreen; }
    bool IsActiveInGame() const { return IsInGame() && !IsFinded(); }
    void SetInGame(bool on);
    void SetFinded(bool on);
    /// Locked and Offscreen change without saving.
    void SetLocked(bool on) { SetBit(Locked, on); }
    void SetOffscreen(bool on) { SetBit(Offscreen, on); }
    bool IsEffect() const { return _isEffect; }
    void SetIsEffect(bool effect) { _isEffect = effect; }
    bool IsToFind() const { return _isToFind; }
    void SetToFind(bool toFind) { _isToFind = toFind; }

    void UpdateState(Ref<advShapeHOController> controller) override;
    void LoadState() override;
    void SaveState() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetBit(int32_t bit, bool on);
    std::string VarName() const;
    std::string Location() const;

    bool _isEffect = false;
    bool _isToFind = false;

private:
    /// The temporary (replay) mode in force when the state was loaded; the state is not saved on destruction in
    /// another.
    bool loadedInTempMode_ = false;
    mutable std::string location_;
};

/// A silhouette-stage object that can be taken only once its zone's action has run.
class advShapeHOItemAction : public advShapeHOItem {
public:
    Ref<advActionMB> ActionMB() const { return actionMB; }
    bool AvtoFind() const { return avtoFind; }
    bool HideInitially() const { return hideInitially; }

    void UpdateState(Ref<advShapeHOController> controller) override;

    Ref<advActionMB> actionMB;
    bool avtoFind = false;
    bool hideInitially = false;
};

/// A slot of the HUD that shows the silhouette of the object to find next.
class advShapeHOPlace : public Component {
public:
    Ref<advShapeHOItemBase> Item() const { return item; }
    void SetItem(Ref<advShapeHOItemBase> newItem) { item = newItem; }
    Ref<advShapeHOShape> CurrentShape() const { return currentShape; }
    /// Shows a silhouette at the slot; none hides the one shown.
    void ShowShape(Ref<advShapeHOShape> shape);
    Ref<Camera> MyCamera;

protected:
    void OnCreate() override;

private:
    Ref<advShapeHOItemBase> item;
    Ref<advShapeHOShape> currentShape;
};

} // namespace Adv
