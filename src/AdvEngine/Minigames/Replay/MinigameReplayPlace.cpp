/*
 * Registers the replay slot, listing the two references MinigameReplayButton reads from it.
 */
#include "AdvEngine/Minigames/Replay/MinigameReplayPlace.h"

#include "AdvEngine/Minigames/Replay/ReplayDifficultySelector.h"

ENGINE_TYPE(Minigames::MinigameReplayPlace, Engine::Component, difficultySelect, MinigameCompletedMark);
