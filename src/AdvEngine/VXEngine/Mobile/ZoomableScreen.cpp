/*
 * Registers the scene view's pinch zoom with its fields; ZoomableScreenBase does the work.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"

ENGINE_TYPE(VX::ZoomableScreen, Engine::Component, InitialZoomRect, IsScreenZoomLocked, MyZoomable, MyMovableScreen);
