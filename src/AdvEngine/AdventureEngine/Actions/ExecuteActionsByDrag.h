#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class ClickableObject;
}

namespace RH3 {

using namespace Adv;

/// Turns the start of a drag into a tap on the first of its zones that lies under it.
class ExecuteActionsByDrag : public Component {
public:
    std::vector<Ref<ClickableObject>> Actions;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleMoveStart(Vec2 startPosition, Vec2 position, int fingerIndex);
};

} // namespace RH3
