#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class Achievements;
class CursorsManager;
class SequencesManager;
class TutorialsManager;
} // namespace VX

namespace Adv {

class Action;
class advActionsManager;
class advInventoryManager;

/// The asset that names the one instance of each of the game's data-asset managers: the resource "References".
class References : public Engine::Asset {
public:
    /// The adventure actions of the whole game.
    Ref<advActionsManager> actionsManager() const { return advActionsManager_; }
    /// Authoring catalogues, kept with the references but not read while playing.
    Ref<Engine::Asset> stepCatalogue() const { return actionsManager_; }
    Ref<Engine::Asset> sceneManager() const { return sceneManager_; }
    Ref<advInventoryManager> inventoryManager() const { return advInventoryManager_; }
    Ref<VX::CursorsManager> cursorsManager() const { return advCursorsManager_; }
    Ref<VX::TutorialsManager> tutorialsManager() const { return tutorialsManager_; }
    Ref<VX::Achievements> achievements() const { return achievements_; }
    Ref<VX::SequencesManager> sequencesManager() const { return sequencesManager_; }

private:
    Ref<Engine::Asset> actionsManager_;
    Ref<Engine::Asset> sceneManager_;
    Ref<advActionsManager> advActionsManager_;
    Ref<advInventoryManager> advInventoryManager_;
    Ref<VX::CursorsManager> advCursorsManager_;
    /// Loaded with the references, so it registers itself.
    Ref<VX::TutorialsManager> tutorialsManager_;
    Ref<VX::Achievements> achievements_;
    Ref<VX::SequencesManager> sequencesManager_;
};

/// Where the game's references are found.
struct AdvGame {
    /// Loaded from the resource "References" once per run; none when there is no such resource.
    static Ref<References> GetReferences();

    /// The part after the first "/" when one comes after the first character, else the text as it is.
    static std::string GetName(const std::string& text);
    /// Replaces the steps in the copy buffer by fresh copies of them, each placed at the graph's origin.
    static void DuplicateActionsBuffer();
    /// The authoring copy buffer of action-list steps.
    static std::vector<Ref<Action>>& copiedActions() { return *copiedActions_; }

private:
    static inline RunStatic<std::vector<Ref<Action>>> copiedActions_;
};

} // namespace Adv
