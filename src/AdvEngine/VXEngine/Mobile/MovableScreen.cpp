/*
 * Registers the scene view's pan with its fields; MovableScreenBase does the work.
 */
#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"

ENGINE_TYPE(VX::MovableScreen, Engine::Component, IsScreenMoveLocked, InitializeOnEnable, MyBoxCollider, MyDragable);
