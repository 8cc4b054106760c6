/*
 * Registers the component with its one serialized field, the zoom zone.
 */
#include "_AddressableAssets/Part3/Mothers/GirlsAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

ENGINE_TYPE(QV1::GirlsAHO, QV1::DragZoomAHO, Zoom);
