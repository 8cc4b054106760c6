/*
 * Marks collection items as collected or not from two sides, a scene's action list and a sequence
 * event, and reads the result back through Notes(). The fixture writes its singleton list first
 * and then starts the game for each test.
 */
#include "../VXEngine/Collections/CollectionsFixture.h"

#include "AdvEngine/ActionListCore/RuntimeActionList.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

using namespace Adv;

namespace {

class CollectItemTest : public CollectionsFixture {
protected:
    // Written in the constructor, so that the list is in place before SetUp() calls Start().
    CollectItemTest() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                                                 "Singletons": ["VX.GameManager", "Adv.ActionListManager"]})");
    }
    void SetUp() override { Start(); }
};

TEST_F(CollectItemTest, AListCollectsAPieceOfALetterAndTakesBackAnotherItem) {
    // A is collected beforehand; otherwise the later check on it would pass even if the second
    // step did nothing.
    Notes()->SetItemCollected(Item("A"), true);
    LoadScene(R"({"RootObject": {}, "children": {"Finds": {"Cutscene": {"actions": [
        {"$type": "Adv.advActionCollectItem", "collection": "Notes", "item": "Notes#Letter",
         "componentItem": "Notes#P1"},
        {"$type": "Adv.advActionCollectItem", "collection": "Notes", "item": "Notes#A", "IsCollected": false},
        {"$type": "Adv.advActionCollectItem", "item": "Notes#B"}]}}}})");
    Find<Cutscene>("Test/Finds")->Interact();
    EXPECT_TRUE(Notes()->IsItemCollected(Item("P1")));
    EXPECT_FALSE(Notes()->IsItemCollected(Item("A")));
    EXPECT_FALSE(Notes()->IsItemCollected(Item("B"))) << "a step without its collection does nothing";
}

TEST_F(CollectItemTest, ASequenceSetsAnItemCollectedOnItsOwnCollectionOrSaysWhyNot) {
    const Ref<VX::CollectionItem> stray = CreateAsset<VX::CollectionItem>("Stray");
    ExpectError("SequenceEvent_SetItemCollected: collection == null! item = ");
    ExpectError("SequenceEvent_SetItemCollected: collection == null! item = NewItem");
    const Ref<VX::Sequence> sequence = CreateAsset<VX::Sequence>();
    // The null item and the stray one account for the two expected errors, and the run still has
    // to go on and reach C.
    for (const Ref<VX::CollectionItem>& item : {Ref<VX::CollectionItem>(), stray, Item("C")}) {
        sequence->AddSequenceEvent(VX::SequenceEvent_SetItemCollected::Create(item, true, /*showNotification=*/false));
    }
    VX::SequenceMB::Create(sequence, nullptr)->Run();
    Step(4);
    EXPECT_TRUE(Notes()->IsItemCollected(Item("C")));
    // No notification was asked for, so the NoteShown scene must not be there.
    EXPECT_FALSE(VX::ScenesLoader::IsSceneLoaded("NoteShown", true));
    EXPECT_FALSE(game->IsGameplayLocked());
}

} // namespace
