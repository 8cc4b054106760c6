/*
 * Registers TrunkTwoAHO with its base DragZoomAHO and its field Move_MedBoxZoom.
 */
#include "_AddressableAssets/Part3/Mothers/TrunkTwoAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

ENGINE_TYPE(QV1::TrunkTwoAHO, QV1::DragZoomAHO, Move_MedBoxZoom);
