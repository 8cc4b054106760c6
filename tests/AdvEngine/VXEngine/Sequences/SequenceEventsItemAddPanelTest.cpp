/*
 * Runs the item add panel's sequence events and checks in which frame the next event starts, which
 * shows whether they waited or ended at once. Play builds a sequence from the given events and
 * starts it; a Gate placed last records its start frame and then holds the runner open. An event
 * that ends at once costs one frame, so a Gate behind two of them starts two frames after Play.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsItemAddPanel.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

using namespace VX;
using Adv::advInventoryItemAddPanel;

namespace {

/// Notes the frame in which it starts, then waits until told.
class Gate : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override {
        frame = Time::FrameCount();
        this->runner = runner;
        // Returning false leaves the event open, so the runner stays on it until someone calls
        // EventEnd.
        return false;
    }
    // Stays at -1 until the event has run, which tests read as not started yet.
    int64_t frame = -1;
    Ref<SequenceMB> runner;
};

/// The item add panel, driven by a sequence while no strip shows the item.
class ItemAddPanelEventsTest : public GameManagerFixture {
protected:
    ItemAddPanelEventsTest() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvInventoryManager": "Inventory",
                                             "AdvCursorsManager": "Input/Cursors"})");
        // Only "Key" exists as an inventory item; "Ghost", used below, has no entry.
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"}]})");
        WriteScene("AddPanel", R"({"RootObject": {"sceneType": "Interface"},
            "advInventoryItemAddPanel": {"ItemPlace": "Place"}, "children": {"Place": {}}})");
    }

    void SetUp() override { Start(); }

    template <class T> Ref<T> Make() { return CreateAsset<T>(); }

    Ref<SequenceMB> Play(const std::vector<Ref<SequenceEventBase>>& events) {
        const Ref<Sequence> sequence = CreateAsset<Sequence>();
        for (const Ref<SequenceEventBase>& event : events) sequence->AddSequenceEvent(event);
        const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr);
        runner->Run();
        return runner;
    }
};

TEST_F(ItemAddPanelEventsTest, ShowingAnItemNoStripHoldsEndsAtOnceAndLeavesNoLock) {
    for (const char* item : {"Key", "Ghost"}) {
        const Ref<SequenceEvent_ItemAddPanel_Show> show = Make<SequenceEvent_ItemAddPanel_Show>();
        show->SceneName = "AddPanel";
        show->ItemName = item;
        const Ref<Gate> next = Make<Gate>();
        const int64_t start = Time::FrameCount();
        Play({show, next});
        Step(2);
        EXPECT_EQ(next->frame, start + 1) << item;
        // Lets the Gate go so that its runner can finish; the gameplay lock must then lapse before
        // the next round starts.
        next->runner->EventEnd(next);
        StepUntil([&] { return !game->IsGameplayLocked(); }, 1);
    }
    // The panel came up although neither item could be shown.
    EXPECT_TRUE(advInventoryItemAddPanel::GetClass());
}

TEST_F(ItemAddPanelEventsTest, TheItemStandsOnceAndTheClosingPanelCutsNoLaterEventShort) {
    GameScenesManager::Instance()->LoadPanel("AddPanel");
    StepUntil([] { return static_cast<bool>(advInventoryItemAddPanel::GetClass()); });

    const Ref<SequenceEvent_ItemAddPanel_Stand> stand = Make<SequenceEvent_ItemAddPanel_Stand>();
    stand->StandTime = 0.5f;
    const Ref<SequenceEvent_ItemAddPanel_MoveToPanel> toPanel = Make<SequenceEvent_ItemAddPanel_MoveToPanel>();
    toPanel->ItemName = "Key";
    const Ref<Gate> waiting = Make<Gate>();
    const int64_t start = Time::FrameCount();
    Play({stand, toPanel, waiting});
    // At 1/30 s a frame this is 12 frames, short of the 15 that the half second takes.
    StepSeconds(0.4);
    EXPECT_EQ(waiting->frame, -1);
    StepUntil([&] { return waiting->frame >= 0; }, 1);
    // Standing takes 15 frames, the move starts in the frame after and ends at once, and the Gate
    // starts one frame later: 15 + 1 + 1 = 17.
    EXPECT_NEAR(static_cast<double>(waiting->frame - start), 17, 2);

    // The panel's going finishes whatever it still holds; none of it may end the event that now waits.
    Play({Make<SequenceEvent_ItemAddPanel_Close>()});
    StepUntil([] { return !advInventoryItemAddPanel::GetClass(); }, 2);
    Step(3);
    // The first runner must still be alive with its Gate open, although the panel that served its
    // earlier events is gone.
    EXPECT_TRUE(waiting->runner);
    EXPECT_FALSE(waiting->IsEnded());

    // Without a panel, standing and moving end at once.
    const Ref<Gate> after = Make<Gate>();
    const int64_t again = Time::FrameCount();
    Play({Make<SequenceEvent_ItemAddPanel_Stand>(), Make<SequenceEvent_ItemAddPanel_MoveFromPanel>(), after});
    Step(3);
    EXPECT_EQ(after->frame, again + 2);
}

} // namespace
