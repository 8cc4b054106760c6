#pragma once

#include "play/PlayTest.h"

/// The small story that the whole-game tests play, through the shipped game with its HUD, strip and panels: a hall
/// with a key, a casket, a lamp and a desk's close-up; a yard with a memory and three hidden-object rooms; a gate that
/// ends it. Its files lie in tests/play/story and hide the shipped ones of the same names.
class StoryTest : public PlayTest {
protected:
    StoryTest();
};
