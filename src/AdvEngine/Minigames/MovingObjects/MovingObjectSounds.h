#pragma once

#include "AdvEngine/Minigames/Base/PieceSounds.h"

namespace Minigames {

class MovingObject;

/// The sounds of a piece dragged freely: one when it is taken, one when it is put, one after a drop that counted.
/// For its own piece, or, with CommonSounds, for every moving piece there is.
class MovingObjectSounds : public PieceSounds {
public:
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> PutSound;
    Ref<Engine::AudioSource> MovedSound;
    Ref<MovingObject> MyMovingObject;

    void MyMovingObject_OnObjectTake(Ref<MovingObject> piece);
    void MyMovingObject_OnObjectPut(Ref<MovingObject> piece);
    void MyMovingObject_OnObjectMoved(Ref<MovingObject> piece);

protected:
    void OnCreate() override;

private:
    bool HasPiece() const override;
    void Listen(bool listen) override;
};

} // namespace Minigames
