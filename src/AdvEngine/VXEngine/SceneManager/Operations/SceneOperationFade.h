#pragma once

#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

namespace VX {

/// Plays the fade-out effects of some scenes and finishes when all of them have ended.
class SceneOperationFade : public SceneOperation {
public:
    /// A missing root is ignored.
    void AddFadeRoot(Ref<RootObject> root);
    void UpdateProgress() override;

private:
    void Process() override;
    void InnerFinish() override;
    std::string_view KindName() const override { return "SceneOperationFade"; }
    void HandleFadeComplete(Ref<RootObject> root);

    std::vector<Ref<RootObject>> _fadeList;
    int32_t completedFadeCounter = 0;
};

} // namespace VX
