/*
 * Runs a slideshow on two phase variables: mCurPhase says what is on screen, mNextPhase how far
 * the next picture has loaded. They meet in HIDE, where the frame call waits until the loader says
 * READY, which starts the next fade-in, or END, which finishes the show. Loading runs in a routine
 * beside the animation, so a slow picture only lengthens the dark gap between logos.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/LogoViewer.h"

#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/UI/Image.h"

ENGINE_ENUM(VX::LogoViewer::EnumPhase, IDLE, LOAD, READY, SHOW_ANIMATION, SHOW, HIDE_ANIMATION, HIDE, END);
ENGINE_TYPE(VX::LogoViewer, Engine::Component, LogoImage, LogoTimeInSeconds, AnimationTimeInSeconds, LogoFolderName);

namespace VX {
namespace {
void ReportLogoFinished() {
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) manager->LogoFinished();
}
} // namespace

void LogoViewer::OnFirstFrame() {
    if (LogoImage) {
        SetAlpha(0);
        mAnimationParam = 1 / AnimationTimeInSeconds;
        const Ref<LoadingManager> manager = LoadingManager::Instance();
        if (manager && manager->logos && !manager->logos->empty()) {
            StartSlideShow(*manager->logos);
            return;
        }
    }
    // Without an image or logo names the end is reported at once, so listeners are not left
    // waiting for a show that never starts.
    ReportLogoFinished();
}

void LogoViewer::StartSlideShow(std::vector<std::string> logoPaths) {
    mLogoPaths = std::move(logoPaths);
    if (mLogoPaths.empty()) {
        mCurPhase = EnumPhase::IDLE;
        return;
    }
    // Starting in HIDE makes the first logo take the same path as the later ones: it fades in once
    // loaded.
    mCurPhase = EnumPhase::HIDE;
    // LoadNextLogo increments before it reads, so -1 leads to index 0.
    mLogoCounter = -1;
    LoadNextLogo();
}

void LogoViewer::LoadNextLogo() {
    ++mLogoCounter;
    if (mLogoCounter < static_cast<int>(mLogoPaths.size())) {
        mNextPhase = EnumPhase::LOAD;
        StartRoutine(LoadLogo());
    } else {
        mNextPhase = EnumPhase::END;
    }
}

std::string LogoViewer::GetLogoFilePath(const std::string& name) const {
    // Points into the package archive's assets: with the default folder, "a.png" ends up as
    // "/assets/branding/a.png".
    return "jar:file://" + Folders::Package().string() + "!/assets/" + LogoFolderName + "/" + name;
}

Routine LogoViewer::LoadLogo() {
    const std::shared_ptr<TextureRequest> request = Texture::Request(GetLogoFilePath(mLogoPaths[mLogoCounter]));
    co_await Until([request] { return request->IsDone(); });
    if (request->Failed()) {
        Log::Error(request->Error());
        mNextTexture = nullptr;
        // A picture that fails to load is skipped: this starts the next one, or sets END if it was
        // the last.
        LoadNextLogo();
    } else {
        mNextTexture = request->texture;
        mNextPhase = EnumPhase::READY;
    }
}

Routine LogoViewer::LoadLogoXBox() { return LoadLogo(); }

void LogoViewer::SetAlpha(float alpha) {
    Rgba colour = LogoImage->Color();
    colour.a = alpha;
    LogoImage->SetColor(colour);
}

void LogoViewer::OnFrame() {
    const float dt = Time::Delta();
    const float T = AnimationTimeInSeconds;
    switch (mCurPhase) {
    case EnumPhase::SHOW_ANIMATION: {
        mPhaseTime += dt;
        // Rises from 0 to 1 over T, the parameter being 1 / T: with T = 2 and 0.5 seconds gone, 1
        // - 1.5 * 0.5 = 0.25.
        float alpha = 1 - (T - mPhaseTime) * mAnimationParam;
        if (alpha > 1) {
            mPhaseTime = 0;
            mCurPhase = EnumPhase::SHOW;
            alpha = 1;
        }
        if (LogoImage) SetAlpha(alpha);
        break;
    }
    case EnumPhase::SHOW:
        mPhaseTime += dt;
        // Holding the primary button cuts the stay short, but the fade-out still runs in full.
        if (Mouse::IsPrimaryHeld() || mPhaseTime >= LogoTimeInSeconds) {
            mPhaseTime = 0;
            mCurPhase = EnumPhase::HIDE_ANIMATION;
        }
        break;
    case EnumPhase::HIDE_ANIMATION: {
        mPhaseTime += dt;
        // The mirror of the fade-in: with T = 2 and 0.5 seconds gone, 1.5 * 0.5 = 0.75.
        float alpha = (T - mPhaseTime) * mAnimationParam;
        if (alpha < 0) {
            mPhaseTime = 0;
            mCurPhase = EnumPhase::HIDE;
            alpha = 0;
        }
        if (LogoImage) SetAlpha(alpha);
        break;
    }
    case EnumPhase::HIDE:
        if (mNextPhase == EnumPhase::END) {
            // IDLE falls to the default case, so the end is reported once and not on each later
            // frame.
            mCurPhase = EnumPhase::IDLE;
            ReportLogoFinished();
        } else if (mNextPhase == EnumPhase::READY) {
            if (LogoImage) LogoImage->Picture = mNextTexture;
            mPhaseTime = 0;
            mCurPhase = EnumPhase::SHOW_ANIMATION;
            // Must come after the picture is taken, because the load overwrites mNextTexture. It
            // also moves mNextPhase off READY, so the same logo is not shown twice.
            LoadNextLogo();
        }
        break;
    default: break;
    }
}

} // namespace VX
