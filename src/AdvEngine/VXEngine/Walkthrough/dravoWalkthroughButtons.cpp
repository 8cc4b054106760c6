/*
 * Holds the click handlers of the walkthrough screen and the picture of its enlarged view. The
 * chapter and content buttons find the viewer on demand and pass the click on to it; the image
 * button copies its own sprite into the enlarged view without going through the viewer.
 */
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughButtons.h"

#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthrough.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::dravoWalkthroughChapterButton, VX::ButtonHandler, WalkhtroughDRAVO, Chapter, Label);
ENGINE_TYPE(VX::dravoWalkthroughContentButton, VX::ButtonHandler, WalkhtroughDRAVO);
ENGINE_TYPE(VX::dravoWalkthroughImageButton, VX::ButtonHandler, image, ZoomImage);
ENGINE_TYPE(VX::dravoWalkthroughScreenBig, Engine::Component, image);
ENGINE_TYPE(VX::ImageReference, Engine::Component, sprite);

namespace VX {

Ref<dravoWalkthrough> FindWalkthroughViewer(Ref<dravoWalkthrough>& viewer) {
    // Searches only while the reference is empty, so a viewer assigned beforehand is kept and a
    // failed search is tried again at the next click.
    if (!viewer) viewer = FindComponent<dravoWalkthrough>();
    return viewer;
}

void dravoWalkthroughChapterButton::OnButtonClick() {
    if (const Ref<dravoWalkthrough> viewer = FindWalkthroughViewer(WalkhtroughDRAVO)) viewer->ChapterClick(this);
}

void dravoWalkthroughContentButton::OnButtonClick() {
    if (const Ref<dravoWalkthrough> viewer = FindWalkthroughViewer(WalkhtroughDRAVO)) viewer->ContentClick();
}

void dravoWalkthroughImageButton::OnCreate() {
    // The base class still needs its own setup, which this override would otherwise replace.
    ButtonHandler::OnCreate();
    if (!image) image = Owner().GetComponent<UI::Image>();
}

void dravoWalkthroughImageButton::OnButtonClick() {
    if (!ZoomImage) {
        Log::Error(Owner().Name() + ": dravoWalkthroughImageButton: ZoomImage is not selected!", *this);
        return;
    }
    // The enlarged view may still be closed at the click, hence the search through inactive
    // objects.
    const Ref<dravoWalkthroughScreenBig> big =
        ZoomImage->GetComponentInChildren<dravoWalkthroughScreenBig>(Inactive::Include);
    if (big && image) big->SetSprite(image->SpriteImage);
}

void dravoWalkthroughScreenBig::OnCreate() {
    if (!image) image = Owner().GetComponent<UI::Image>();
}

void dravoWalkthroughScreenBig::SetSprite(Ref<Sprite> sprite) {
    // Repeats the lookup of OnCreate, so the sprite can be set before that has run.
    if (!image) image = Owner().GetComponent<UI::Image>();
    if (image) image->SpriteImage = sprite;
}

} // namespace VX
