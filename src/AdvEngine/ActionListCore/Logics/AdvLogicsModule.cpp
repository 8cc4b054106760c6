/*
 * Hands a module to its nodes and finds nodes by name, stepping over null entries in both.
 */
#include "AdvEngine/ActionListCore/Logics/AdvLogicsModule.h"

ENGINE_TYPE(Adv::IScriptableNode, Engine::Asset, NodeName);
ENGINE_TYPE(Adv::AdvLogicsModule, Engine::Asset, NamedScriptablePrefix, mScriptableNodes);
ENGINE_TYPE(Adv::ActionsLogicModule, Adv::AdvLogicsModule);
ENGINE_TYPE(Adv::LocationsLogicModule, Adv::AdvLogicsModule);

namespace Adv {

void AdvLogicsModule::Initialize() {
    for (const Ref<IScriptableNode>& node : mScriptableNodes) {
        if (!node) continue;
        // Set first, so that a node's Initialize override can already call GetModule.
        node->SetModule(this);
        node->Initialize();
    }
}

Ref<IScriptableNode> AdvLogicsModule::GetScriptableNode(const std::string& name) const {
    // With two nodes of one name, the earlier in mScriptableNodes wins.
    const auto found = std::ranges::find_if(
        mScriptableNodes, [&](const Ref<IScriptableNode>& node) { return node && node->GetNodeName() == name; });
    return found != mScriptableNodes.end() ? *found : nullptr;
}

} // namespace Adv
