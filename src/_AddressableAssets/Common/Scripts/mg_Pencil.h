#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class AudioSource;
}
namespace VX {
class DragableObject;
}

namespace QV1 {

/// The scratch of a scratch-off's tool: while the tool is dragged its sound plays, the louder the faster it moves,
/// and the quieter the more of the brush lies over cover already cleared. Silent without a drag-path scratch-off in
/// the scene. The tool goes back after each drag.
class mg_Pencil : public Engine::Component {
public:
    static constexpr float GlobalVolume = 0.4f;

    Ref<Engine::AudioSource> SoundMove;
    /// World units a second at which the volume aims at 1.
    float MoveSpeedForMaxVolume = 1000;

    float last_velocity = 0;
    Vec3 last_position{0, 0, 0};
    float move_direction = 0;
    /// The tool's move a frame, smoothed.
    Vec3 Velocity{0, 0, 0};
    bool IsDrag = false;
    Ref<VX::DragableObject> MyDragable;

    /// The tool's scene, looked up once.
    const std::string& SceneName();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFrame() override;
    void HandleOnDragStart(Ref<VX::DragableObject> dragable);
    void HandleOnDragEnd(Ref<VX::DragableObject> dragable);
    void UpdateVolume();

    std::string _SceneName;
};

} // namespace QV1
