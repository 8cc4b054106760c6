/*
 * Finds the animator on its own object and hashes the trigger name once at creation, so that
 * PlayOpenAnimation has only to set the trigger. Without an animator the call logs an error and
 * changes nothing.
 */
#include "_AddressableAssets/Part3/Mothers/mgAtomicMemoryBoardOpen.h"

#include "Engine/Motion/Animator.h"

ENGINE_TYPE(QV1::mgAtomicMemoryBoardOpen, Engine::Component, PlayOpenAnimation);

namespace QV1 {

void mgAtomicMemoryBoardOpen::OnCreate() {
    anim = Owner().GetComponent<Animator>();
    idBoardOpen = Animator::StringToHash("BoardOpen");
}

void mgAtomicMemoryBoardOpen::PlayOpenAnimation() {
    if (!anim) {
        Log::Error("mgAtomicMemoryBoardOpen " + Owner().Name() + ": no animator on its object", this);
        return;
    }
    anim->SetTrigger(idBoardOpen);
}

} // namespace QV1
