#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class LineBatch;
class SpriteRenderer;
} // namespace Engine
namespace Engine::UI {
class WorldText;
}

namespace Adv {

class advAction;

/// One labelled group of used zones: where its circle goes, how many zones it took in, and its letter.
struct ActiveZoneCombinedData {
    Vec2 Pos;
    int Count = 1;
    int LetterIndex = 0;
    std::vector<Ref<advAction>> Actions;
};

/// The scene in which a walkthrough page is composed: the templates and the line drawing it needs.
class WalktroughScene : public Component {
public:
    static constexpr std::string_view SceneName = "WalktroughScene";

    /// Copied once per screenshot.
    Ref<SpriteRenderer> Sprite;
    /// Hidden while composing.
    Ref<SceneObject> Marker;
    Ref<LineBatch> LineRenderer;
    /// Copied once per zone group, with its letter.
    Ref<UI::WorldText> Letter;
    /// Shows the instruction lines when the generator's settings ask for it.
    Ref<UI::WorldText> DebugText;

    /// One green diagonal, to see that the lines draw.
    void TestLines();
};

} // namespace Adv
