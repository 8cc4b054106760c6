#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine::UI {
class WorldText;
}

namespace QV1 {

class Rail;

/// A pile of rail blocks beside the railroad's board; its label shows how many it holds.
class RailGroup : public Component {
public:
    Ref<Engine::UI::WorldText> Label;
    std::vector<Ref<Rail>> Rails;

    void Add(Ref<Rail> rail);
    void Remove(Ref<Rail> rail);
    bool IsInGroup(Ref<Rail> rail) const;
    /// The count as a number, or nothing for an empty pile.
    void UpdateLabel();

protected:
    void OnFirstFrame() override;
};

} // namespace QV1
