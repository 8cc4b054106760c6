/*
 * Registers the component with its Zoom field; DragZoomAHO supplies the behaviour.
 */
#include "_AddressableAssets/Part2/Sisters/SecretarieAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

ENGINE_TYPE(QV1::SecretarieAHO, QV1::DragZoomAHO, Zoom);
