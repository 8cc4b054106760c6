#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class GameManager;
class RootObject;

/// One point of the story at which the player is asked to rate the game.
struct RatingRequestSetting {
    /// Empty: ask when the level loads.
    std::string WaitActionName;
    std::string SceneName;
    /// Runs after the prompt closes, or at once when none is due; empty for none.
    std::string ExecuteActionName;
    bool IsShowed = false;

    void Execute() const;
};

/// Asks the player to rate the game at configured levels or actions.
class RatingRequestManagerV2 : public std::enable_shared_from_this<RatingRequestManagerV2> {
public:
    static constexpr const char* UI_RATE_SCENE_NAME = "RateApp";

    RatingRequestManagerV2();
    ~RatingRequestManagerV2();

    void Init(Ref<GameManager> gameManager, std::vector<RatingRequestSetting> settings);
    /// Whether the player has neither rated nor refused.
    static bool IsNeedShow();
    /// The prompt closed: runs the current point's follow-up action.
    void Close();

    const std::vector<RatingRequestSetting>& Settings() const { return _showLevelSetting; }
    /// The prompt point entered last, if any.
    const RatingRequestSetting* CurrentSetting() const;

    /// A game level of that name has loaded.
    void OnLevelLoaded(const std::string& levelName);
    /// An adventure action of that name has run.
    void OnActionExecuted(const std::string& actionName);

private:
    /// What the event handlers reach the manager through; cleared when it goes, so that it is not kept alive.
    struct Link {
        RatingRequestManagerV2* manager = nullptr;
    };

    void ShowPanel(RatingRequestSetting& setting);
    static Routine ExecuteAfterAWhile(RatingRequestSetting setting);

    std::shared_ptr<Link> _link = std::make_shared<Link>();
    Callback<Ref<RootObject>> _onLevelLoad;
    Callback<Ref<Adv::advAction>> _onActionExecute;
    std::vector<RatingRequestSetting> _showLevelSetting;
    std::optional<size_t> _currentSetting;
    Ref<GameManager> _owner;
};

} // namespace VX
