/*
 * Drives the main menu and its options panel through simulated clicks and drags, then checks what
 * the game managers, the saved profile and the widgets report. The fixture's helpers run in order:
 * one boots to a menu that accepts input, the next opens the panel, and both wait on scene loads
 * and the interaction lock before they click. Screen points are worked out from each control's
 * rectangle, so a test names a control by its path. One test covers opening, blocking and closing
 * the panel; the other changes the settings, restarts and reads them back.
 */
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/Options/BrightnessSelector.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/MusicComponent.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Toggle.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;
using Difficulty = GameManager::GameDifficulty;

namespace {

/// The shipped main menu and its options panel, as the player meets them.
class ShippedOptions : public GameTest {
protected:
    // Runs at the first start and again after a restart, so the terms scene is optional: if it
    // does not load within the short wait, the helper carries on with the menu. Each click comes
    // after the interaction lock has opened.
    void ToMainMenu() {
        Launch("Boot");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 30));
        // The loading panel lies over the menu until it has gone.
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("LoadingPanel"); }, 10));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        Step(2);
        // A new machine asks for the terms first.
        if (StepUntil([] { return ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 2)) {
            ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
            Step(2);
            input.Click(Centre("Terms_Conditions/Canvas/Frame/Paper/Agree"));
            ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 5));
        }
    }
    void OpenOptions() {
        input.Click(Centre("MainMenu/Words/Options"));
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Options"); }, 5));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        StepSeconds(0.6);
    }
    // The run's screen is 1280 x 720, where the canvases and the menu's camera show a world unit as a pixel.
    /// The middle of a control on the screen.
    static Vec2 Centre(std::string_view path) {
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        // The local rectangle is relative to its owner's position, so the two are added to get a
        // screen point.
        return rect->Owner().Position2D() + rect->LocalRect().Center();
    }
    /// A point along a slider's groove, from 0 at its left end to 1 at its right.
    static Vec2 Along(std::string_view path, float fraction) {
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        const Rect local = rect->LocalRect();
        // The groove is inset by 8 at both ends. For a control 216 wide the travel is 200, so a
        // fraction of 0.2 lands 8 + 40 = 48 from the left edge.
        return rect->Owner().Position2D() + Vec2(local.x + 8 + (local.width - 16) * fraction, local.Center().y);
    }
    static constexpr std::string_view kPaper = "Options/Frame/Paper/";
    // Returns an owning string. Passing it straight to a helper that takes a view is fine, as the
    // temporary lives until the full expression ends; a stored view of it would dangle.
    static std::string Control(std::string_view name) { return std::string(kPaper) + std::string(name); }

    InputDriver input{[this] { Step(); }};
};

TEST_F(ShippedOptions, TheMainMenuOpensTheOptionsOverTheBlurredRoomAndDoneClosesThem) {
    ToMainMenu();
    OpenOptions();
    // The room behind is blurred, and its button cannot be pressed through the panel.
    const std::vector<Ref<BlurFilter>> blurs = FindComponents<BlurFilter>();
    ASSERT_FALSE(blurs.empty());
    EXPECT_TRUE(std::ranges::any_of(blurs, [](const Ref<BlurFilter>& blur) { return blur->IsEnabled(); }));
    input.Click(Centre("MainMenu/Words/Options"));
    Step(3);
    // Counts the roots because a second copy of the panel would still read as loaded: a click that
    // got through would make this 2.
    EXPECT_EQ(std::ranges::count_if(ScenesLoader::GetLoadedScenesByType(RootObject::SceneType::Interface),
                                    [](const Ref<RootObject>& root) { return root->Owner().Name() == "Options"; }),
              1);

    input.Click(Centre(Control("Done")));
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Options"); }, 5));
}

TEST_F(ShippedOptions, EveryOptionChangesAndIsSavedForTheNextStart) {
    ToMainMenu();
    OpenOptions();
    input.Click(Centre(Control("Difficulty/Expert")));
    EXPECT_EQ(GameManager::Instance()->GetDifficulty(), Difficulty::Expert);
    input.MouseDrag(Along(Control("Music"), 0.5f), Along(Control("Music"), 0.2f));
    input.MouseDrag(Along(Control("Sound"), 0.5f), Along(Control("Sound"), 0.9f));
    // The values actually reached are kept, since a drag only lands near its target (0.12 to 0.28
    // for the music), while the check after the restart compares exactly.
    const float music = SoundManager::Instance()->GetMusicVolume();
    const float sound = SoundManager::Instance()->GetSoundVolume();
    EXPECT_NEAR(music, 0.2f, 0.08f);
    EXPECT_NEAR(sound, 0.9f, 0.08f);
    // The room's tune follows at once.
    StepSeconds(4);
    // With the music at 0.2, the source is expected at 0.1.
    EXPECT_NEAR(Find<MusicComponent>("MainMenu/Tune")->Source()->Volume, 0.5f * music, 1e-4);
    input.MouseDrag(Centre(Control("Brightness/Area/Knob")), Along(Control("Brightness"), 1));
    // The stored brightness is not the slider's position: the right end saves 0.25, yet the
    // scrollbar reads 1 after the restart.
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>(BrightnessSelector::SavedKey, true), 0.25f);
    // The starting state is read, not assumed, so the test holds whichever way the toggle begins.
    const bool drawnCursor = Find<UI::Toggle>(Control("Cursor"))->IsOn();
    input.Click(Centre(Control("Cursor")));
    EXPECT_NE(Find<UI::Toggle>(Control("Cursor"))->IsOn(), drawnCursor);
    input.Click(Centre(Control("Done")));
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Options"); }, 5));

    Quit();
    ToMainMenu();
    OpenOptions();
    EXPECT_TRUE(Find<UI::Toggle>(Control("Difficulty/Expert"))->IsOn());
    EXPECT_FLOAT_EQ(Find<UI::Scrollbar>(Control("Music"))->Value(), music);
    EXPECT_FLOAT_EQ(Find<UI::Scrollbar>(Control("Sound"))->Value(), sound);
    EXPECT_FLOAT_EQ(Find<UI::Scrollbar>(Control("Brightness"))->Value(), 1);
    EXPECT_NE(Find<UI::Toggle>(Control("Cursor"))->IsOn(), drawnCursor);
}

} // namespace
