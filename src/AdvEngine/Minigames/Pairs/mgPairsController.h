#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <string>
#include <vector>

namespace Minigames {

class mgPair;

/// A pairs minigame: the player opens cards two by two; after a short wait two of the same type are solved together
/// and two different ones close again. It deals the cards itself, shuffling card templates over its places; the
/// variant that plays cards already placed in the scene is mgMatchingPairsController. Solved when every card is.
class mgPairsController : public MinigameController {
public:
    /// One card template per picture.
    std::vector<Ref<SceneObject>> itemsPrefabsList;
    /// Where cards are dealt.
    std::vector<Ref<SceneObject>> places;
    /// The places not yet solved, as LoadPlaces found them.
    std::vector<Ref<SceneObject>> loaded_places;
    /// A card that needs no partner.
    Ref<mgPair> ItemToFind;
    /// Seconds between the second card opening and the two being compared.
    float delayForCheckMatch = 0.5f;

    /// Every card is solved.
    Event<Ref<mgPairsController>> OnGameCompleted;
    /// The result of every comparison: the two cards and whether they matched.
    Event<Ref<mgPair>, Ref<mgPair>, bool> OnMatchingItem;

    /// Every card dealt or prepared.
    std::vector<Ref<mgPair>> items;
    /// Cards whose opening has finished, oldest first.
    std::vector<Ref<mgPair>> open_items;
    /// Cards tapped open, not yet compared or closed.
    std::vector<Ref<mgPair>> open_items2;

    const std::vector<Ref<mgPair>>& OpenItems() const { return open_items2; }

    /// A frame later, when activating, runs the minigame: every activation plays it again.
    void SetMinigameActive(bool bActive) override;
    /// Solved when every card but ItemToFind is saved solved; a board of no cards is.
    void CheckWinState() override;
    /// Takes away the dealt cards and forgets the open ones; saved completions stay.
    void OnResetProgress() override;

    /// Compares the two cards that opened first.
    virtual void checkItems();
    virtual void OnItemOpen(Ref<mgPair> item);
    virtual void OnItemClose(Ref<mgPair> item);
    /// Deals `pairs` pairs per picture over the places.
    virtual void ShuffleItems(int32_t pairs);
    /// A card of the template, its name numbered when `index` is above 0, prepared for the place.
    virtual Ref<mgPair> CreateItem(int32_t itemType, Ref<SceneObject> prefab, Ref<SceneObject> place, int32_t index);
    /// Puts the card on the place, gives it its type, listens to it and locks it. A card prepared again is listened to
    /// and listed once.
    virtual void PrepareObject(int32_t itemType, Ref<mgPair> item, Ref<SceneObject> place);
    /// Deals one pair per picture and tests the board.
    virtual void MinigameRun();
    /// Activates every place and lists those not yet solved.
    void LoadPlaces();

    /// A card was tapped: while playing, it opens, or closes when it is fully open.
    void OnItemClick(Ref<mgPair> item);

protected:
    void OnFirstFrame() override;

    /// Waits, then compares.
    virtual Routine CheckForMatch();
    /// Listens to the card's click, open and close, once.
    void Listen(Ref<mgPair> item);
    void StopListening(Ref<mgPair> item);

private:
    Routine RunLater(bool active);
    static std::string PlaceKey(const SceneObject& place) { return place.Name() + "_Completed"; }
    void SavePlaceCompleted(Ref<mgPair> item);
};

} // namespace Minigames
