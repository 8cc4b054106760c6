#pragma once

namespace VX {

/// Taken by components that react to the gamepad's direct click on their object.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void GetClickAction() = 0;
};

} // namespace VX
