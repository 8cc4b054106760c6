/*
 * Keeps a run-wide reference to the achievements collection and carries changes into it. A change
 * of the collected state goes through the base collection first and then moves the progress of the
 * total by one. The reference is filled on demand by GetInstance, while OnLoaded overwrites it
 * with the collection just loaded.
 */
#include "AdvEngine/VXEngine/Achievements/Achievements.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"

ENGINE_TYPE(VX::Achievements, VX::Collection);

namespace VX {
namespace {
RunStatic<Ref<Achievements>> instance;
} // namespace

Ref<Achievements> Achievements::GetInstance() {
    if (*instance) return *instance;
    // An empty result is not kept as an answer: the next call asks the references again, and logs
    // again if they still name none.
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    *instance = references ? references->achievements() : nullptr;
    if (!*instance) Log::Error("Не задана коллекция Achievements", references);
    return *instance;
}

void Achievements::OnLoaded() {
    Collection::OnLoaded();
    *instance = this;
}

void Achievements::SetItemCollected(Ref<CollectionItem> item, bool IsCollected, bool dontShowNotification,
                                    bool /*IsDone*/) {
    if (!item) return;
    const Ref<Achievement> achievement = item.As<Achievement>();
    if (achievement && !achievement->IsPlatformUse()) return;
    // Read before the base call, which may change it. Earning an item already earned compares true
    // with true and adds nothing; losing an earned one adds -1.
    const bool was = item->Collected();
    Collection::SetItemCollected(item, IsCollected, dontShowNotification, /*IsDone=*/false);
    // The total is looked up in this same collection, so without the name test its own earning
    // would count towards itself.
    if (IsCollected != was && item->ItemName() != ALL_ACHIEVEMENTS) {
        AddItemProgressValue(ALL_ACHIEVEMENTS, IsCollected ? 1 : -1);
    }
}

void Achievements::AddItemProgressValue(const std::string& itemName, int progressValue) {
    if (const Ref<Achievement> achievement = GetItem(itemName).As<Achievement>()) {
        achievement->SetProgressValue(achievement->ProgressValue() + progressValue);
    }
}

void Achievements::SetItemProgressValue(const std::string& itemName, int progressValue) {
    if (const Ref<Achievement> achievement = GetItem(itemName).As<Achievement>()) {
        achievement->SetProgressValue(progressValue);
    }
}

void Achievements::ShowNotification(Ref<CollectionItem> item) {
    const Ref<NotificationManager> notifications = NotificationManager::Instance();
    const Ref<Achievement> achievement = item.As<Achievement>();
    if (!notifications || !achievement) return;
    notifications->ShowNotification(ResolvedNotificationSceneName(), achievement, /*automaticClose=*/true);
}

} // namespace VX
