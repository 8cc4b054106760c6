/*
 * Turns a finished hidden-object level into a saved best time and achievements for finishing
 * without a hint. Both RunAchievements overloads reduce their controller to a time, a hint flag
 * and an object name, and Record does the rest. Record remembers what it has already counted in
 * profile variables, not in fields.
 */
#include "_AddressableAssets/Common/Scripts/Achievements/qvHOAchievements.h"

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

ENGINE_TYPE(QV1::qvHOAchievements, Minigames::AchievementsBase, SceneName, SaveBestTime);

namespace QV1 {

void qvHOAchievements::RunAchievements(Ref<advHOControllerBase> controller) {
    if (!controller) return;
    const float time = controller->mTimeCounter ? controller->mTimeCounter->GetTime() : 0.0f;
    Record(time, controller->HintUsedNow(), controller->Owner().Name());
}

void qvHOAchievements::RunAchievements(Ref<MinigameObserver> observer, Ref<AHOController> controller) {
    if (!observer || !controller) return;
    const float time = observer->mTimeCounter ? observer->mTimeCounter->GetTime() : 0.0f;
    Record(time, controller->HintUsedNow(), controller->Owner().Name());
}

void qvHOAchievements::Record(float time, bool hintUsed, const std::string& controllerName) {
    // Scene and controller names are joined with no separator: "Attic" and "Desk" give
    // "AtticDeskBestTime". Changing either name starts a fresh record.
    const std::string key = (SceneName.empty() ? ScenesLoader::GetSceneName(&Owner()) : SceneName) + controllerName;
    const std::string bestTime = key + "BestTime";
    if (SaveBestTime &&
        (!Profile::IsGlobalVarExist(bestTime, false) || time < Profile::LoadGlobalVar<float>(bestTime, false))) {
        Profile::SaveGlobalVar(bestTime, time, false);
    }
    const Ref<GameManager> game = GameManager::Instance();
    // The best time is already saved by now, so a hinted or single-level run still updates it but
    // earns nothing.
    if (hintUsed || (game && game->IsSingleLevelMode())) return;
    qvAchievementsChecker::Earn("HO_WithoutHint");
    const std::string withoutHint = key + "HO_WithoutHint";
    // Only the marker's existence matters. It lets a level move the two progress counters once,
    // however often it is replayed.
    if (Profile::IsGlobalVarExist(withoutHint, false)) return;
    Profile::SaveGlobalVar(withoutHint, true, false);
    qvAchievementsChecker::AddProgress("HO_WithoutHint_Several");
    qvAchievementsChecker::AddProgress("HO_WithoutHint_All");
}

} // namespace QV1
