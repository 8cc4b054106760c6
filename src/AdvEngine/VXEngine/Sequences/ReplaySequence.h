#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class CollectionItem;
class Sequence;

// The steps that every replay from the bonus panels shares.

/// Hands the player the clue a replayed scene expects, with the parts of a composite clue.
void AddReplayClue(Sequence& replay, Ref<CollectionItem> clue);
/// The way back: a black fade, single-level mode off, and the bonus panels loaded again in place of everything.
void AddReturnToPanels(Sequence& replay, std::string panel, std::string additionalPanel);

} // namespace VX
