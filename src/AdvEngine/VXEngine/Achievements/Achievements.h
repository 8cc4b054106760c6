#pragma once

#include "AdvEngine/VXEngine/Collections/Collection.h"

#include <string>

namespace VX {

/// The game's one achievements collection, named in the game's references. Achievements are never marked done, and
/// each one earned or lost moves the progress of "AllAchievements".
class Achievements : public Collection {
public:
    static constexpr const char* ALL_ACHIEVEMENTS = "AllAchievements";

    /// The collection of the references; logs and answers none when they name none.
    static Ref<Achievements> GetInstance();

    void SetItemCollected(Ref<CollectionItem> item, bool IsCollected, bool dontShowNotification = false,
                          bool IsDone = false) override;
    using Collection::SetItemCollected;
    void AddItemProgressValue(const std::string& itemName, int progressValue);
    void SetItemProgressValue(const std::string& itemName, int progressValue);
    /// Queues the achievement's panel with the notification manager.
    void ShowNotification(Ref<CollectionItem> item) override;

protected:
    /// Creating the collection makes it the one the game uses.
    void OnLoaded() override;
};

} // namespace VX
