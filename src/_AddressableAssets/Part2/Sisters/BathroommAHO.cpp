/*
 * Registers the component with its zoom_pipes field; DragZoomAHO supplies the behaviour.
 */
#include "_AddressableAssets/Part2/Sisters/BathroommAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

ENGINE_TYPE(QV1::BathroommAHO, QV1::DragZoomAHO, zoom_pipes);
