/*
 * Records a minigame's best time and rewards a win made without skipping. The single entry point
 * saves the time first, then passes through the single-level and skip checks before it earns
 * anything. A profile marker per scene and observer separates the first such win from repeats.
 */
#include "_AddressableAssets/Common/Scripts/Achievements/qvMinigamesAchievements.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

ENGINE_TYPE(QV1::qvMinigamesAchievements, Minigames::AchievementsBase, SaveBestTime);

namespace QV1 {

void qvMinigamesAchievements::RunAchievements(Ref<MinigameObserver> observer, bool isSkip) {
    if (!observer) return;
    const float time = observer->mTimeCounter ? observer->mTimeCounter->GetTime() : 0.0f;
    const std::string key = ScenesLoader::GetSceneName(&Owner()) + observer->Owner().Name();
    const std::string bestTime = key + "BestTime";
    // With no stored time the first one is taken as it is. After that only a strictly shorter time
    // replaces it: with 90 stored, 75 is saved and 90 is not.
    if (SaveBestTime &&
        (!Profile::IsGlobalVarExist(bestTime, false) || time < Profile::LoadGlobalVar<float>(bestTime, false))) {
        Profile::SaveGlobalVar(bestTime, time, false);
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->IsSingleLevelMode()) return;
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // A skip ends the method here unless the auto-play cheat is on, in which case it counts as a
    // win.
    if (isSkip && !(cheats && cheats->GetCheatOn(CheatsManager::AutoPlayCheat))) return;
    qvAchievementsChecker::Earn("PZ_WithoutSkip");
    const std::string withoutSkip = key + "PZ_WithoutSkip";
    // Earn runs on every qualifying win, but progress is added only while this marker is absent.
    if (Profile::IsGlobalVarExist(withoutSkip, false)) return;
    Profile::SaveGlobalVar(withoutSkip, true, false);
    qvAchievementsChecker::AddProgress("PZ_WithoutSkip_Several");
    qvAchievementsChecker::AddProgress("PZ_WithoutSkip_All");
}

} // namespace QV1
