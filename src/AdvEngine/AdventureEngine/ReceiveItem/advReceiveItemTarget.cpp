/*
 * Keeps a run-wide list that targets join in OnCreate and leave in OnDestroy, and searches it by
 * id.
 */
#include "AdvEngine/AdventureEngine/ReceiveItem/advReceiveItemTarget.h"

ENGINE_TYPE(Adv::advReceiveItemTarget, Engine::Component, id);

namespace Adv {
namespace {
RunStatic<std::vector<Ref<advReceiveItemTarget>>> targets;
} // namespace

const std::vector<Ref<advReceiveItemTarget>>& advReceiveItemTarget::CurrentTargets() { return *targets; }

Ref<advReceiveItemTarget> advReceiveItemTarget::Find(int id) {
    for (const Ref<advReceiveItemTarget>& target : *targets) {
        // Ids need not be unique: of two targets with id 0, the one created first is found.
        if (target && target->id == id) return target;
    }
    return nullptr;
}

void advReceiveItemTarget::OnCreate() { targets->push_back(this); }

void advReceiveItemTarget::OnDestroy() { std::erase(*targets, Ref<advReceiveItemTarget>(this)); }

} // namespace Adv
