#include "Engine/Core/ObjectTable.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {

/// Outlives runs: serial numbers are never used twice, so a Ref left over from an earlier run is simply missing.
struct ObjectTable::State {
    std::vector<RefBase::Slot> slots{1}; // The first slot is what empty Refs point at.
    std::vector<uint32_t> freeSlots;
    std::vector<Object*> retired;
    uint32_t lastSerial = 0;
};

constinit const RefBase::Slot RefBase::kNoSlot{};
constinit const RefBase::Slot* RefBase::slots_ = &RefBase::kNoSlot;

namespace {

struct QueuedDestruction {
    Ref<Object> object;
    double requestedAt = 0;
    float delay = 0;

    bool IsDue() const { return !object || Time::HasElapsed(Time::Now() - requestedAt, delay); }
};

RunStatic<std::vector<QueuedDestruction>> queued;

} // namespace

ObjectTable::State& ObjectTable::GetState() {
    static State& state = *new State; // Never destroyed: static Refs may be tested while the process ends.
    return state;
}

void ObjectTable::Add(Object& object) {
    State& state = GetState();
    if (state.freeSlots.empty()) {
        state.freeSlots.push_back(static_cast<uint32_t>(state.slots.size()));
        state.slots.emplace_back();
        RefBase::slots_ = state.slots.data();
    }
    object.self_.slot_ = state.freeSlots.back();
    object.self_.serial_ = ++state.lastSerial;
    state.freeSlots.pop_back();
    state.slots[object.self_.slot_] = {&object, object.self_.serial_};
}

void ObjectTable::Remove(Object& object) {
    if (!object.IsLive()) return;
    State& state = GetState();
    state.slots[object.self_.slot_] = {};
    state.freeSlots.push_back(object.self_.slot_);
}

void ObjectTable::Retire(Object& object) {
    if (!object.IsLive()) return;
    Remove(object);
    GetState().retired.push_back(&object);
}

void ObjectTable::DestroyQueued() {
    // By index: destroying one object may queue more.
    for (size_t i = 0; i < queued->size(); ++i) {
        if ((*queued)[i].IsDue()) DestroyNow((*queued)[i].object);
    }
    std::erase_if(*queued, [](const QueuedDestruction& entry) { return !entry.object; });
}

void ObjectTable::FreeRetired() {
    std::vector<Object*>& retired = GetState().retired;
    // Freeing one object may unpin or retire another, so go round until nothing changes.
    size_t freed = 0;
    do {
        for (size_t i = 0; i < retired.size(); ++i) {
            if (retired[i]->pins_ == 0) delete std::exchange(retired[i], nullptr);
        }
        freed = std::erase(retired, nullptr);
    } while (freed > 0);
}

void ObjectTable::DestroyAll() {
    while (LiveCount() > 0) {
        for (Ref<Object> object : LiveObjects()) DestroyNow(object);
    }
}

size_t ObjectTable::LiveCount() { return GetState().slots.size() - 1 - GetState().freeSlots.size(); }

size_t ObjectTable::RetiredCount() { return GetState().retired.size(); }

std::vector<Ref<Object>> ObjectTable::LiveObjects() {
    std::vector<Ref<Object>> objects;
    for (const RefBase::Slot& slot : GetState().slots) {
        if (slot.object) objects.emplace_back(slot.object);
    }
    std::ranges::sort(objects, {}, &RefBase::Serial);
    return objects;
}

void Destroy(Ref<Object> object, float afterSeconds) {
    if (object) queued->push_back({object, Time::Now(), afterSeconds});
}

void DestroyNow(Ref<Object> object) {
    if (object) object->Dismantle();
}

} // namespace Engine
