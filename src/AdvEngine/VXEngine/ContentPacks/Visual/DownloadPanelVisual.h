#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class DownloadProgressVisual;

/// The download panel: its caption says whether the level last played still waits for its pack, and it closes its
/// scene once everything is downloaded.
class DownloadPanelVisual : public Component {
public:
    static constexpr float CAPTION_SECONDS = 5;

    Ref<SceneObject> CaptionBlocked;
    Ref<SceneObject> CaptionNonBlocked;
    Ref<DownloadProgressVisual> DownloadProgress;
    /// Seconds until the next caption check.
    float UpdateCounter = 0;

    void UpdateCaption();
    void UpdateCaption(float frameSeconds);
    void DownloadProgress_OnComplete();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace VX
