#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine::UI {
class Image;
}

namespace VX {

/// Puts a picture from the package's streaming assets into the interface image of its object, once it has loaded.
class ImageTextureFromAssets : public Component {
public:
    /// Relative to the streaming-assets folder.
    std::string FileName;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine LoadPicture();

    Ref<UI::Image> mImage;
};

} // namespace VX
