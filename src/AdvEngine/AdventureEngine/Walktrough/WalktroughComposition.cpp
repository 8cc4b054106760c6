/*
 * Composes a walkthrough page out of screenshots, connecting lines, circles and letters.
 * PlaceScreensAndObjects comes first: it makes a sprite for each location and lets VoronoyScene
 * move the insets onto the first one, the background. DrawHighlights must follow, because it
 * derives zone positions from the sprites' final bounds. What is known of a location, from sprite
 * to zone groups, is kept in its WalktroughSceneData and reached through GuideDataOf.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughComposition.h"

#include "AdvEngine/AdventureEngine/Walktrough/WalktroughLayout.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/Voronoi.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/UI/WorldText.h"

namespace Adv {

namespace {

using Location = advGamePlayTest::LogicScene;

// Offsets along z that keep the layers apart: close-up circles at -6, frames at -5, background
// circles at -4 and connector lines at 1.
constexpr float CloseUpDepth = -2;
constexpr float FrameDepth = -5;
constexpr float ConnectorDepth = 1;
constexpr float CloseUpZoneDepth = -6;
constexpr float ZoneDepth = -4;
constexpr float CircleRadius = 0.3f;
constexpr int CircleSegments = 20;

/// A zone whose point is not on its picture, as a minigame's or a hidden-object room's own (it sits at the scene's
/// origin, the picture's corner), stands for the whole board: it is circled at the middle.
constexpr Vec2 PictureCentre{0.5f, 0.5f};

// The comparisons are strict, so a point at exactly (0, 0) counts as off the picture and
// BuildZoneGroups moves it to (0.5, 0.5).
bool OnPicture(Vec2 position) { return position.x > 0 && position.x < 1 && position.y > 0 && position.y < 1; }

Bounds SpriteBounds(Location* location) { return GuideDataOf(*location).Sprite->WorldBounds(); }

Ref<SpriteRenderer> PlaceScreenshot(const WalktroughScene& scene, Location& location, float x, int order) {
    WalktroughSceneData& data = GuideDataOf(location);
    const std::optional<std::string> bytes = Files::Read(data.ScreenshotPath);
    // Caught in PlaceScreensAndObjects, where it ends the placing of the page.
    if (!bytes) throw std::runtime_error("cannot read " + data.ScreenshotPath);
    data.Texture = Texture::Decode(*bytes, data.ScreenshotPath);
    data.Sprite = Instantiate(scene.Sprite, scene.Sprite->Owner().Parent());
    data.Sprite->Owner().SetPosition({x, 0, location.Zoom() ? CloseUpDepth : 0});
    data.Sprite->SetSortingOrder(order);
    const Vec2 size(data.Texture->Size());
    // The pivot is the middle of the picture, so VoronoyScene can place an inset by its centre.
    data.Sprite->SetSprite(Sprite::Create(data.Texture, {0, 0, size.x, size.y}, {0.5f, 0.5f}));
    return data.Sprite;
}

} // namespace

Vec3 WalktroughComposition::GetPositionInScene(Vec2 position, Location* location, float depth) {
    const Bounds bounds = SpriteBounds(location);
    const Vec3 size = bounds.Size();
    // For bounds from (2, 1) with size (4, 3), the position (0.5, 0.5) becomes (4, 2.5).
    return {bounds.min.x + position.x * size.x, bounds.min.y + position.y * size.y, bounds.min.z + depth};
}

Routine WalktroughComposition::PlaceScreensAndObjects() {
    try {
        GameManager::Instance()->StartLevel(std::string(WalktroughScene::SceneName), /*bFader=*/false,
                                            /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                                            /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
        // Gives the scene time to load before its component is searched for.
        co_await Seconds(0.5f);
        walktrough = FindComponent<WalktroughScene>();
        PlaceScreenshots();
        if (!scenesList.empty()) VoronoyScene(scenesList.front());
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception generating Walktroug Screen: ") + error.what());
    }
}

