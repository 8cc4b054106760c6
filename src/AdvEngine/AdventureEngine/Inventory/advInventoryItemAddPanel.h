#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {
class vxEffect;
}

namespace Adv {

class advInventoryItemVisual;
class DestroyListCoroutine;

/// The panel that presents an inventory item in close-up: a copy of its strip view stands in the panel, and flight
/// effects carry it between the panel and the strip. The scrolling strip and the item-panel sequence events drive it.
/// Whatever is in flight when the panel goes away is finished at once, and every completion runs exactly once.
class advInventoryItemAddPanel : public Component {
public:
    advInventoryItemAddPanel();
    ~advInventoryItemAddPanel() override;

    using StandComplete = Callback<>;
    using MoveToComplete = Callback<>;
    using MoveFromComplete = Callback<>;
    using CloseHandler = Callback<>;
    using ShownHandler = Callback<Ref<advInventoryItemAddPanel>, Ref<SceneObject>>;

    /// Where the copy sits in the panel.
    Ref<SceneObject> ItemPlace;
    /// Carries the copy from the strip into the panel.
    Ref<vxEffect> ItemEffectToPanelPrefab;
    /// Carries the copy from the panel into the strip.
    Ref<vxEffect> ItemEffectFromPanelPrefab;

    /// The copy of the view shown in the panel.
    Ref<SceneObject> PanelVisualItem;
    float StandTime = 0;

    Event<> OnStandComplete;
    Event<> OnMoveToComplete;
    Event<> OnMoveFromComplete;
    /// Each time the panel has shown an item: the panel and the copy (none when there was no view).
    static inline StaticEvent<Ref<advInventoryItemAddPanel>, Ref<SceneObject>> OnShown;
    static inline StaticEvent<> OnClose;

    /// Remembers the view; shows it on the live panel (true), or asks for the panel scene `sceneName`, which shows it
    /// once made (false).
    static bool Show(const std::string& sceneName, Ref<advInventoryItemVisual> view);
    static Ref<advInventoryItemAddPanel> GetClass() { return *mClass; }
    static Ref<advInventoryItemVisual> InventoryVisualItem() { return *inventoryVisualItem; }

    /// Replaces the copy shown and raises OnShown.
    void Show(Ref<advInventoryItemVisual> view);
    /// Waits `standTime` seconds on the session's host, then calls `completion` (or raises OnStandComplete); at once
    /// instead when the panel goes away first.
    Routine Stand(float standTime, StandComplete completion);
    /// Flies the copy from the strip view into the panel. Without a copy, view, effect or camera it completes at once.
    void ShowItemMoveToPanel(MoveToComplete completion);
    /// Flies the copy from the panel into the strip. Without a copy, view, effect or camera it completes at once.
    void ShowItemMoveFromPanel(MoveFromComplete completion);
    /// Unloads the panel's scene and raises OnClose.
    void Close();

    DestroyListCoroutine& PendingList() { return *mDestroyCoroutine; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The completion, or the fallback event, to be called once.
    Callback<> Completion(Callback<> given, Event<> advInventoryItemAddPanel::*fallback);
    /// Carries the copy from `start` with an effect under `parent`; on arrival the copy goes back into its place
    /// (`reset`: at the place's origin) and `done` is called, once, also when the panel goes away first.
    void Fly(Ref<vxEffect> effectTemplate, Vec3 start, Ref<SceneObject> parent, int layer, bool reset, Callback<> done);
    void Arrive(Ref<vxEffect> effect, bool reset, Callback<> done);
    /// The object of the remembered strip view, none without one.
    static Ref<SceneObject> ViewObject();
    static Routine StandWait(Ref<advInventoryItemAddPanel> panel, float seconds, Callback<> pending);
    static Routine DestroyLater(Ref<advInventoryItemAddPanel> panel, Ref<vxEffect> effect);

    std::unique_ptr<DestroyListCoroutine> mDestroyCoroutine;
    static inline RunStatic<Ref<advInventoryItemAddPanel>> mClass;
    static inline RunStatic<Ref<advInventoryItemVisual>> inventoryVisualItem;
};

} // namespace Adv
