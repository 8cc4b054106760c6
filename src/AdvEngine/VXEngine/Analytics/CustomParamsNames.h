#pragma once

#include <cstdint>

namespace OtherAnalyticsSystem {

/// The keys of the parameters that the in-game events carry; a key is sent as its value's name.
enum class CustomParamsNames : int32_t {
    AdvPar_SceneName = 0,
    AdvPar_ChapterName = 1,
    AdvPar_ChapterID = 2,
    AdvPar_ProfileNum = 3,
    AdvPar_LockGameTime = 4,
    AdvPar_MediumWiFiSpeedId = 5,
    AdvPar_MediumMobileSpeedId = 6,
    AdvPar_DialogTime = 7,
    AdvPar_HoMGActionName = 8,
    AdvPar_HoMGLevelName = 9,
    AdvPar_TargetName = 10,
    AdvPar_ItemName = 11,
    AdvPar_Achievement = 12,
    AdvPar_Figurine = 13,
    AdvPar_ZoneName = 14,
};

} // namespace OtherAnalyticsSystem
