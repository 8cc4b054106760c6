#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Walkthrough/WalkthroughGuide.h"
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughButtons.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "play/PlayTest.h"

using namespace VX;

namespace {

constexpr std::string_view kGuide = "Walkthrough/Canvas/Frame/Paper/Guide/";

/// The walkthrough as a player reads it, from the pause of a room.
class ShippedWalkthrough : public PlayTest {
protected:
    void Opens(const char* scene) {
        ASSERT_TRUE(StepUntil([scene] { return ScenesLoader::IsSceneLoaded(scene); }, 20)) << scene;
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 10));
        Step(4);
    }
    void OpenFromThePause() {
        Tap(Scenes::FindWithTag("MenuBtn"));
        Opens("Pause");
        Tap("Pause/Canvas/Frame/Paper/Walkthrough");
        Opens("Walkthrough");
    }
    static std::string Path(std::string_view inner) { return std::string(kGuide) + std::string(inner); }
    static std::string Steps() { return Find<UI::Text>(Path("Pages/Place/Steps"))->GetText(); }
    static Ref<Sprite> Screen(std::string_view name) {
        return Resources::Load<SceneObject>(std::string("Walkthrough/screens/") + std::string(name))
            ->GetComponent<ImageReference>()
            ->sprite;
    }
    /// The page's template, named by its picture less the ".jpg".
    static Ref<Sprite> Screen(const dravoWalkthroughItem& page) {
        return Screen(std::string_view(page.ImageName).substr(0, page.ImageName.size() - 4));
    }
    /// The guide the game ships, generated from the story.
    static WalkthroughGuide ShippedGuide() {
        const std::optional<std::string> text = Resources::LoadText("Walkthrough/walkthrough_ENGLISH");
        const std::optional<WalkthroughGuide> guide = text ? WalkthroughGuide::Parse(*text) : std::nullopt;
        return guide.value_or(WalkthroughGuide{});
    }
};

TEST_F(ShippedWalkthrough, ThePauseOpensTheGuideWhosePagesTurnAndWhosePicturesOpenLarge) {
    Enter("Mothers_Hall");
    const WalkthroughGuide guide = ShippedGuide();
    ASSERT_EQ(guide.Chapters.size(), 1u);
    ASSERT_GE(guide.Items.size(), 2u);
    const dravoWalkthroughItem& first = guide.Items[0];
    const dravoWalkthroughItem& second = guide.Items[1];
    OpenFromThePause();
    // The table of contents first, one button for the guide's one chapter.
    EXPECT_TRUE(Find(Path("Contents"))->IsActiveSelf());
    EXPECT_FALSE(Find(Path("Pages"))->IsActiveSelf());
    EXPECT_EQ(Find<UI::Text>(Path("Contents/Chapter1/Label"))->GetText(), guide.Chapters[0]);
    EXPECT_FALSE(Find(Path("Contents/Chapter2"))->IsActiveSelf());

    // The first page: the lodging's room, its first step a press of the switch.
    Tap(Path("Contents/Chapter1"));
    Step(3);
    EXPECT_FALSE(Find(Path("Contents"))->IsActiveSelf());
    EXPECT_EQ(Steps(), first.DescriptionText());
    EXPECT_TRUE(Steps().starts_with("- Press (A)"));
    ASSERT_TRUE(Screen(first));
    EXPECT_EQ(Find<UI::Image>(Path("Pages/Place/Shot"))->SpriteImage, Screen(first));
    EXPECT_EQ(Find<UI::Text>(Path("Pages/Counter"))->GetText(), "1/" + std::to_string(guide.Items.size()));

    Tap(Path("Pages/Next"));
    Step(3);
    EXPECT_EQ(Steps(), second.DescriptionText());
    EXPECT_EQ(Find<UI::Image>(Path("Pages/Place/Shot"))->SpriteImage, Screen(second));

    // The picture opens over the whole screen; a tap anywhere closes it.
    Tap(Path("Pages/Place/Shot"));
    Step(3);
    ASSERT_TRUE(Find("Walkthrough/Canvas/Zoom")->IsActiveSelf());
    EXPECT_EQ(Find<UI::Image>("Walkthrough/Canvas/Zoom/Big")->SpriteImage, Screen(second));
    Tap("Walkthrough/Canvas/Zoom");
    Step(3);
    EXPECT_FALSE(Find("Walkthrough/Canvas/Zoom")->IsActiveSelf());

    // Closed and opened again, the guide is where the player left it.
    Tap("Walkthrough/Canvas/Frame/Close");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Walkthrough"); }, 10));
    Settle();
    OpenFromThePause();
    EXPECT_TRUE(Find(Path("Pages"))->IsActiveSelf());
    EXPECT_EQ(Steps(), second.DescriptionText());

    Tap(Path("Pages/ToContents"));
    Step(3);
    EXPECT_TRUE(Find(Path("Contents"))->IsActiveSelf());
}

} // namespace
