/*
 * Numbers the in-game analytics events. BaseOtherAnalyticsEvent keeps the number as an int32_t and
 * casts it back to find the name, so a value's spelling reaches the analytics service while its
 * number serves inside the program.
 */
#pragma once

#include <cstdint>

namespace OtherAnalyticsSystem {

/// The in-game events that analytics counts; the name sent is the value's name.
enum class OtherAnalyticsEventType : int32_t {
    AdvEvent_ScreenVisit = 0,
    AdvEvent_FbPress = 1,
    AdvEvent_CutsceneSkip = 2,
    AdvEvent_EndChapter = 3,
    AdvEvent_FreeCheckPoint = 4,
    AdvEvent_UseBonusMaterials = 5,
    AdvEvent_GameSessionTime = 6,
    AdvEvent_CreateProfile = 7,
    AdvEvent_GamepadUse = 8,
    AdvEvent_MinigameSkip = 9,
    AdvEvent_LongTouch = 10,
    AdvEvent_Move2Finger = 11,
    AdvEvent_UseScroll = 12,
    AdvEvent_HintUse = 13,
    // 14 is not used. The explicit numbers keep later values from shifting when one is added or
    // taken out.
    AdvEvent_Achievement = 15,
    AdvEvent_CollectedFigurines = 16,
    AdvEvent_GameStart = 17,
    AdvEvent_LockGameTime = 18,
    AdvEvent_LoadDialogsTime = 19,
    AdvEvent_GamepadClick = 20,
    AdvEvent_ItemMismatch = 21,
};

} // namespace OtherAnalyticsSystem

namespace VX {
using OtherAnalyticsSystem::OtherAnalyticsEventType;
} // namespace VX
