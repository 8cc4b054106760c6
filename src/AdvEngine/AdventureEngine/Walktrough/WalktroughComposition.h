#pragma once

#include "AdvEngine/AdventureEngine/Walktrough/WalktroughSceneData.h"
#include "Engine/Graphics/LineBatch.h"

#include <memory>

namespace Engine {
struct VoronoiEdge;
}

namespace Adv {

/// Draws one walkthrough page in the composition scene: the full-screen screenshot as background, the others as
/// insets where it has room, frames and lines to the close-ups' zones, and a red circle and a letter on every group of
/// used zones. The generator fills the page's locations and steps, runs it, then captures the screen.
class WalktroughComposition {
public:
    /// The composition scene's component, found once it has loaded.
    Ref<WalktroughScene> walktrough;
    /// The page's locations, the full-screen one first; each carries its WalktroughSceneData.
    std::vector<advGamePlayTest::LogicScene*> scenesList;
    /// The last step of each action of the page; its letter is set when the highlights are drawn.
    OrderedMap<Ref<advAction>, std::shared_ptr<WalkthroughStep>> stepsByAction;
    LineStyle zoomBorderLine{{1, 1, 1, 1}, 0.04f, 1e8f};
    LineStyle zoneCircle{{1, 0, 0, 1}, 0.04f, 1e8f};
    LineStyle dLineProp{{0, 1, 0, 1}, 0.02f, 1e8f};

    /// Loads the composition scene, places the screenshots side by side, then fits the insets on the background.
    Routine PlaceScreensAndObjects();
    /// Scales and places the other locations of the page on the background.
    void VoronoyScene(advGamePlayTest::LogicScene* background);
    /// Frames, connector lines, circles and letters for every location of the page.
    void DrawHighlights();
    /// A normalised position on the location's placed screenshot, in the world, `depth` before it.
    static Vec3 GetPositionInScene(Vec2 position, advGamePlayTest::LogicScene* location, float depth);
    /// Draws the diagram's edges over the location, for looking at the layout.
    void DebugLinesForVoronoi(std::span<const Engine::VoronoiEdge> diagram, advGamePlayTest::LogicScene* location);

private:
    void PlaceScreenshots();
    void BuildZoneGroups(advGamePlayTest::LogicScene* location);
    void DrawLocation(advGamePlayTest::LogicScene* location);
    std::vector<Bounds> InsetBounds(advGamePlayTest::LogicScene* except) const;
};

} // namespace Adv
