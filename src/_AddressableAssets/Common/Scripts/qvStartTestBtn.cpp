/*
 * Registers a button type with five settings as its fields.
 */
#include "_AddressableAssets/Common/Scripts/qvStartTestBtn.h"

ENGINE_TYPE(RH1::qvStartTestBtn, VX::ButtonHandler, OnlyShowResults, WithVideo, StartAt, VideoUseRawImage, TimeScale);
