#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {

class advActionMB;
class advHOController;
class advHOItemGroup;
class advHOLabel;
class advHOZoom;

/// The saved state bits of a findable object; ToFind is never stored.
enum HOItemStateBits : int32_t { InGame = 1, Finded = 2, Locked = 4, Offscreen = 8, ToFind = 16 };

/// What a label shows: one object or a group of them.
class advHOItemBase : public Component {
public:
    Ref<advHOLabel> Label() const { return label; }
    void SetLabel(Ref<advHOLabel> newLabel) { label = newLabel; }

    virtual void UpdateState(Ref<advHOController> /*controller*/, Ref<advHOZoom> /*openedZoom*/) {}
    virtual void LoadState() {}
    virtual void SaveState() {}

protected:
    Ref<advHOLabel> label;
};

/// One findable object of a classic stage; its state is the profile's local integer "_HOItemState_" and its name, in
/// its zoom's object name when it lies in a zoom, else in its scene.
class advHOItem : public advHOItemBase {
public:
    bool Preselect = false;
    int32_t State = 0;

    /// Every living item, in creation order.
    static const std::vector<Ref<advHOItem>>& mHOItems() { return *items_; }

    bool IsInGame() const { return State & InGame; }
    bool IsFinded() const { return State & Finded; }
    bool IsLocked() const { return State & Locked; }
    bool IsOffscreen() const { return State & Offscreen; }
    void SetInGame(bool on) { SetBit(InGame, on); }
    void SetFinded(bool on) { SetBit(Finded, on); }
    void SetLocked(bool on) { SetBit(Locked, on); }
    void SetOffscreen(bool on) { SetBit(Offscreen, on); }
    /// In play and not found.
    bool IsActiveInGame() const { return IsInGame() && !IsFinded(); }

    bool IsEffect() const { return _isEffect; }
    void SetIsEffect(bool effect) { _isEffect = effect; }
    bool IsToFind() const { return _isToFind; }
    void SetToFind(bool toFind) { _isToFind = toFind; }
    Ref<advHOItemGroup> Group() const { return _group; }
    void SetGroup(Ref<advHOItemGroup> group) { _group = group; }
    Ref<advHOZoom> Zoom() const { return _zoom; }
    void SetZoom(Ref<advHOZoom> zoom) { _zoom = zoom; }
    const std::string& SceneName() const;

    void UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) override;
    void LoadState() override;
    void SaveState() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetBit(int32_t bit, bool on);
    std::string VarName() const;

    bool _isEffect = false;
    bool _isToFind = false;
    Ref<advHOItemGroup> _group;
    Ref<advHOZoom> _zoom;
    mutable std::string _SceneName;
    static inline RunStatic<std::vector<Ref<advHOItem>>> items_;
};

/// An object that can be taken only once its zone's action has run.
class advHOItemAction : public advHOItem {
public:
    Ref<advActionMB> ActionMB() const { return actionMB; }
    bool AvtoFind() const { return avtoFind; }
    bool HideInitially() const { return hideInitially; }

    void UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) override;

    Ref<advActionMB> actionMB;
    bool avtoFind = false;
    bool hideInitially = false;
};

/// Objects that share one label, on their common parent; groups of one name are merged across zooms.
class advHOItemGroup : public advHOItemBase {
public:
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    int GetItemsCount() const { return int(items.size()); }
    const std::vector<Ref<advHOItem>>& GetHOItems() const { return items; }
    void AddHOItem(Ref<advHOItem> item);
    void RemoveHOItem(Ref<advHOItem> item);

    void UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) override;

private:
    std::vector<Ref<advHOItem>> items;
    bool _isActive = false;
};

} // namespace Adv
