#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine::UI {
class Image;
}

namespace VX {

/// Puts a sprite of the resource store into the interface image of its object when it starts.
class ImageTextureFromResources : public Component {
public:
    std::string FileName;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<UI::Image> mImage;
};

} // namespace VX
