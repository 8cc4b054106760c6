/*
 * Builds a queue of steps from an XML text and runs the front one from the frame call. The flag
 * isNextStepReady is the gate between frames: reading a script opens it, a step that is not ready
 * or returns false from Execute closes it, and NextStepReady opens it again. Progress steps are
 * counted while the script is read, and that total scales the bar as they run.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingAction.h"

#include <stdexcept>

ENGINE_TYPE(VX::LoadingManager, Engine::Component);

namespace VX {
namespace {

/// The script's first node must be its root: a declaration or a comment before it would be the first node, and that
/// holds no steps.
bool StartsWithRoot(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    const std::string_view rest = text.substr(start);
    return !rest.starts_with("<?") && !rest.starts_with("<!");
}

} // namespace

void LoadingManager::StartLoading() { LoadFromXML("loading"); }

void LoadingManager::LoadFromXML(const std::string& path) {
    try {
        ReadScript(path);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The start-up script \"{}\" cannot be read: {}", path, error.what()));
    }
}

void LoadingManager::ReadScript(const std::string& path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    // A missing resource and broken XML both become exceptions here, so they end in the same log
    // line of LoadFromXML.
    if (!text) throw std::runtime_error("there is no such text resource");
    std::string error;
    const std::optional<XmlNode> root = XmlNode::Parse(*text, &error);
    if (!root) throw std::runtime_error(error);
    if (StartsWithRoot(*text)) {
        for (const XmlNode& node : root->Children()) {
            if (node.IsText()) continue;
            // An element named Foo asks for the type "VX.Foo"; a name that yields no action is
            // skipped and the rest of the script still loads.
            const std::shared_ptr<LoadingAction> action = LoadingAction::CreateByName("VX." + node.Name());
            if (!action) continue;
            action->BaseParse(node);
            // Counting must be complete before the first step runs, since SetProgress divides by
            // this total.
            if (action->IsProgress()) ++countActionInProgress;
            AddLoader(action);
        }
    }
    isNextStepReady = true;
}

void LoadingManager::AddLoader(std::shared_ptr<LoadingAction> action) { actions.push_back(std::move(action)); }

void LoadingManager::AddToLogos(const std::string& fileName) {
    if (!logos) logos.emplace();
    logos->push_back(fileName);
}

void LoadingManager::LogoFinished() {
    if (OnLogoShowFinishedHandler.HasListeners()) OnLogoShowFinishedHandler.Raise(true);
}

void LoadingManager::SetProgress(float p) {
    if (countActionInProgress <= 0) return;
    const float steps = static_cast<float>(countActionInProgress);
    // With 4 progress steps, the second running and p = 0.5, this gives 0.125 + 0.25 = 0.375.
    progress_ = p / steps + static_cast<float>(currentProgressAction - 1) / steps;
}

void LoadingManager::OnFrame() {
    if (!isNextStepReady) return;
    if (actions.empty()) {
        isNextStepReady = false;
        return;
    }
    // Keep the step alive while it runs: it may mark the next step ready, or start another load, from inside.
    const std::shared_ptr<LoadingAction> action = actions.front();
    // A step that is not ready comes through here again on a later frame; remembering it keeps it
    // from being counted twice.
    if (action->IsProgress() && countedAction_ != action) {
        countedAction_ = action;
        ++currentProgressAction;
    }
    if (!action->Ready()) {
        // The waiting step stays at the front and is asked again only after something reopens the
        // gate.
        isNextStepReady = false;
        return;
    }
    const bool goOn = action->Execute();
    isNextStepReady = goOn;
    // The step leaves the list whatever Execute returned: false only holds back the one behind it.
    // The comparison guards against a list changed from inside Execute.
    if (!actions.empty() && actions.front() == action) actions.erase(actions.begin());
}

} // namespace VX
