#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class LineRenderer;
}

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {

class RootObject;

/// Outlines, with a cyan square, every zone of the open scenes that would collect a diary fact now.
class FactsDrawer : public Component {
public:
    static constexpr float HalfSize = 30;
    static constexpr float LineWidth = 4.1f;

    /// The zones that collect a fact and whose action can run now.
    static std::vector<Ref<Adv::advActionMB>> FindFactZones();
    /// Whether a list on the zone's object collects an item of a fact collection; marks the action as a fact when
    /// it does. Each collect step looked at is logged.
    static bool CollectsFact(Adv::advActionMB& zone, Adv::advAction& action);
    void Draw();
    const std::vector<Ref<LineRenderer>>& Lines() const { return lineRenderers; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void HandleSceneLoad(Ref<RootObject> root);
    void HandleActionExecute(Ref<Adv::advAction> action);
    void Clear();
    void Outline(Vec3 centre);
    void AddLine(Vec3 from, Vec3 to);

    std::vector<Ref<LineRenderer>> lineRenderers;
};

} // namespace VX
