#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class AdvLogicsModule;

/// A node of a logic module, as the authoring tools see it.
class IScriptableNode : public Engine::Asset {
public:
    virtual void Initialize() {}
    const std::string& GetNodeName() const { return NodeName; }
    void SetNodeName(std::string name) { NodeName = std::move(name); }
    void SetModule(Ref<AdvLogicsModule> module) { module_ = module; }
    Ref<AdvLogicsModule> GetModule() const { return module_; }

    std::string NodeName;

private:
    Ref<AdvLogicsModule> module_;
};

/// A named group of logic nodes used by the authoring tools.
class AdvLogicsModule : public Engine::Asset {
public:
    /// Gives every node this module and initialises it.
    void Initialize();
    /// The first node of that name, or none.
    Ref<IScriptableNode> GetScriptableNode(const std::string& name) const;
    const std::vector<Ref<IScriptableNode>>& ScriptableNodes() const { return mScriptableNodes; }

    template <class T> std::vector<Ref<T>> GetObjectsByType() const {
        std::vector<Ref<T>> found;
        for (const Ref<IScriptableNode>& node : mScriptableNodes) {
            if (const Ref<T> typed = node.template As<T>()) found.push_back(typed);
        }
        return found;
    }

    std::string NamedScriptablePrefix;
    std::vector<Ref<IScriptableNode>> mScriptableNodes;
};

class ActionsLogicModule : public AdvLogicsModule {};
class LocationsLogicModule : public AdvLogicsModule {};

} // namespace Adv
