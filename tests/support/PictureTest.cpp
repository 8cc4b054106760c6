/*
 * Draws offscreen and reads pixels back, either for one colour or to compare two pictures of a
 * frame. Snapshot hangs a short-lived component in the scene, whose routine captures the screen at
 * the end of the next step. Captured textures are destroyed by hand: PixelAt and SameAsDrawnWhole
 * do so themselves, while a caller of Snapshot receives the texture and has to do it.
 */
#include "support/PictureTest.h"

#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/Screen.h"

#include <cstring>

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
    // Runs after the base constructor, so these replace its settings without a picture; Launch
    // reads them later.
    options.picture = PictureMode::Offscreen;
    options.size = kScreen;
}

void PictureTest::WritePicture(std::string_view name, Vec2i size, Rgba color) const {
    // Clamped first, since a part outside 0 to 1 would not fit a byte; 0.5 becomes 127.5 and
    // rounds to 128.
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
    // Only starts the wait; the step below has to play the frame before there is a shot.
    photographer->StartRoutine(photographer->Take());
    Step();
    // Fetched before the holder goes, because the component that keeps it is destroyed with it.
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

// Size is half the height in view: 45 covers the 90 rows of kScreen, and (80, 45) is the middle of
// 160 by 90. `extra` goes straight after the size, so it must begin with a comma, as in `,
// "Depth": 5`.
std::string PictureTest::CameraJson(std::string_view extra) {
    return fmt::format(R"("Camera": {{"position": [80, 45, -10], "Camera": {{"Size": 45{}}}}})", extra);
}

testing::AssertionResult SameColor(Rgba actual, Rgba expected) {
    const float most = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                 std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    // The half step absorbs float rounding: parts two steps apart pass, three steps apart fail.
    if (most <= 2.5f / 255) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format(
               "({:.3f}, {:.3f}, {:.3f}, {:.3f}) is not ({:.3f}, {:.3f}, {:.3f}, {:.3f})", actual.r, actual.g, actual.b,
               actual.a, expected.r, expected.g, expected.b, expected.a);
}

testing::AssertionResult SameAsDrawnWhole(int most) {
    const Ref<Texture> kept = Screen::Capture();
    const Ref<Texture> whole = Screen::CaptureWhole();
    const std::span<const uint8_t> keptTexels = std::as_const(*kept).Texels();
    const std::span<const uint8_t> wholeTexels = std::as_const(*whole).Texels();
    // Failures are stored here rather than returned at once, so that both textures are destroyed
    // on every path.
    testing::AssertionResult result = testing::AssertionSuccess();
    // Has to come before the memcmp, which reads as many bytes from both pictures.
    if (kept->Size() != whole->Size()) {
        result = testing::AssertionFailure() << "the pictures differ in size";
    } else if (std::memcmp(keptTexels.data(), wholeTexels.data(), keptTexels.size()) != 0) {
        // Plain loops: the test build is not optimised, and the pictures hold millions of parts.
        const uint8_t* a = keptTexels.data();
        const uint8_t* b = wholeTexels.data();
        size_t first = keptTexels.size();
        int largest = 0;
        int differing = 0;
        for (size_t i = 0; i < keptTexels.size(); ++i) {
            const int difference = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
            if (difference == 0) continue;
            // The first part that differs at all, even if by no more than `most`.
            first = std::min(first, i);
            largest = std::max(largest, difference);
            ++differing;
        }
        if (largest > most) {
            // Four parts make a pixel: at a width of 160, part 1286 lies in pixel 321, which is
            // (1, 2).
            const auto pixel = static_cast<int>(first / 4);
            result = testing::AssertionFailure()
                     << fmt::format("frame {}: {} parts differ, by up to {}, the first at ({}, {})", Time::FrameCount(),
                                    differing, largest, pixel % kept->Width(), pixel / kept->Width());
        }
    }
    DestroyNow(kept);
    DestroyNow(whole);
    return result;
}
