/*
 * Registers the page scene's five fields with the engine and offers a drawing check that adds one
 * segment, then applies the batch.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughScene.h"

#include "Engine/Graphics/LineBatch.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(Adv::WalktroughScene, Engine::Component, Sprite, Marker, LineRenderer, Letter, DebugText);

namespace Adv {

void WalktroughScene::TestLines() {
    LineRenderer->AddSegment({-2, -2, 0}, {2, 2, 0}, {{0, 1, 0, 1}, 0.02f, 1e8f});
    LineRenderer->Apply();
}

} // namespace Adv
