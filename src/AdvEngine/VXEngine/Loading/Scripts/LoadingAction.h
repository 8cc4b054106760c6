#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Services/Data/Xml.h"

#include <memory>
#include <string>
#include <string_view>

namespace VX {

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
    virtual void Parse(const XmlNode& /*node*/) {}

    /// Reads the attribute that every step may carry (`progress="1"`), then the step's own.
    void BaseParse(const XmlNode& node);

private:
    bool isProgress_ = false;
};

} // namespace VX
