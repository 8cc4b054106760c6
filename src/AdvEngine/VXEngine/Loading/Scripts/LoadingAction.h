#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VX {

/// One node of the start-up script, as read from its XML text: an element with its attributes and children, or a node
/// of another kind (text, comment) that has only its kind.
struct ScriptNode {
    std::string name;
    bool isElement = false;
    /// In document order.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<ScriptNode> children;

    /// Null when the attribute is missing.
    const std::string* Attribute(std::string_view attribute) const;
};

/// One step of the start-up sequence. The base class is itself a valid, empty step. The loading manager asks `Ready`
/// once per frame, then runs `Execute`, which answers whether the next step may run at once; a step that answers false
/// marks the next step ready itself (LoadingManager::NextStepReady) when its wait is over.
class LoadingAction : public std::enable_shared_from_this<LoadingAction> {
public:
    virtual ~LoadingAction() = default;

    /// The step named by its full class name ("VX." and the element name), or null for a name that is no step.
    static std::shared_ptr<LoadingAction> CreateByName(std::string_view fullName);

    /// A progress step takes an equal share of the progress bar.
    bool IsProgress() const { return isProgress_; }
    void SetIsProgress(bool isProgress) { isProgress_ = isProgress; }

    virtual void Clean() {}
    virtual bool Ready() { return true; }
    virtual bool Execute() { return true; }
    virtual void Parse(const ScriptNode& /*node*/) {}

    /// Reads the attribute that every step may carry (`progress="1"`), then the step's own.
    void BaseParse(const ScriptNode& node);

private:
    bool isProgress_ = false;
};

} // namespace VX
