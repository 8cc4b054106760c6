/*
 * Holds the part of SingletonMB that needs no template: a table pairing each registered type with
 * its creating function, and the steps for adopting or placing an instance. Types register during
 * static initialisation, and CreateByName later searches the table.
 */
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

namespace VX::Singletons {

namespace {

/// Filled while the program starts, before any run, and never changed after: not state of a run.
std::vector<std::pair<const std::type_info*, void (*)()>>& Registry() {
    // Built on the first call, so registrations from other source files work whatever their
    // initialisation order.
    static std::vector<std::pair<const std::type_info*, void (*)()>> registry;
    return registry;
}

} // namespace

void Register(const std::type_info& type, void (*create)()) { Registry().emplace_back(&type, create); }

bool CreateByName(std::string_view fullName) {
    for (const auto& [type, create] : Registry()) {
        if (Types::NameOf(*type) != fullName) continue;
        // Does nothing when the instance exists or was destroyed earlier in the run, so true only
        // means that the name is known.
        create();
        return true;
    }
    return false;
}

namespace Detail {

Ref<Component> AdoptExisting(const std::vector<Ref<Component>>& found, const std::type_info& type) {
    // Needs a non-empty list, which SingletonMB checks before calling.
    const Ref<Component> first = found.front();
    if (found.size() > 1) {
        Log::Error("[Singleton type = " + Types::Of(type).name +
                   "] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
                   "scene might fix it.");
    } else {
        Log::Info("[Singleton] Using instance already created: " + first->Owner().Name());
    }
    return first;
}

void Settle(SceneObject& object, const std::type_info& type) {
    // The instance is already stored by now, so a request for it from within this call does not
    // create a second one.
    if (const Ref<ScenesLoader> loader = ScenesLoader::Instance()) loader->AddSingleton(object);
    object.SetName("(singleton) " + Types::NameOf(type));
}

} // namespace Detail
} // namespace VX::Singletons
