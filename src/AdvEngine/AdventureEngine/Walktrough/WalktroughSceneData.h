#pragma once

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughScene.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine {
class Texture;
}

namespace Adv {

/// One action of a walkthrough page, with the letter of the zone it uses.
struct WalkthroughStep {
    Ref<advAction> Action;
    advGamePlayTest::LogicScene* Scene = nullptr;
    int LetterIndex = 0;
};

/// What a page needs of one location: its screenshot, where its zones lie on it and where it lies on the page.
/// Positions are normalised across the screenshot, y up.
struct WalktroughSceneData : advGamePlayTest::GuideData {
    std::string ScreenshotPath;
    Ref<Texture> Texture;
    Ref<SpriteRenderer> Sprite;
    OrderedMap<Ref<advAction>, Vec2> ActionsPos;
    std::vector<ActiveZoneCombinedData> Zones;
    /// In the parent location, the zone that leads here.
    Vec2 MovePos;
    /// Per target location, the zone that leads there.
    OrderedMap<std::string, Vec2> MovesPos;
};

/// The location's data, made on first use.
WalktroughSceneData& GuideDataOf(advGamePlayTest::LogicScene& scene);

} // namespace Adv
