#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/Core/App.h"

#include <utility>

namespace Minigames {

/// One entry in the gameplay lock for a scene object, let go at Release or when the routine that holds it ends early
/// (its scene left, its object gone), so that no lock outlives what took it.
class HeldGameplayLock {
public:
    HeldGameplayLock(Ref<SceneObject> holder, bool bHideCursor) : holder_(holder), hideCursor_(bHideCursor) {
        const Ref<GameManager> game = GameManager::Instance();
        held_ = bool(game);
        if (game) game->SetGameplayLocked(true, holder_, hideCursor_);
    }
    HeldGameplayLock(const HeldGameplayLock&) = delete;
    HeldGameplayLock& operator=(const HeldGameplayLock&) = delete;
    ~HeldGameplayLock() {
        if (!App::IsShuttingDown()) Release();
    }

    void Release() {
        if (!std::exchange(held_, false)) return;
        if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(false, holder_, hideCursor_);
    }

private:
    Ref<SceneObject> holder_;
    bool hideCursor_;
    bool held_;
};

} // namespace Minigames
