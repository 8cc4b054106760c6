#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace VX {

class dravoWalkthrough;

/// Opens the pages at the first page of one chapter of the table of contents.
class dravoWalkthroughChapterButton : public ButtonHandler {
public:
    Ref<dravoWalkthrough> WalkhtroughDRAVO;
    /// Index into the viewer's chapter titles.
    int Chapter = 0;
    /// Shows the chapter's title.
    Ref<SceneObject> Label;

    void OnButtonClick() override;
};

/// Goes back from the pages to the table of contents.
class dravoWalkthroughContentButton : public ButtonHandler {
public:
    Ref<dravoWalkthrough> WalkhtroughDRAVO;

    void OnButtonClick() override;
};

/// Puts its page's screenshot into the enlarged view; the screen itself opens and closes that view.
class dravoWalkthroughImageButton : public ButtonHandler {
public:
    Ref<UI::Image> image;
    Ref<SceneObject> ZoomImage;

    void OnButtonClick() override;

protected:
    void OnCreate() override;
};

/// The picture of the enlarged view.
class dravoWalkthroughScreenBig : public Component {
public:
    Ref<UI::Image> image;

    void SetSprite(Ref<Sprite> sprite);

private:
    void OnCreate() override;
};

/// A screenshot resource of the guide: the template names the sprite that the page shows.
class ImageReference : public Component {
public:
    Ref<Sprite> sprite;
};

/// The viewer of the scene, cached in `viewer`, or none.
Ref<dravoWalkthrough> FindWalkthroughViewer(Ref<dravoWalkthrough>& viewer);

} // namespace VX
