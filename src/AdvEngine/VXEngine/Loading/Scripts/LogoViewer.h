#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Engine {
class Texture;
}
namespace Engine::UI {
class RawImage;
}

namespace VX {

/// In the logo panel: shows the logo pictures named by the start-up script one after another, each fading in, staying
/// and fading out, loading the next from the package while one is shown; tells the loading manager when all have gone.
class LogoViewer : public Component {
public:
    enum class EnumPhase {
        IDLE = 0,
        LOAD = 1,
        READY = 2,
        SHOW_ANIMATION = 3,
        SHOW = 4,
        HIDE_ANIMATION = 5,
        HIDE = 6,
        END = 7
    };

    Ref<UI::RawImage> LogoImage;
    float LogoTimeInSeconds = 3;
    float AnimationTimeInSeconds = 1;
    std::string LogoFolderName = "branding";

    void StartSlideShow(std::vector<std::string> logoPaths);
    void LoadNextLogo();
    Routine LoadLogo();
    Routine LoadLogoXBox();
    void LoadLogoSwitch() {}
    /// The address of a logo file in the package's streaming assets.
    std::string GetLogoFilePath(const std::string& name) const;
    bool IsCompleted() const { return mCurPhase == EnumPhase::END; }

    EnumPhase CurrentPhase() const { return mCurPhase; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    std::vector<std::string> mLogoPaths;
    EnumPhase mCurPhase = EnumPhase::IDLE;
    EnumPhase mNextPhase = EnumPhase::IDLE;
    int mLogoCounter = 0;
    Ref<Texture> mNextTexture;
    float mPhaseTime = 0;
    float mAnimationParam = 0;
};

} // namespace VX
