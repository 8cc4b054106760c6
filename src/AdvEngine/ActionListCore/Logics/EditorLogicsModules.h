#pragma once

#include "AdvEngine/Game.h"

#include <map>

namespace Adv {

class AdvLogicsModule;
class EditorLogicsModules;

/// The resource "ScriptableObjects/EditorLogicsReferences": where the registry of logic modules is found.
class EditorLogicsReferences : public Engine::Asset {
public:
    Ref<EditorLogicsModules> EditorLogics;
};

/// The registry of logic modules, keyed by asset name, for the authoring tools.
class EditorLogicsModules : public Engine::Asset {
public:
    static constexpr const char* ReferencesPath = "ScriptableObjects/EditorLogicsReferences";
    /// Where the logic modules are kept.
    static constexpr const char* ModulesFolder = "ScriptableObjects/LogicsModules";

    /// The registry named by the references resource; none without it.
    static Ref<EditorLogicsModules> Instance();
    Ref<AdvLogicsModule> GetLogicsModule(const std::string& name);

private:
    void Build();

    std::map<std::string, Ref<AdvLogicsModule>> _mLogicsModules;
    bool built_ = false;
    static inline RunStatic<Ref<EditorLogicsModules>> _instance;
};

} // namespace Adv
