/*
 * Registers the scene view's parent with its two screens; ZoomParentBase does the work.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomParent.h"

ENGINE_TYPE(VX::ZoomParent, Engine::Component, MyZoomableScreen, MyMovableScreen);
