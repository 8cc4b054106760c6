// A frame draws only what changed since the last one, over kept pictures of the still layers, and a frame in which
// nothing changed is neither drawn nor shown: the picture is always the one that drawing the frame whole gives.
#include "support/PictureTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/InputInjection.h"

#include <functional>

using namespace Engine;

namespace {

/// Changes its renderer's alpha every frame, as a flickering light does.
class Flicker : public Component {
    void OnFrame() override { GetComponent<SpriteRenderer>()->SetAlpha(++frames % 2 ? 0.3f : 0.6f); }

public:
    int frames = 0;
};

/// Counts the frames in which it was called and in which a routine of its own went on.
class Ticker : public Component {
    void OnFrame() override { ++frames; }

public:
    int frames = 0;
    int steps = 0;

    Routine Tick() {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }
};

constexpr Rgba kBlue{0, 0, 1, 1};
constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};

/// The floor's texels: a pattern, so that a picture shifted by a pixel shows it.
Rgba StripeAt(int x, int y) {
    const int part = (x * 7 + y * 3) % 256;
    return {static_cast<float>(part) / 255, static_cast<float>(255 - part) / 255, 96 / 255.0f, 1};
}

} // namespace

ENGINE_TYPE(Flicker, Engine::Component);
ENGINE_TYPE(Ticker, Engine::Component);

class StillScreen : public PictureTest {
protected:
    StillScreen() {
        for (const auto& [name, color] : {std::pair("White", Rgba::White()), std::pair("Paper", Rgba::White()),
                                          std::pair("Green", kGreen), std::pair("Grey", Rgba{0.5f, 0.5f, 0.5f, 1})}) {
            WritePicture(name, {20, 20}, color);
        }
        std::vector<uint8_t> stripes;
        for (int y = 0; y < kScreen.y; ++y) {
            for (int x = 0; x < kScreen.x; ++x) {
                const Rgba color = StripeAt(x, y);
                const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(part * 255)); };
                stripes.insert(stripes.end(), {byte(color.r), byte(color.g), byte(color.b), 255});
            }
        }
        WritePicture("Stripes", kScreen, stripes);
    }

    /// A striped floor, a blue square on it, a light over the middle of the screen that flickers unless told not to,
    /// a green square above it, and a red one not yet shown; each of its own picture, so each is a step of its own.
    void LoadRoom(bool flickering = true) {
        LoadScene(fmt::format(R"({{"children": {{{},
          "Floor": {{"position": [80, 45], "SpriteRenderer": {{"Sprite": "Stripes"}}}},
          "Low": {{"position": [20, 45], "SpriteRenderer": {{"Sprite": "Paper", "Color": "#0000ff", "SortingOrder": 1}}}},
          "Light": {{"position": [80, 45], "scale": [3, 4.5, 1],
                    "SpriteRenderer": {{"Sprite": "White", "Color": "#ffffff80", "SortingOrder": 2}}}},
          "High": {{"position": [140, 45], "SpriteRenderer": {{"Sprite": "Green", "SortingOrder": 3}}}},
          "Later": {{"active": false, "position": [140, 15],
                    "SpriteRenderer": {{"Sprite": "White", "Color": "#ff0000", "SortingOrder": 4}}}}}}}})",
                              CameraJson()));
        if (flickering) Find("Test/Light")->AddComponent<Flicker>();
        // Long enough for the still layers below and above the light to be kept.
        Step(20);
    }

    /// Draw calls of the next frame.
    int64_t DrawCallsOfAFrame() {
        const int64_t before = Screen::DrawStatistics().drawCalls;
        Step();
        return Screen::DrawStatistics().drawCalls - before;
    }
};

TEST_F(StillScreen, AFrameWithNothingChangedIsNeitherDrawnNorShownWhileTheGameGoesOn) {
    LoadRoom(/*flickering=*/false);
    const Ref<Ticker> ticker = Find("Test/Floor")->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->Tick());
    Step();
    const Screen::Statistics before = Screen::DrawStatistics();
    const int64_t frame = Time::FrameCount();
    const int steps = ticker->steps;
    Step(5);
    const Screen::Statistics after = Screen::DrawStatistics();
    EXPECT_EQ(after.drawCalls, before.drawCalls);
    EXPECT_EQ(after.framesShown, before.framesShown);
    EXPECT_EQ(Time::FrameCount(), frame + 5);
    EXPECT_EQ(ticker->frames, 6);
    EXPECT_EQ(ticker->steps, steps + 5);
    // What was drawn last is still the picture, for whoever takes it.
    EXPECT_TRUE(SameColor(PixelAt(20, 45), kBlue));
    EXPECT_TRUE(SameAsDrawnWhole());

    // The window system asks for the picture again: shown, not drawn.
    const Screen::Statistics still = Screen::DrawStatistics();
    InputInjection::Exposed();
    Step();
    EXPECT_EQ(Screen::DrawStatistics().framesShown, still.framesShown + 1);
    EXPECT_EQ(Screen::DrawStatistics().drawCalls, still.drawCalls);

    // The first change is drawn and shown in the next frame.
    Find<SpriteRenderer>("Test/Low")->SetColor(kRed);
    EXPECT_TRUE(SameColor(PixelAt(20, 45), kRed));
    EXPECT_GT(Screen::DrawStatistics().drawCalls, still.drawCalls);
    EXPECT_EQ(Screen::DrawStatistics().framesShown, still.framesShown + 2);
    EXPECT_TRUE(SameAsDrawnWhole());
}

