#include "AdvEngine/Minigames/Base/MinigameObserver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/AHO/advAHOController.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"

ENGINE_RECORD(Minigames::MinigameObserver::DifficultyList, Controllers);
ENGINE_TYPE(Minigames::MinigameObserver, Engine::Component, Difficulties, mTimeCounter, MinigameAction, UsedInReplay);

namespace Minigames {
namespace {
RunStatic<std::vector<Ref<MinigameObserver>>> observers;
} // namespace

const std::vector<Ref<MinigameObserver>>& MinigameObserver::mObserversList() { return *observers; }

Ref<MinigameObserver> MinigameObserver::GetActiveObserver() {
    for (const Ref<MinigameObserver>& observer : *observers) {
        if (observer && observer->bActivated && observer->bWinnable && !observer->bWon && !observer->bSkipped) {
            return observer;
        }
    }
    return nullptr;
}

void MinigameObserver::OnCreate() {
    observers->push_back(this);
    if (!mTimeCounter) mTimeCounter = Owner().GetComponent<VX::TimeCounter>();
}

void MinigameObserver::OnDestroy() { std::erase(*observers, Ref<MinigameObserver>(this)); }

void MinigameObserver::Win() {
    if (bWon) return;
    bWon = true;
    OnWin();
}

// A minigame already won has nothing left to skip.
void MinigameObserver::Skip() {
    if (bSkipped || bWon) return;
    bSkipped = true;
    bWon = true;
    if (MinigameAction) {
        MinigameAction->DependencyExecute();
    } else {
        Log::Error("MinigameAction == null", this);
    }
    OnMinigameSkip.Raise(this);
    OnWin();
}

void MinigameObserver::OnWin() {
    Log::Info("Win");
    if (MinigameAction) {
        MinigameAction->Execute();
    } else {
        Log::Error("MinigameAction == null", this);
    }
    OnMinigameWin.Raise(this);
    OnMinigameWinBroadcast.Raise(this);
}

const std::string& MinigameObserver::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

Ref<advAHOController> MinigameObserver::GetAHOController() const {
    for (const DifficultyList& difficulty : Difficulties) {
        for (const Ref<Component>& controller : difficulty.Controllers) {
            if (controller && dynamic_cast<advAHOController*>(&*controller)) {
                return Ref<advAHOController>::Unchecked(controller);
            }
        }
    }
    return nullptr;
}

} // namespace Minigames
