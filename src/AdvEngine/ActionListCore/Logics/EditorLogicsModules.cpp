/*
 * Finds the registry through the references resource and fills its name map on the first lookup,
 * by loading the modules folder once.
 */
#include "AdvEngine/ActionListCore/Logics/EditorLogicsModules.h"

#include "AdvEngine/ActionListCore/Logics/AdvLogicsModule.h"
#include "Engine/Content/Resources.h"

ENGINE_TYPE(Adv::EditorLogicsReferences, Engine::Asset, EditorLogics);
ENGINE_TYPE(Adv::EditorLogicsModules, Engine::Asset);

namespace Adv {

Ref<EditorLogicsModules> EditorLogicsModules::Instance() {
    // A failed load leaves this empty, so the next call tries again.
    if (*_instance) return *_instance;
    if (const Ref<EditorLogicsReferences> references = Resources::Load<EditorLogicsReferences>(ReferencesPath)) {
        *_instance = references->EditorLogics;
    }
    return *_instance;
}

void EditorLogicsModules::Build() {
    built_ = true;
    for (const Ref<AdvLogicsModule>& module : Resources::LoadAll<AdvLogicsModule>(ModulesFolder)) {
        // When two modules share a name, try_emplace keeps the one loaded first.
        if (module) _mLogicsModules.try_emplace(module->Name(), module);
    }
}

Ref<AdvLogicsModule> EditorLogicsModules::GetLogicsModule(const std::string& name) {
    if (!built_) Build();
    const auto found = _mLogicsModules.find(name);
    return found != _mLogicsModules.end() ? found->second : nullptr;
}

} // namespace Adv