// Below and above the light, the still layers are drawn from kept pictures, in fewer calls than drawing them all; a
// change of any kind to them, or to what they are seen through, shows in the very next frame.
TEST_F(StillScreen, EveryKindOfChangeToKeptLayersShowsInTheNextFrame) {
    struct Change {
        const char* what;
        std::function<void()> make;
        Vec2i at;
        Rgba seen;
    };
    const auto renderer = [](std::string_view path) { return Find<SpriteRenderer>(path); };
    const Change changes[] = {
        {"moved below",
         [] {
             Find("Test/Low")->SetPosition({20, 75, 0});
         },
         {20, 75},
         kBlue},
        {"moved above",
         [] {
             Find("Test/High")->SetPosition({140, 75, 0});
         },
         {140, 75},
         kGreen},
        {"shown above", [] { Find("Test/Later")->SetActive(true); }, {140, 15}, kRed},
        {"hidden below", [] { Find("Test/Low")->SetActive(false); }, {20, 45}, StripeAt(20, 45)},
        {"disabled above", [&] { renderer("Test/High")->SetEnabled(false); }, {140, 45}, StripeAt(140, 45)},
        {"tinted below", [&] { renderer("Test/Low")->SetColor(kRed); }, {20, 45}, kRed},
        {"tinted above", [&] { renderer("Test/High")->SetAlpha(0); }, {140, 45}, StripeAt(140, 45)},
        {"picture replaced",
         [&] { renderer("Test/High")->SetSprite(Sprite::LoadResource("Grey")); },
         {140, 45},
         {0.5f, 0.5f, 0.5f, 1}},
        {"texels rewritten",
         [&] {
             const Ref<Texture> floor = renderer("Test/Floor")->Sprite()->Texture();
             for (int y = 0; y < 10; ++y)
                 for (int x = 0; x < 10; ++x) floor->SetPixel(x, y, kRed);
             floor->Apply();
         },
         {5, 5},
         kRed},
        {"camera moved",
         [] {
             Find("Test/Camera")->SetPosition({70, 45, -10});
         },
         {30, 45},
         kBlue},
        {"camera resized", [] { Find<Camera>("Test/Camera")->SetSize(90); }, {50, 45}, kBlue},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        LoadRoom();
        const int64_t kept = DrawCallsOfAFrame();
        Screen::SetDrawWholeFrames(true);
        const int64_t whole = DrawCallsOfAFrame();
        Screen::SetDrawWholeFrames(false);
        Step(20);
        EXPECT_LT(kept, whole);

        change.make();
        const Rgba seen = PixelAt(change.at.x, change.at.y);
        EXPECT_TRUE(SameAsDrawnWhole());
        EXPECT_TRUE(SameColor(seen, change.seen));
        Step(3);
        EXPECT_TRUE(SameAsDrawnWhole());
        Scenes::UnloadAsync("Test");
        Step();
    }
}

TEST_F(StillScreen, ANewWindowSizeIsDrawnWholeInTheNextFrame) {
    LoadRoom();
    Screen::SetResolution({200, 100}, /*fullScreen=*/false);
    Step();
    EXPECT_EQ(Screen::Size(), Vec2i(200, 100));
    EXPECT_TRUE(SameAsDrawnWhole());
    const Ref<Texture> shot = Screen::Capture();
    EXPECT_EQ(shot->Size(), Vec2i(200, 100));
    DestroyNow(shot);
    Step(20);
    EXPECT_TRUE(SameAsDrawnWhole());
}

namespace {

/// Moves its object a pixel each frame.
class Walker : public Component {
    void OnFrame() override { Owner().SetPosition(Owner().Position() + Vec3(1, 0, 0)); }
};

} // namespace

ENGINE_TYPE(Walker, Engine::Component);

// A blur reads around each pixel, so what moves under it is drawn again with all the blur reaches; a filter's setting
// is seen in the next frame too.
TEST_F(StillScreen, UnderFiltersAMoveOrANewSettingShowsAsDrawnWhole) {
    LoadScene(R"({"children": {
      "Camera": {"position": [80, 45, -10], "Camera": {"Size": 45, "Viewport": [0, 0, 0.5, 1]},
                 "BlurFilter": {"Size": 4, "Spread": 2}, "ColorAdjustFilter": {}},
      "Over": {"position": [80, 45, -10], "Camera": {"Size": 45, "Depth": 1, "Viewport": [0.5, 0, 0.5, 1],
                                                    "Clear": "Nothing"}, "BrightnessFilter": {"Value": 0.5}},
      "Floor": {"position": [80, 45], "SpriteRenderer": {"Sprite": "Stripes"}},
      "Mover": {"position": [10, 45], "SpriteRenderer": {"Sprite": "Paper", "Color": "#ff0000", "SortingOrder": 1}}
    }})");
    Find("Test/Mover")->AddComponent<Walker>();
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        EXPECT_TRUE(SameAsDrawnWhole()) << "frame " << frame;
    }
    Find<ColorAdjustFilter>("Test/Camera")->Offset = 0.2f;
    Find<BrightnessFilter>("Test/Over")->Value = 1;
    Step();
    EXPECT_TRUE(SameAsDrawnWhole());
}
