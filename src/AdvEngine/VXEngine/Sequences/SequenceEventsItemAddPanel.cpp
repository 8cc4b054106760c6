/*
 * Sequence events that drive the inventory's item add panel: show an item on it, let it stand,
 * move it to or from the strip, and close the panel. Show, Move and Stand can return false from
 * Run, which makes the runner wait until a panel callback leads to its EventEnd. If something they
 * need is missing they return true, so the sequence does not hang. Move and Stand recognise their
 * own callback by a run number, while Show listens to the panel's shared OnShown and compares item
 * names.
 */
#include "AdvEngine/VXEngine/Sequences/SequenceEventsItemAddPanel.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_Close, VX::SequenceEventBase);
ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_Move, VX::SequenceEventBase, ItemName);
ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_MoveFromPanel, VX::SequenceEvent_ItemAddPanel_Move);
ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_MoveToPanel, VX::SequenceEvent_ItemAddPanel_Move);
ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_Show, VX::SequenceEventBase, SceneName, ItemName);
ENGINE_TYPE(VX::SequenceEvent_ItemAddPanel_Stand, VX::SequenceEventBase, StandTime);

namespace VX {

using Adv::advInventoryItemAddPanel;

namespace {

Ref<Adv::advInventoryItem> FindItem(const std::string& name) {
    const Ref<Adv::advInventoryManager> inventory = Adv::advInventoryManager::GetInstance();
    return inventory ? inventory->GetItem(name, /*alsoInAdditionalInventories=*/true) : nullptr;
}

/// The add panel, when it is there to be driven.
Ref<advInventoryItemAddPanel> LivePanel() {
    const Ref<advInventoryItemAddPanel> panel = advInventoryItemAddPanel::GetClass();
    return panel && panel->IsActiveAndEnabled() ? panel : nullptr;
}

} // namespace

bool SequenceEvent_ItemAddPanel_Close::Run(Ref<SequenceMB> /*runner*/) {
    // Unlike Move and Stand this does not ask for an active panel, so an inactive one is closed as
    // well. The event does not wait for the closing.
    if (const Ref<advInventoryItemAddPanel> panel = advInventoryItemAddPanel::GetClass()) panel->Close();
    return true;
}

bool SequenceEvent_ItemAddPanel_Move::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    const Ref<advInventoryItemAddPanel> panel = LivePanel();
    // All that the move depends on is checked before a run number is taken. Once false is
    // returned, only OnMoved can end the event.
    if (!FindItem(ItemName) || !Adv::advInventoryVisual_Base::GetAdvInventoryVisual() || !panel) return true;
    const int32_t run = ++runNumber_;
    // Set before the panel is called, so a callback made inside that call already matches.
    // EventEnd then marks the event ended, and the runner sees this after Run returns false and
    // does not wait.
    awaitedRun_ = run;
    const Callback<> moved(this, [this, run] { OnMoved(run); });
    ToPanel() ? panel->ShowItemMoveToPanel(moved) : panel->ShowItemMoveFromPanel(moved);
    return false;
}

void SequenceEvent_ItemAddPanel_Move::OnMoved(int32_t run) {
    // If run 1 is followed by run 2, awaitedRun_ is 2 and a late callback from run 1 is dropped.
    // The callback of run 2 resets it to -1, which no run number matches as they start at 1, so a
    // repeat is dropped too.
    if (run != awaitedRun_) return;
    awaitedRun_ = -1;
    if (sequence) sequence->EventEnd(this);
}

bool SequenceEvent_ItemAddPanel_Show::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    const Ref<Adv::advInventoryItem> item = FindItem(ItemName);
    const Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    Ref<Adv::advInventoryItemVisual> visual;
    if (item && strip) {
        strip->ShowItem(item, /*dockingPaneStandTime=*/5, /*bImmediate=*/false, /*bOpenDockingPane=*/true);
        visual = strip->GetVisualItem(item);
    }
    // True ends the event at once, with no subscription left behind.
    if (advInventoryItemAddPanel::Show(SceneName, visual)) return true;
    // Without a view the panel never reports this item: nothing to wait for.
    if (!visual) return true;
    // Subscribed only on the path that waits; OnShown and OnDestroyEvent take the handler off
    // again.
    advInventoryItemAddPanel::OnShown.Add(this, &SequenceEvent_ItemAddPanel_Show::OnShown);
    return false;
}

void SequenceEvent_ItemAddPanel_Show::OnShown(Ref<advInventoryItemAddPanel> /*panel*/, Ref<SceneObject> /*shown*/) {
    const Ref<Adv::advInventoryItemVisual> visual = advInventoryItemAddPanel::InventoryVisualItem();
    // OnShown is static and reports whatever item the panel shows, so other items are ignored and
    // the handler stays subscribed until ItemName appears.
    if (!visual || !visual->InventoryItem || visual->InventoryItem->ItemName() != ItemName) return;
    advInventoryItemAddPanel::OnShown.Remove(this, &SequenceEvent_ItemAddPanel_Show::OnShown);
    if (sequence) sequence->EventEnd(this);
}

// The runner calls this for its current and waiting events when it is destroyed, so an unfinished
// wait does not leave its handler on the static event.
void SequenceEvent_ItemAddPanel_Show::OnDestroyEvent() {
    advInventoryItemAddPanel::OnShown.Remove(this, &SequenceEvent_ItemAddPanel_Show::OnShown);
}

bool SequenceEvent_ItemAddPanel_Stand::Run(Ref<SequenceMB> runner) {
    sequence = runner;
    const Ref<advInventoryItemAddPanel> panel = LivePanel();
    if (!panel) return true;
    const int32_t run = ++runNumber_;
    // Same scheme as in Move: the number is stored before Stand is called, so even an immediate
    // callback is accepted.
    awaitedRun_ = run;
    panel->Stand(StandTime, Callback<>(this, [this, run] { OnStood(run); }));
    return false;
}

void SequenceEvent_ItemAddPanel_Stand::OnStood(int32_t run) {
    if (run != awaitedRun_) return;
    awaitedRun_ = -1;
    if (sequence) sequence->EventEnd(this);
}

} // namespace VX
