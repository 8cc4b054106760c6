#pragma once

#include "AdvEngine/VXEngine/Sequences/Sequence.h"

namespace Adv {
class advInventoryItemAddPanel;
class advInventoryItemVisual;
} // namespace Adv

namespace VX {

/// Closes the inventory's item add panel, when there is one.
class SequenceEvent_ItemAddPanel_Close : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
};

/// Flies an item from the add panel to the strip, or from the strip to the panel, and ends when it has landed.
class SequenceEvent_ItemAddPanel_Move : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string ItemName;

protected:
    virtual bool ToPanel() const = 0;

private:
    void OnMoved(int32_t run);
    Ref<SequenceMB> sequence;
    /// The run whose completion is awaited: a late or second completion ends nothing, so it cannot cut a later event
    /// of the runner short.
    int32_t runNumber_ = 0;
    int32_t awaitedRun_ = -1;
};

class SequenceEvent_ItemAddPanel_MoveFromPanel : public SequenceEvent_ItemAddPanel_Move {
protected:
    bool ToPanel() const override { return false; }
};

class SequenceEvent_ItemAddPanel_MoveToPanel : public SequenceEvent_ItemAddPanel_Move {
protected:
    bool ToPanel() const override { return true; }
};

/// Shows a received item on the add panel, loading the panel when it is closed, and ends once it shows that item.
class SequenceEvent_ItemAddPanel_Show : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;
    void OnDestroyEvent() override;

    std::string SceneName;
    std::string ItemName;

private:
    void OnShown(Ref<Adv::advInventoryItemAddPanel> panel, Ref<SceneObject> shown);
    Ref<SequenceMB> sequence;
};

/// Lets the item stand on the add panel for a while.
class SequenceEvent_ItemAddPanel_Stand : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    float StandTime = 1.0f;

private:
    void OnStood(int32_t run);
    Ref<SequenceMB> sequence;
    int32_t runNumber_ = 0;
    int32_t awaitedRun_ = -1;
};

} // namespace VX
