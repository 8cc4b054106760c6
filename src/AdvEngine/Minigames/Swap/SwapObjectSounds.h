#pragma once

#include "AdvEngine/Minigames/Base/PieceSounds.h"

namespace Minigames {

class SwapObject;
class SwapObjectPlace;

/// The sounds of a swap item: one when it is taken (a drag or a choice), one when it changes place. For its own
/// item, or, with CommonSounds, for every swap item there is.
class SwapObjectSounds : public PieceSounds {
public:
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> SwapSound;
    Ref<SwapObject> MySwapObject;

    void MySwapObject_OnObjectTake(Ref<SwapObject> item, Ref<SwapObjectPlace> place);
    void MySwapObject_OnObjectSwap(Ref<SwapObject> item, Ref<SwapObjectPlace> place);

protected:
    void OnCreate() override;

private:
    bool HasPiece() const override;
    void Listen(bool listen) override;
};

} // namespace Minigames
