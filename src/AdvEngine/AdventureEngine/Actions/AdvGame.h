#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class Achievements;
class CursorsManager;
class TutorialsManager;
} // namespace VX

namespace Adv {

class advActionsManager;
class advInventoryManager;

/// The asset that names the one instance of each of the game's data-asset managers: the resource "References".
class References : public Engine::Asset {
public:
    Ref<advActionsManager> actionsManager() const { return advActionsManager_; }
    Ref<advInventoryManager> inventoryManager() const { return advInventoryManager_; }
    Ref<VX::CursorsManager> cursorsManager() const { return advCursorsManager_; }
    Ref<VX::TutorialsManager> tutorialsManager() const { return tutorialsManager_; }
    Ref<VX::Achievements> achievements() const { return achievements_; }

private:
    Ref<advActionsManager> advActionsManager_;
    Ref<advInventoryManager> advInventoryManager_;
    Ref<VX::CursorsManager> advCursorsManager_;
    /// Loaded with the references, so it registers itself.
    Ref<VX::TutorialsManager> tutorialsManager_;
    Ref<VX::Achievements> achievements_;
};

/// Where the game's references are found.
struct AdvGame {
    /// Loaded from the resource "References" once per run; none when there is no such resource.
    static Ref<References> GetReferences();
};

} // namespace Adv
