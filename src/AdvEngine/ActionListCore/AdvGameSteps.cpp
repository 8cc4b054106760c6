// The action-list side of AdvGame: names and the authoring copy buffer of steps.
#include "AdvEngine/ActionListCore/Action.h"
#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "Engine/Content/Instantiate.h"

namespace Adv {

std::string AdvGame::GetName(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0) return text;
    return text.substr(slash + 1);
}

void AdvGame::DuplicateActionsBuffer() {
    std::vector<Ref<Action>> copies;
    for (const Ref<Action>& step : *copiedActions_) {
        if (!step) continue;
        const Ref<Action> copy = CopyAsset(*step).As<Action>();
        if (!copy) continue;
        copy->nodeRect = {0, 0, 300, 60};
        copies.push_back(copy);
    }
    *copiedActions_ = std::move(copies);
}

} // namespace Adv
