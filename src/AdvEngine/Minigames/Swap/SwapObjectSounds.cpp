#include "AdvEngine/Minigames/Swap/SwapObjectSounds.h"

#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Minigames::SwapObjectSounds, Engine::Component, TakeSound, SwapSound, CommonSounds);

namespace Minigames {
namespace {

void Play(const Ref<AudioSource>& sound) {
    if (!sound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(sound, /*delayBySeconds=*/0, /*loop=*/false, /*volume=*/1, /*obj=*/nullptr,
                          /*bCreateNewSource=*/true);
}

} // namespace

void SwapObjectSounds::OnCreate() {
    if (!CommonSounds) MySwapObject = Owner().GetComponent<SwapObject>();
}

void SwapObjectSounds::OnEnable() {
    if (!CommonSounds && !MySwapObject) {
        Log::Error(Owner().Name() + ": MovingObjectSound:: MovingObject component is null!", &Owner());
        return;
    }
    Subscribe(true);
}

void SwapObjectSounds::OnDisable() { Subscribe(false); }

void SwapObjectSounds::Subscribe(bool subscribe) {
    if (CommonSounds) {
        if (subscribe) {
            SwapObject::OnObjectTakeBroadcast.Add(this, &SwapObjectSounds::MySwapObject_OnObjectTake);
            SwapObject::OnObjectSwapStartBroadcast.Add(this, &SwapObjectSounds::MySwapObject_OnObjectSwap);
        } else {
            SwapObject::OnObjectTakeBroadcast.Remove(this, &SwapObjectSounds::MySwapObject_OnObjectTake);
            SwapObject::OnObjectSwapStartBroadcast.Remove(this, &SwapObjectSounds::MySwapObject_OnObjectSwap);
        }
        return;
    }
    if (!MySwapObject) return;
    if (subscribe) {
        MySwapObject->OnObjectTake.Add(this, &SwapObjectSounds::MySwapObject_OnObjectTake);
        MySwapObject->OnObjectSwapStart.Add(this, &SwapObjectSounds::MySwapObject_OnObjectSwap);
    } else {
        MySwapObject->OnObjectTake.Remove(this, &SwapObjectSounds::MySwapObject_OnObjectTake);
        MySwapObject->OnObjectSwapStart.Remove(this, &SwapObjectSounds::MySwapObject_OnObjectSwap);
    }
}

void SwapObjectSounds::MySwapObject_OnObjectTake(Ref<SwapObject> /*item*/, Ref<SwapObjectPlace> /*place*/) {
    Play(TakeSound);
}

void SwapObjectSounds::MySwapObject_OnObjectSwap(Ref<SwapObject> /*item*/, Ref<SwapObjectPlace> /*place*/) {
    Play(SwapSound);
}

} // namespace Minigames
