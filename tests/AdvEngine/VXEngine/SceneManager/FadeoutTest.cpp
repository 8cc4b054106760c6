/*
 * Checks how closing effects hold back the end of a scene, both through an ordinary unload and by
 * asking the fader directly. Each test writes its effects into the scene before the start, loads
 * it, and then steps time to see what has played and when completion is announced.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/Effects/vxEffectComponents.h"
#include "AdvEngine/VXEngine/SceneManager/LoadingFader.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

using namespace Engine;
using namespace VX;

namespace {

/// A closing effect that takes half a second: a tween that only its fade-out starts.
constexpr std::string_view kSlowClosing =
    R"({"TweenAnimation": {"Duration": 0.5, "EndValue": [100, 0, 0], "AutoPlay": false}, "vxEffect": {},
        "FadeoutObject": {"FadeEffect": "."}})";

class Fadeouts : public SceneTest {
protected:
    // The second argument is pasted in right after the Closing object, so it must be empty or
    // begin with a comma: ', "Filters": {...}' yields {"Closing": {...}, "Filters": {...}}.
    void WriteShelf(std::string_view closing, std::string_view others = "") {
        WriteRootScene("Shelf", R"({"sceneType": "Interface"})",
                       fmt::format(R"({{"Closing": {}{}}})", closing, others));
    }
};

TEST_F(Fadeouts, AnUnforcedUnloadWaitsForTheScenesClosingEffects) {
    WriteShelf(kSlowClosing);
    Start();
    LoadAndWait("Shelf", SceneType::Interface);
    const auto unload = Manager()->UnloadByName("Shelf", /*force=*/false);
    // At 0.3 of the effect's 0.5 seconds the tween is midway, so the root must still exist and the
    // object must have moved.
    StepSeconds(0.3);
    EXPECT_TRUE(Root("Shelf"));
    EXPECT_GT(Find("Shelf/Closing")->LocalPosition().x, 0) << "the effect plays";
    StepUntil([&] { return unload->IsDone(); }, 0.5);
}

TEST_F(Fadeouts, ADisabledFadeoutObjectIsNotPlayedButADisabledEffectSetIs) {
    WriteShelf(R"({"TweenAnimation": {"Duration": 0.5, "EndValue": [100, 0, 0], "AutoPlay": false},
                   "vxEffect": {}, "FadeoutObject": {"FadeEffect": ".", "enabled": false}})",
               R"(, "Filters": {"vxEffectComponents": {"enabled": false}})");
    Start();
    const Ref<RootObject> shelf = LoadAndWait("Shelf", SceneType::Interface);
    std::vector<Ref<vxEffect>> played = LoadingFader::Instance()->StartFadeoutEffectForObject(shelf);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played.front().Is<vxEffectComponents>());

    bool complete = false;
    LoadingFader::OnFadeoutComplete.Add([&complete] { complete = true; });
    // The limit of 0.2 is shorter than the 0.5 second tween, so a fader that waited for the
    // disabled object would miss it.
    StepUntil([&complete] { return complete; }, 0.2);
    // AutoPlay is off, so an unmoved object shows that the fade-out never started its tween.
    EXPECT_EQ(Find("Shelf/Closing")->LocalPosition().x, 0);
}

TEST_F(Fadeouts, ARootWithoutEffectsCompletesOneFrameAfterTheRequest) {
    Start();
    const Ref<RootObject> hall = LoadAndWait("Hall");
    Ref<RootObject> completed;
    LoadingFader::OnFadeoutComplete.Add([&completed](Ref<RootObject> root) { completed = root; });
    EXPECT_TRUE(LoadingFader::Instance()->StartFadeoutEffectForObject(hall).empty());
    // Completion is not raised inside the request, which leaves the caller a frame to react to the
    // returned list.
    EXPECT_FALSE(completed);
    Step();
    EXPECT_EQ(completed, hall);
}

} // namespace
