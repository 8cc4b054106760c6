#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Localize;
class Toggle;
} // namespace Engine::UI

namespace VX {

/// The difficulty choice of a panel: a label, buttons that cycle the levels, direct choices and toggles that follow
/// the stored difficulty. It tells, when its panel closes, whether the player chose another difficulty directly.
class DifficultySelectorBase : public Component {
public:
    using Difficulty = GameManager::GameDifficulty;

    Ref<UI::Localize> DifficultyLabel;
    /// The label shows the term of this prefix followed by the level's number.
    std::string DifficultyTextPrefix;
    std::vector<Ref<UI::Toggle>> toggles;

    void RefreshLabel();
    /// Switches on the toggle of the stored difficulty.
    void SceneUpdate(Ref<RootObject> root);
    void SelectCasual() { Select(Difficulty::Casual); }
    void SelectAdvance() { Select(Difficulty::Hard); }
    void SelectExpert() { Select(Difficulty::Expert); }
    void DifficultyNextClick();
    void DifficultyPrevClick();

protected:
    virtual Difficulty Current() const = 0;
    virtual void Store(Difficulty difficulty) = 0;
    virtual void RaiseAtClose(Difficulty selected, Difficulty atStart) = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Select(Difficulty difficulty);
    void Step(int by);

    Difficulty mDiffAtStart = GameManager::DifficultyDefault;
    Difficulty mDiffAtSelect = GameManager::DifficultyDefault;
};

/// The game's difficulty.
class DifficultySelector : public DifficultySelectorBase {
public:
    using DifficultyHandler = Callback<Difficulty /*newDifficulty*/, Difficulty /*oldDifficulty*/>;
    static inline StaticEvent<Difficulty, Difficulty> OnNewDifficultyAtClose;

protected:
    Difficulty Current() const override;
    void Store(Difficulty difficulty) override;
    void RaiseAtClose(Difficulty selected, Difficulty atStart) override;
};

/// The minigames' difficulty.
class DifficultyMinigameSelector : public DifficultySelectorBase {
public:
    using DifficultyMGHandler = Callback<Difficulty /*newDifficulty*/, Difficulty /*oldDifficulty*/>;
    static inline StaticEvent<Difficulty, Difficulty> OnNewDifficultyMG_AtClose;

protected:
    Difficulty Current() const override;
    void Store(Difficulty difficulty) override;
    void RaiseAtClose(Difficulty selected, Difficulty atStart) override;
};

} // namespace VX