void WalktroughComposition::PlaceScreenshots() {
    float x = 0;
    for (size_t i = 0; i < scenesList.size(); ++i) {
        const Ref<SpriteRenderer> sprite = PlaceScreenshot(*walktrough, *scenesList[i], x, static_cast<int>(i));
        // Moves on by the width of the sprite just placed: widths of 16 and 4 put the first three
        // at x 0, 16 and 20.
        x += sprite->WorldBounds().Size().x;
    }
    // The template is hidden only after the last copy, so that the copies are made from an active
    // object.
    walktrough->Sprite->Owner().SetActive(false);
    if (walktrough->Marker) walktrough->Marker->SetActive(false);
}

void WalktroughComposition::VoronoyScene(Location* background) {
    // A page with one location has nothing to inset.
    if (scenesList.size() <= 1) return;
    const WalktroughSceneData& ground = GuideDataOf(*background);
    std::vector<Vec2> moves;
    for (const auto& [target, position] : ground.MovesPos) moves.push_back(position);
    std::vector<Vec2> actions;
    for (const auto& [action, position] : ground.ActionsPos) actions.push_back(position);
    const std::vector<Vec2> sites = WalktroughSites(moves, actions);
    // Move and action positions are normalised to the picture, so the diagram is bounded by the
    // unit square, and its centres need GetPositionInScene to become world positions.
    const std::vector<Engine::VoronoiEdge> diagram = VoronoiEdges(sites, {0, 0, 1, 1});
    const std::vector<InsetCandidate> candidates = CalculateCentersAndRadiuses(diagram, sites);

    const float width = SpriteBounds(background).Size().x;
    std::vector<InsetSize> insets;
    for (size_t k = 1; k < scenesList.size(); ++k) {
        const Vec3 size = SpriteBounds(scenesList[k]).Size();
        // Sizes are in background widths: on a background 16 wide, an inset of 8 by 6 gives 0.5,
        // 0.5 and 0.375.
        insets.push_back(
            {std::max(size.x, size.y) / width, size.x / width, size.y / width, GuideDataOf(*scenesList[k]).MovePos});
    }
    const InsetPlacement placement = PlaceInsets(candidates, insets);
    // Entry k belongs to location k + 1, because the background at index 0 is no inset. Insets
    // beyond the end of the placement keep their side-by-side position and scale.
    for (size_t k = 0; k < placement.Candidates.size(); ++k) {
        const Vec3 centre = GetPositionInScene(candidates[placement.Candidates[k]].Centre, background, 0);
        SceneObject& inset = GuideDataOf(*scenesList[k + 1]).Sprite->Owner();
        // Close-ups lose their own depth here; the sorting order from PlaceScreenshot, the index
        // on the page, still sets them apart from the background.
        inset.SetPosition({centre.x, centre.y, 0});
        inset.SetLocalScale(Vec3(placement.Scales[k]));
    }
}

void WalktroughComposition::DrawHighlights() {
    // Groups are built for all locations before any drawing, since letters and circles need the
    // merged result.
    for (Location* location : scenesList) BuildZoneGroups(location);
    int letter = 0;
    for (Location* location : scenesList) {
        for (ActiveZoneCombinedData& group : GuideDataOf(*location).Zones) {
            // Letters run on across the page: two groups on the background take 0 and 1, and the
            // next location starts at 2. Every action merged into a group passes the same letter
            // to its step.
            group.LetterIndex = letter;
            for (const Ref<advAction>& action : group.Actions) {
                if (const auto* step = stepsByAction.Find(action); step && *step) (*step)->LetterIndex = letter;
            }
            ++letter;
        }
    }
    for (Location* location : scenesList) DrawLocation(location);
    // Applied once, after every location has added its lines to the shared batch.
    walktrough->LineRenderer->Apply();
    walktrough->Letter->Owner().SetActive(false);
}

