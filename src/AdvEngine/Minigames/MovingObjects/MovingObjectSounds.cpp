#include "AdvEngine/Minigames/MovingObjects/MovingObjectSounds.h"

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Minigames::MovingObjectSounds, Engine::Component, TakeSound, PutSound, MovedSound, CommonSounds);

namespace Minigames {
namespace {

void Play(const Ref<AudioSource>& sound) {
    if (!sound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(sound, /*delayBySeconds=*/0, /*loop=*/false, /*volume=*/1, /*obj=*/nullptr,
                          /*bCreateNewSource=*/true);
}

template <class E>
void Toggle(E& event, bool subscribe, MovingObjectSounds* self,
            void (MovingObjectSounds::*handler)(Ref<MovingObject>)) {
    if (subscribe) {
        event.Add(self, handler);
    } else {
        event.Remove(self, handler);
    }
}

} // namespace

void MovingObjectSounds::OnCreate() {
    if (!CommonSounds) MyMovingObject = Owner().GetComponent<MovingObject>();
}

void MovingObjectSounds::OnEnable() {
    if (!CommonSounds && !MyMovingObject) {
        Log::Error(Owner().Name() + ": MovingObjectSound:: MovingObject component is null!", &Owner());
        return;
    }
    Subscribe(true);
}

void MovingObjectSounds::OnDisable() { Subscribe(false); }

void MovingObjectSounds::Subscribe(bool subscribe) {
    if (CommonSounds) {
        Toggle(MovingObject::OnObjectTakeBroadcast, subscribe, this, &MovingObjectSounds::MyMovingObject_OnObjectTake);
        Toggle(MovingObject::OnObjectPutBroadcast, subscribe, this, &MovingObjectSounds::MyMovingObject_OnObjectPut);
        Toggle(MovingObject::OnObjectMovedBroadcast, subscribe, this,
               &MovingObjectSounds::MyMovingObject_OnObjectMoved);
        return;
    }
    if (!MyMovingObject) return;
    Toggle(MyMovingObject->OnObjectTake, subscribe, this, &MovingObjectSounds::MyMovingObject_OnObjectTake);
    Toggle(MyMovingObject->OnObjectPut, subscribe, this, &MovingObjectSounds::MyMovingObject_OnObjectPut);
    Toggle(MyMovingObject->OnObjectMoved, subscribe, this, &MovingObjectSounds::MyMovingObject_OnObjectMoved);
}

void MovingObjectSounds::MyMovingObject_OnObjectTake(Ref<MovingObject> /*piece*/) { Play(TakeSound); }

void MovingObjectSounds::MyMovingObject_OnObjectPut(Ref<MovingObject> /*piece*/) { Play(PutSound); }

void MovingObjectSounds::MyMovingObject_OnObjectMoved(Ref<MovingObject> /*piece*/) { Play(MovedSound); }

} // namespace Minigames
