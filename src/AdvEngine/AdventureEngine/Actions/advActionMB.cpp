#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Adv::advActionMB, Engine::Component, action_, bDisableInSingleLevelMode);

namespace Adv {

void advActionMB::OnCreate() { zones->push_back(this); }

void advActionMB::OnDestroy() { std::erase(*zones, Ref<advActionMB>(this)); }

void advActionMB::Execute() {
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    if (manager && manager->LockActionsExecute()) {
        manager->ExecuteLate(this);
        return;
    }
    _Execute();
}

void advActionMB::_Execute() {
    if (!CanExecute()) return;
    PlaySounds();
    action_->OnExecuted();
}

void advActionMB::PlaySounds() {
    const Ref<AudioSource> source = Owner().GetComponent<AudioSource>();
    const Ref<VX::SoundManager> sounds = VX::SoundManager::Instance();
    if (source && sounds) sounds->PlaySound(source->Clip(), 0, source->Loop, source->Volume, source->MixerGroup);
    for (const Ref<VX::SoundComponent>& sound : Owner().GetComponents<VX::SoundComponent>()) sound->PlayMe();
}

bool advActionMB::CanExecute() const {
    if (!action_) {
        Log::Error("advActionMB.Action = null", this);
        return false;
    }
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (bDisableInSingleLevelMode && game && game->IsSingleLevelMode()) return false;
    return action_->CanExecute();
}

// The same hint as the gesture manager's, shown at this zone.
void advActionMB::OnWrongItemUse(Ref<DragableObject> /*dragable*/) { GestureManager::ShowWrongItemHint(&Owner()); }

} // namespace Adv
