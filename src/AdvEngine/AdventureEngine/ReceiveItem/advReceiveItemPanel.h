#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {
class vxEffect;
}

namespace Adv {

class DestroyListCoroutine;
/// The panel that presents something just received: it shows a copy of it, holds it for a second, flies it to the
/// receive-item target of id 0 and closes itself. Whatever is in flight when the panel goes away is finished at once,
/// and every completion runs exactly once.
class advReceiveItemPanel : public Component {
public:
    advReceiveItemPanel();
    ~advReceiveItemPanel() override;

    using StandComplete = Callback<>;
    using MoveToComplete = Callback<>;
    using MoveFromComplete = Callback<>;
    using CloseHandler = Callback<>;
    using ShownHandler = Callback<Ref<advReceiveItemPanel>, Ref<SceneObject>>;

    /// Where the copy sits in the panel.
    Ref<SceneObject> ItemOnPanelPlace;
    Ref<vxEffect> ItemEffectToPanelPrefab;
    Ref<vxEffect> ItemEffectFromPanelPrefab;

    /// The copy shown in the panel.
    Ref<SceneObject> ItemOnPanel;
    float StandTime = 0;

    Event<> OnStandComplete;
    Event<> OnMoveToComplete;
    Event<> OnMoveFromComplete;
    /// Each time the panel has shown something: the panel and the copy (none when there was nothing to copy).
    static inline StaticEvent<Ref<advReceiveItemPanel>, Ref<SceneObject>> OnShown;
    static inline StaticEvent<> OnClose;

    /// Remembers `item` (a template or a scene object) and shows it on the live panel, or loads the panel scene
    /// `sceneName`, which shows it once made. True when a panel is live after the call.
    static bool Show(const std::string& sceneName, Ref<SceneObject> item);
    static Ref<advReceiveItemPanel> CurrentPanel() { return *currentPanel; }
    static Ref<SceneObject> ItemOriginal() { return *itemOriginal; }
    /// The id of the targets flown to.
    static int TargetID() { return *targetID; }

    /// Shows a copy of `item`, stands 1 s, flies it to the target and closes.
    void Show(Ref<SceneObject> item);
    /// Waits `standTime` seconds, then calls `completion` (or raises OnStandComplete).
    Routine Stand(float standTime, StandComplete completion);
    /// Flies the copy from the remembered original into the panel; not used by the game's own flow.
    void ShowItemMoveToPanel(MoveToComplete completion);
    /// Flies the copy to the target. Without a copy, target, effect or camera it completes at once.
    void ShowItemMoveFromPanel(MoveFromComplete completion);
    void Close();

    DestroyListCoroutine& PendingList() { return *mDestroyCoroutine; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    Callback<> Completion(Callback<> given, Event<> advReceiveItemPanel::*fallback);
    void Fly(Ref<vxEffect> effectTemplate, Vec3 start, Ref<SceneObject> parent, int layer, bool reset, Callback<> done);
    void Arrive(Ref<vxEffect> effect, bool reset, Callback<> done);
    Routine StandWait(float seconds, Callback<> pending);
    Routine DestroyLater(Ref<vxEffect> effect);
    void FlyToTarget();

    std::unique_ptr<DestroyListCoroutine> mDestroyCoroutine;
    static inline RunStatic<Ref<advReceiveItemPanel>> currentPanel;
    static inline RunStatic<Ref<SceneObject>> itemOriginal;
    static inline RunStatic<int> targetID;
};

} // namespace Adv
