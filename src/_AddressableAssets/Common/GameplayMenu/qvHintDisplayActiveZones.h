#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class LongTouchObject;
class RootObject;
} // namespace VX
namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace RH1 {
using namespace QV1;

/// A long touch on the room marks, for a few seconds, every zone worth using now with the icon of its cursor.
class qvHintDisplayActiveZones : public Component {
public:
    static constexpr float ShowSeconds = 5;
    static constexpr const char* TutorialName = "LongTouch";

    /// Templates named "Icon_" + cursor name.
    std::vector<Ref<SceneObject>> IconsPrefabs;
    Ref<LongTouchObject> MyLongTouchObject;
    bool ActiveZonesVisible = false;
    float timeCounter = 0;
    std::vector<Ref<SceneObject>> ActiveZonesIcons;

    void ShowActiveZones();
    void HideActiveZones();
    /// The icon over the zone, or none when it has no cursor or no template.
    Ref<SceneObject> ShowActiveZoneIcon(Ref<advActionMB> zone);
    Ref<SceneObject> GetIconPrefab(const std::string& cursor) const;
    void HandleOnLongTouchStart(Ref<LongTouchObject> touch);
    void HandleOnActionExecute(Ref<advAction> action);
    void HandleOnGamePaused(bool paused);
    void HandleOnLevelPaused(Ref<RootObject> level, bool paused);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace RH1
