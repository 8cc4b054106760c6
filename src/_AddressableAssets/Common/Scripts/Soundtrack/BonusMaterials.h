#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class MusicPlayer;
class RootObject;
} // namespace VX

namespace QV1 {

/// Marks the soundtrack page; the rows do the work.
class Music : public Component {};

} // namespace QV1

namespace RH1 {
using namespace QV1;

/// The bonus menu's music: silent while the soundtrack page is open, so that its tracks play alone, and back to the
/// menu's playlist when the page closes.
class BonusMaterials : public Component {
public:
    static constexpr const char* kMusicScene = "Music";

    Ref<VX::MusicPlayer> musicPlayer;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleSceneLoad(Ref<VX::RootObject> root);
    void HandleSceneUnload(Ref<VX::RootObject> root);
};

} // namespace RH1
