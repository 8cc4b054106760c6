/*
 * Brings a component's callbacks into line with its state. Changes to that state end in CatchUp,
 * which compares what the component should be doing with `running_` and makes the calls that are
 * due, joining or leaving ComponentLists on the way. Dying follows the same path: RunLastCallbacks
 * marks the component as dying, which makes CatchUp disable it, and Remove then takes it off the
 * lists.
 */
#include "Engine/Scenes/Component.h"

#include "Engine/Core/Declare.h"
#include "Engine/Scenes/ComponentLists.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::Component, Engine::Object, SetEnabled);

namespace Engine {
namespace {

Routine Await(Wait wait) { co_await wait; }

} // namespace

const std::string& Component::Name() const { return owner_->Name(); }

std::string Component::Path() const { return owner_->Path() + ":" + GetType().name; }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before OnCreate only the wish is recorded, since enabling does not create; CatchUp reads it
    // once the object is active.
    if (created_) CatchUp();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !dying_ && owner_->IsActiveInHierarchy(); }

Routine Component::StartRoutine(Routine routine) {
    if (dying_ || !owner_->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive object", this);
        routine.Stop();
        return routine;
    }
    // Finished routines are swept out only when the list is full, so most starts cost no search
    // and the list grows only if too few were done.
    if (routines_.size() == routines_.capacity()) std::erase_if(routines_, std::mem_fn(&Routine::IsDone));
    // Listed before it starts, so that a StopAllRoutines made in its first step reaches it too.
    routines_.push_back(routine);
    routine.Start(this);
    return routine;
}

void Component::StopAllRoutines() {
    // The member is emptied first, so routines started while these stop do not disturb the walk.
    for (const Routine& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::OnFixedStep() { ComponentLists::DoesNotUse(*this, FrameHook::FixedStep); }
void Component::OnFrame() { ComponentLists::DoesNotUse(*this, FrameHook::Frame); }
void Component::OnLateFrame() { ComponentLists::DoesNotUse(*this, FrameHook::LateFrame); }
void Component::OnOverlay() { ComponentLists::DoesNotUse(*this, FrameHook::Overlay); }

void Component::AttachTo(SceneObject& owner) {
    owner_ = &owner;
    ownerPin_ = Pin(&owner);
    ComponentLists::Add(*this);
}

void Component::CatchUp() {
    if (!created_ && !dying_ && owner_->IsActiveInHierarchy()) {
        created_ = true;
        creating_ = true;
        Guard(this, [this] { OnCreate(); });
        creating_ = false;
    }
    // If OnCreate disables its own component, the nested call returns here, and the outer one then
    // finds nothing to do: neither OnEnable nor OnDisable runs.
    if (creating_ || running_ == IsActiveAndEnabled()) return;

    // Flag and lists change before the callback, because it may call SetEnabled. Were Resume to
    // follow OnEnable, a component that disabled itself there would end up listed though disabled.
    running_ = !running_;
    if (running_) {
        ComponentLists::Resume(*this);
        Guard(this, [this] { OnEnable(); });
    } else {
        ComponentLists::Suspend(*this);
        Guard(this, [this] { OnDisable(); });
    }
}

void Component::RunLastCallbacks() {
    if (std::exchange(dying_, true)) return;
    StopAllRoutines();
    // With `dying_` set the component no longer counts as active, so this can run OnDisable but
    // neither OnCreate nor OnEnable.
    CatchUp();
    if (created_) Guard(this, [this] { OnDestroy(); });
}

void Component::Remove() {
    if (!IsLive()) return;
    // The lists hold plain pointers, so they must let go before the component is retired.
    ComponentLists::Remove(*this);
    Retire();
}

void Component::Dismantle() {
    if (dying_) return;
    RunLastCallbacks();
    std::erase(owner_->components_, this);
    Remove();
}

Wait WaitForAll(Component& host, std::vector<Wait> waits) {
    std::vector<Routine> routines;
    routines.reserve(waits.size());
    for (Wait& wait : waits) routines.push_back(host.StartRoutine(Await(std::move(wait))));
    // With no waits, this is over at its first check.
    return Until([routines = std::move(routines)] { return std::ranges::all_of(routines, &Routine::IsDone); });
}

} // namespace Engine