void WalktroughComposition::BuildZoneGroups(Location* location) {
    WalktroughSceneData& data = GuideDataOf(*location);
    data.Zones.clear();
    for (const auto& [action, position] : data.ActionsPos) {
        const Vec2 point = OnPicture(position) ? position : PictureCentre;
        data.Zones.push_back({Vec2(GetPositionInScene(point, location, CloseUpZoneDepth)), 1, 0, {action}});
    }
    // Merging comes before the shift inwards, so it compares the zones' unshifted positions.
    MergeZoneGroups(data.Zones);
    // A zone at the picture's edge is circled inside it.
    const Bounds bounds = SpriteBounds(location);
    // The margin is the circle's radius plus that of its line, so the stroke stays inside the
    // picture as well.
    for (ActiveZoneCombinedData& group : data.Zones)
        group.Pos = KeepCircleInside(group.Pos, CircleRadius + zoneCircle.Radius, bounds);
}

std::vector<Bounds> WalktroughComposition::InsetBounds(Location* except) const {
    std::vector<Bounds> insets;
    for (size_t k = 1; k < scenesList.size(); ++k) {
        // A close-up is not an obstacle to its own letters. For the background nothing is left
        // out, since the loop starts after it.
        if (scenesList[k] != except) insets.push_back(SpriteBounds(scenesList[k]));
    }
    return insets;
}

void WalktroughComposition::DrawLocation(Location* location) {
    const WalktroughSceneData& data = GuideDataOf(*location);
    LineBatch& lines = *walktrough->LineRenderer;
    const Bounds bounds = SpriteBounds(location);
    if (location->Zoom()) {
        const Vec3 a(bounds.min.x, bounds.min.y, FrameDepth), b(bounds.max.x, bounds.min.y, FrameDepth);
        const Vec3 c(bounds.max.x, bounds.max.y, FrameDepth), d(bounds.min.x, bounds.max.y, FrameDepth);
        // The four corners in order, back to the first, close the frame.
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
            lines.AddSegment(from, to, zoomBorderLine);
        Vec3 sprite = data.Sprite->Owner().Position();
        sprite.z = ConnectorDepth;
        // MovePos is measured on the background, not on the close-up, so the line starts there and
        // ends at the middle of the inset.
        lines.AddSegment(GetPositionInScene(data.MovePos, scenesList.front(), ConnectorDepth), sprite, zoomBorderLine);
    }
    const float depth = location->Zoom() ? CloseUpZoneDepth : ZoneDepth;
    const std::vector<Bounds> insets = InsetBounds(location);
    for (size_t g = 0; g < data.Zones.size(); ++g) {
        const ActiveZoneCombinedData& group = data.Zones[g];
        lines.AddCircle(Vec3(group.Pos, depth), CircleRadius, CircleSegments, zoneCircle);
        const Ref<UI::WorldText> letter = Instantiate(walktrough->Letter, walktrough->Letter->Owner().Parent());
        letter->SetText(LetterLabel(group.LetterIndex));
        std::vector<Vec2> others;
        for (size_t o = 0; o < data.Zones.size(); ++o) {
            // The group's own centre is left out, so that only the other circles count when its
            // letter is placed.
            if (o != g) others.push_back(data.Zones[o].Pos);
        }
        letter->Owner().SetPosition(ChooseLetterPosition(group.Pos, depth, bounds, location->Zoom(), insets, others));
    }
}

void WalktroughComposition::DebugLinesForVoronoi(std::span<const Engine::VoronoiEdge> diagram, Location* location) {
    // Edges are expected in the normalised coordinates VoronoyScene uses. They are only added to
    // the batch; this method does not call Apply.
    for (const Engine::VoronoiEdge& edge : diagram) {
        walktrough->LineRenderer->AddSegment(GetPositionInScene(edge.start, location, -6),
                                             GetPositionInScene(edge.end, location, -6), dLineProp);
    }
}

} // namespace Adv
