#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace VX {

class vxText;

/// One slot of a walkthrough page: a screenshot and the instructions beside it.
class dravoWalkthroughItemPlace : public Component {
public:
    Ref<SceneObject> ImagePlace;
    Ref<SceneObject> DescriptionPlace;
    Ref<vxText> DescriptionText;
    Ref<UI::Image> image;

    /// Hides both the text and the picture.
    void Clear();
    void SetText(const std::string& text);
    /// Shows the screenshot of that file name; a missing or short name or picture is logged and leaves it hidden.
    void SetImage(const std::string& imageName);

    /// "Walkthrough/screens/" and the name without its four-character extension; empty for a name too short.
    static std::string ScreenResourceName(const std::string& imageName);

private:
    void OnCreate() override;
    /// Takes the text wrapper and picture, also when a page is shown before this place was created.
    void Prepare();
    Ref<Sprite> LoadScreenshot(const std::string& imageName) const;
};

} // namespace VX
