/*
 * Registers the component with its four border fields; it has no behaviour.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomFrame.h"

ENGINE_TYPE(VX::ZoomFrame, Engine::Component, BorderLeft, BorderRight, BorderTop, BorderBottom);
