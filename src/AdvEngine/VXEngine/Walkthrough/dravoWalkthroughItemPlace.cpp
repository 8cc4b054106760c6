/*
 * Fills one slot of a walkthrough page. The viewer clears the slot, then sets its text and its
 * picture; each setter first calls Prepare, so the order of creation does not matter. The picture
 * is found by name through a resource object whose ImageReference holds the sprite.
 */
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughItemPlace.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Walkthrough/WalkthroughGuide.h"
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughButtons.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::dravoWalkthroughItemPlace, Engine::Component, ImagePlace, DescriptionPlace);

namespace VX {

namespace {

constexpr size_t ExtensionLength = 4;

} // namespace

std::string dravoWalkthroughItemPlace::ScreenResourceName(const std::string& imageName) {
    // The cut is a fixed four characters, dot included: "page01.png" gives
    // "Walkthrough/screens/page01". A name of four characters or fewer would leave nothing, so it
    // gives an empty result, which LoadScreenshot reports.
    if (imageName.size() <= ExtensionLength) return {};
    return "Walkthrough/screens/" + imageName.substr(0, imageName.size() - ExtensionLength);
}

void dravoWalkthroughItemPlace::OnCreate() { Prepare(); }

void dravoWalkthroughItemPlace::Prepare() {
    // Fills only what is still empty, so repeated calls neither create a second wrapper nor
    // replace an assigned picture.
    if (!DescriptionText && DescriptionPlace) DescriptionText = vxText::Create(DescriptionPlace);
    if (!image && ImagePlace) image = ImagePlace->GetComponent<UI::Image>();
}

void dravoWalkthroughItemPlace::Clear() {
    if (DescriptionPlace) DescriptionPlace->SetActive(false);
    if (ImagePlace) ImagePlace->SetActive(false);
}

void dravoWalkthroughItemPlace::SetText(const std::string& text) {
    Prepare();
    if (DescriptionPlace) DescriptionPlace->SetActive(true);
    if (DescriptionText) DescriptionText->SetText(RemoveTabIndents(text));
}

void dravoWalkthroughItemPlace::SetImage(const std::string& imageName) {
    Prepare();
    const Ref<Sprite> screenshot = LoadScreenshot(imageName);
    // The picture object is switched on only once a sprite is found, so after Clear a failed load
    // leaves it hidden while the text still shows.
    if (!screenshot || !ImagePlace) return;
    ImagePlace->SetActive(true);
    if (image) image->SpriteImage = screenshot;
}

Ref<Sprite> dravoWalkthroughItemPlace::LoadScreenshot(const std::string& imageName) const {
    const std::string name = ScreenResourceName(imageName);
    if (name.empty()) {
        Log::Error("Walkthrough page without a picture name: \"" + imageName + "\"", *this);
        return {};
    }
    const Ref<SceneObject> screen = Resources::Load<SceneObject>(name);
    // A resource that fails to load and one without a reference or sprite are reported alike.
    const Ref<ImageReference> reference = screen ? screen->GetComponent<ImageReference>() : Ref<ImageReference>();
    if (!reference || !reference->sprite) {
        Log::Error("Walkthrough picture missing: " + name, *this);
        return {};
    }
    return reference->sprite;
}

} // namespace VX
