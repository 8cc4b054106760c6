#pragma once

#include "AdvEngine/AdventureEngine/HO/HOReplayButton.h"
#include "AdvEngine/Game.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayButton.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayPlace.h"

#include <string>

namespace VX {
class PageChange;
class vxText;
} // namespace VX

namespace QV1 {

/// The gallery's pages: the tape strips that hold its pictures differ on the last page.
class BonusMaterial_Cutscenes : public Engine::Component {
public:
    Ref<VX::PageChange> pageChanger;
    Ref<SceneObject> Scotch_left;
    Ref<SceneObject> Scotch_right;
    Ref<SceneObject> Scotch_leftOne;

    void OnPageChange(int oldPage, int newPage);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A replay card's best time ("m:ss") and whether the level was finished cleanly (no skip, no hint).
class BonusBestTime : public Engine::Component {
public:
    std::string TimeVarName;
    Ref<VX::vxText> Text;
    Ref<SceneObject> ReadyAchiev;
    Ref<SceneObject> NotAchiev;
    bool MinigameAchiev = false;

    /// "m:ss" of whole seconds.
    static std::string FormatTime(float seconds);

protected:
    void OnFirstFrame() override;
};

} // namespace QV1

namespace RH1 {
using namespace QV1;

/// A hidden-object replay card with the place of its best time.
class rh1HOReplayPlace : public Adv::HOReplayPlace {
public:
    Ref<SceneObject> MinigameTimeMark;
};

/// The replay plate of a hidden-object card of the bonus replays: marks the card done once the room was finished.
class rh1HOReplayButton : public Adv::HOReplayButton {
public:
    void Initialize() override;
};

/// A minigame replay card with the place of its best time.
class rh1MinigameReplayPlace : public Minigames::MinigameReplayPlace {
public:
    Ref<SceneObject> MinigameTimeMark;
};

/// The replay plate of a card of the bonus replays: marks the card and offers the difficulties where it has them.
class rh1MinigameReplayButton : public Minigames::MinigameReplayButton {
public:
    void Initialize() override;
};

} // namespace RH1
