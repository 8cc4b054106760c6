#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

class MovingObject;

/// The sounds of a piece dragged freely: one when it is taken, one when it is put, one after a drop that counted.
/// For its own piece, or, with CommonSounds, for every moving piece there is.
class MovingObjectSounds : public Engine::Component {
public:
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> PutSound;
    Ref<Engine::AudioSource> MovedSound;
    /// Listens to every piece rather than to the one beside it.
    bool CommonSounds = false;
    Ref<MovingObject> MyMovingObject;

    void MyMovingObject_OnObjectTake(Ref<MovingObject> piece);
    void MyMovingObject_OnObjectPut(Ref<MovingObject> piece);
    void MyMovingObject_OnObjectMoved(Ref<MovingObject> piece);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool subscribe);
};

} // namespace Minigames
