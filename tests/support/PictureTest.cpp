#include "support/PictureTest.h"

#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/Screen.h"

using namespace Engine;

namespace {

/// Takes a picture of the screen when the frame ends.
class Photographer : public Component {
public:
    Ref<Texture> shot;

    Routine Take() {
        co_await EndOfFrame();
        shot = Screen::Capture();
    }
};

} // namespace

ENGINE_TYPE(Photographer, Engine::Component);

PictureTest::PictureTest() {
    options.picture = PictureMode::Offscreen;
    options.size = kScreen;
}

void PictureTest::WritePicture(std::string_view name, Vec2i size, Rgba color) const {
    const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); };
    std::vector<uint8_t> texels;
    for (int i = 0; i < size.x * size.y; ++i)
        texels.insert(texels.end(), {byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    WritePicture(name, size, texels);
}

void PictureTest::WritePicture(std::string_view name, Vec2i size, std::span<const uint8_t> texels) const {
    WriteResource(fmt::format("{}.png", name), PictureCodec::Encode(size, texels, PictureCodec::Format::Png));
}

Ref<Texture> PictureTest::Snapshot() {
    const Ref<SceneObject> holder = SceneObject::Create("Photographer");
    const Ref<Photographer> photographer = holder->AddComponent<Photographer>();
    photographer->StartRoutine(photographer->Take());
    Step();
    const Ref<Texture> shot = photographer->shot;
    DestroyNow(holder);
    return shot;
}

Rgba PictureTest::PixelAt(int x, int y) {
    const Ref<Texture> shot = Snapshot();
    const Rgba color = shot->Pixel(x, y);
    DestroyNow(shot);
    return color;
}

std::string PictureTest::CameraJson(std::string_view extra) {
    return fmt::format(R"("Camera": {{"position": [80, 45, -10], "Camera": {{"Size": 45{}}}}})", extra);
}

testing::AssertionResult SameColor(Rgba actual, Rgba expected) {
    const float most = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                 std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (most <= 2.5f / 255) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format(
               "({:.3f}, {:.3f}, {:.3f}, {:.3f}) is not ({:.3f}, {:.3f}, {:.3f}, {:.3f})", actual.r, actual.g, actual.b,
               actual.a, expected.r, expected.g, expected.b, expected.a);
}
