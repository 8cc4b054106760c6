/*
 * Keeps the list of fade-out objects for the run and, once a fade has ended, releases the buttons
 * and tells the scene operation, if there is one, to proceed a frame later.
 */
#include "AdvEngine/VXEngine/Effects/FadeoutObject.h"

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/Singleton/CoroutineManager.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(VX::FadeoutObject, VX::FadeObjectBase);

namespace VX {
namespace {

RunStatic<std::vector<Ref<FadeoutObject>>> fadeOutList;

} // namespace

const std::vector<Ref<FadeoutObject>>& FadeoutObject::GetFadeOutList() { return *fadeOutList; }

void FadeoutObject::Init() {
    // The flag keeps repeated calls from listing the object twice; OnDestroy removes just one
    // entry.
    if (!std::exchange(_inited, true)) fadeOutList->push_back(this);
}

void FadeoutObject::OnCreate() { Init(); }

void FadeoutObject::OnDestroy() { Lists::RemoveFirst(*fadeOutList, Ref<FadeoutObject>(this)); }

void FadeoutObject::AnimationEnd() {
    EnableInteractions();
    if (!_operation) return;
    if (const Ref<CoroutineManager> host = CoroutineManager::Instance()) host->AddCoroutine(this, ProceedNextFrame());
}

Routine FadeoutObject::ProceedNextFrame() {
    // The wait lets EffectEnded finish destroying the effect before the operation goes on.
    co_await NextFrame();
    // Checked again, since the operation may have gone during the wait.
    if (_operation) _operation->Proceed(this);
}

} // namespace VX
