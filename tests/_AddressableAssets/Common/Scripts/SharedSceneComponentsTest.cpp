/*
 * Checks three small scene helpers under a running game manager: moving an object between the main
 * and drag layers, a backdrop tied to single level mode, and a clock text. Each test brings the
 * game up before loading its own scene, then reads the resulting components.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/Scripts/SysTime.h"
#include "_AddressableAssets/Common/Scripts/qvCommon.h"

#include <ctime>

using namespace Engine;

namespace {

using SharedSceneComponents = GameManagerFixture;

TEST_F(SharedSceneComponents, ADraggedThingGoesOntoTheDragLayerWithEverythingBelowItAndBack) {
    Launch();
    LoadScene(R"({"children": {"Candle": {"SpriteRenderer": {}, "children": {
        "Flame": {"SpriteRenderer": {}, "children": {"Glow": {"SpriteRenderer": {}}}}, "Socket": {}}}}})");
    const Ref<SceneObject> candle = Find("Test/Candle");
    // Glow sits two levels down, so the move has to reach past direct children. Socket is left out
    // because it has no SpriteRenderer to ask for a sorting layer.
    const std::vector<std::string> drawn = {"Test/Candle", "Test/Candle/Flame", "Test/Candle/Flame/Glow"};

    QV1::qvCommon::MoveObjectFromMainLocationToZoom(candle);
    for (const std::string& path : drawn) {
        EXPECT_EQ(Find(path)->Layer(), 17) << path;
        EXPECT_EQ(Find<SpriteRenderer>(path)->SortingLayerName(), "DragItemLayer") << path;
    }
    EXPECT_EQ(Find("Test/Candle/Socket")->Layer(), 17) << "an object that draws nothing still moves layer";

    QV1::qvCommon::MoveObjectFromZoomToMainLocation(candle);
    for (const std::string& path : drawn) {
        EXPECT_EQ(Find(path)->Layer(), 0) << path;
        EXPECT_EQ(Find<SpriteRenderer>(path)->SortingLayerName(), "Default") << path;
    }
}

TEST_F(SharedSceneComponents, TheReplayBackdropShowsOnlyInAReplay) {
    Start();
    // One text serves both loads, so that only the mode differs between them.
    constexpr std::string_view kLock = R"({"children": {"Backdrop": {},
        "Setup": {"Mothers_LockGame_RaplaySetup": {"ReplayBackground": "../Backdrop"}}}})";
    LoadScene(kLock, "Lock");
    EXPECT_FALSE(Find("Lock/Backdrop")->IsActiveSelf());
    // The first copy goes before another loads under the same name, so the later Find reaches the
    // new one.
    Destroy(Find("Lock"));
    Step();
    game->SetIsSingleLevelMode(true);
    LoadScene(kLock, "Lock");
    EXPECT_TRUE(Find("Lock/Backdrop")->IsActiveSelf());
    game->SetIsSingleLevelMode(false);
}

TEST_F(SharedSceneComponents, TheComputersClockShowsTheLocalHourAndMinute) {
    // Fixed strings pin the zero padding here, since the check at the end builds its expected text
    // with FormatTime itself.
    EXPECT_EQ(RH2::SysTime::FormatTime(7, 5), "07:05");
    EXPECT_EQ(RH2::SysTime::FormatTime(23, 59), "23:59");
    Launch();
    LoadScene(R"({"children": {"Screen": {"Canvas": {}, "children": {
        "Clock": {"RectTransform": {}, "Text": {}, "SysTime": {"MyText": "."}}}}}})");
    Step(3);
    // The expected time is read from the engine's clock, not the system's, and localtime_r then
    // turns it into the machine's own time zone.
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(Find<UI::Text>("Test/Screen/Clock")->GetText(), RH2::SysTime::FormatTime(local.tm_hour, local.tm_min));
}

} // namespace
