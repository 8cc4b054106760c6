#include "AdvEngine/AdventureEngine/Walktrough/WalktroughComposition.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/UI/WorldText.h"
#include "support/PictureTest.h"

#include <algorithm>

using namespace Adv;
using Location = advGamePlayTest::LogicScene;

namespace {

/// Pages composed on the shipped board, from screenshots of one colour; the board's camera fills the small screen
/// with the full-screen location, 12.5 pixels a unit.
class PageComposition : public PictureTest {
protected:
    void SetUp() override { Launch(); }

    Location& AddLocation(std::string name, Vec2i size, Rgba colour, bool closeUp) {
        const std::filesystem::path file = data.Path() / (name + ".png");
        const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(part * 255)); };
        std::vector<uint8_t> texels;
        for (int i = 0; i < size.x * size.y; ++i)
            texels.insert(texels.end(), {byte(colour.r), byte(colour.g), byte(colour.b), 255});
        EXPECT_TRUE(Files::WriteDurably(file, PictureCodec::Encode(size, texels, PictureCodec::Format::Png)));
        locations.push_back(std::make_unique<Location>(std::move(name), std::vector<Ref<advAction>>{}));
        Location& location = *locations.back();
        location.SetZoom(closeUp);
        GuideDataOf(location).ScreenshotPath = file.string();
        composition.scenesList.push_back(&location);
        return location;
    }
    Ref<advAction> UseAt(Location& location, Vec2 position) {
        const Ref<advAction> action = CreateAsset<advAction>();
        GuideDataOf(location).ActionsPos[action] = position;
        composition.stepsByAction[action] = std::make_shared<WalkthroughStep>(WalkthroughStep{action, &location, -1});
        return action;
    }
    void Compose() {
        const Routine placing = composition.PlaceScreensAndObjects();
        placing.Start();
        ASSERT_TRUE(StepUntil([&] { return placing.IsDone(); }, 5));
        ASSERT_TRUE(composition.walktrough);
        composition.DrawHighlights();
        Step();
    }
    static Bounds BoundsOf(Location& location) { return GuideDataOf(location).Sprite->WorldBounds(); }
    /// The letters shown, by their text.
    std::vector<Ref<UI::WorldText>> Letters() const {
        std::vector<Ref<UI::WorldText>> letters;
        for (const Ref<UI::WorldText>& text : FindComponents<UI::WorldText>()) {
            if (text != composition.walktrough->Letter && text != composition.walktrough->DebugText)
                letters.push_back(text);
        }
        return letters;
    }
    const std::vector<LineBatch::Segment>& Segments() const { return composition.walktrough->LineRenderer->Segments(); }

    std::vector<std::unique_ptr<Location>> locations;
    WalktroughComposition composition;
};

TEST_F(PageComposition, ACloseUpBecomesAFramedInsetLinkedToItsZoneAndEveryGroupGetsACircleAndALetter) {
    Location& room = AddLocation("Room", {1280, 720}, Rgba(0.5f, 0.5f, 0.5f), false);
    Location& peephole = AddLocation("Peephole", {640, 360}, Rgba(0, 0, 1), true);
    // Two zones half a unit apart, and the close-up opened from the upper right.
    const Ref<advAction> lamp = UseAt(room, {0.3f, 0.4f});
    const Ref<advAction> cord = UseAt(room, {0.3f + 0.5f / 12.8f, 0.4f});
    const Ref<advAction> look = UseAt(peephole, {0.5f, 0.5f});
    GuideDataOf(room).MovesPos["Peephole"] = {0.75f, 0.75f};
    GuideDataOf(peephole).MovePos = {0.75f, 0.75f};
    Compose();

    // The background fills the board; the inset lies on it, smaller, drawn over it.
    const Bounds background = BoundsOf(room);
    EXPECT_EQ(background.Flat(), Rect(-6.4f, -3.6f, 12.8f, 7.2f));
    const Bounds inset = BoundsOf(peephole);
    EXPECT_LT(inset.Size().x, 6.4f);
    EXPECT_TRUE(background.Flat().Contains(Vec2(inset.Center())));
    // A quarter across the inset, clear of its circle and letter.
    const Vec2 insetPixel = (Vec2(inset.min) + Vec2(inset.Size()) * 0.25f + Vec2(6.4f, 3.6f)) * 12.5f;
    EXPECT_TRUE(SameColor(PixelAt(static_cast<int>(insetPixel.x), static_cast<int>(insetPixel.y)), Rgba(0, 0, 1)));
    const Vec2 lampPixel = (Vec2(-6.4f + 0.3f * 12.8f, -3.6f + 0.4f * 7.2f) + Vec2(6.4f, 3.6f)) * 12.5f;
    EXPECT_FALSE(inset.Flat().Contains(Vec2(-6.4f + 0.3f * 12.8f, -3.6f + 0.4f * 7.2f)));
    EXPECT_TRUE(
        SameColor(PixelAt(static_cast<int>(lampPixel.x), static_cast<int>(lampPixel.y) - 8), Rgba(0.5f, 0.5f, 0.5f)));

    // The two zones share one circle and its letter; the close-up's zone gets the next.
    ASSERT_EQ(GuideDataOf(room).Zones.size(), 1u);
    EXPECT_EQ(GuideDataOf(room).Zones[0].Count, 2);
    EXPECT_EQ((*composition.stepsByAction.Find(lamp))->LetterIndex, 0);
    EXPECT_EQ((*composition.stepsByAction.Find(cord))->LetterIndex, 0);
    EXPECT_EQ((*composition.stepsByAction.Find(look))->LetterIndex, 1);

    // The background's circle of 20 pieces; then the frame along the inset's edges, its line to the zone that opens
    // it, and the close-up's circle.
    const std::vector<LineBatch::Segment>& segments = Segments();
    ASSERT_EQ(segments.size(), 20u + 4 + 1 + 20);
    EXPECT_EQ(segments[0].style.Colour, Rgba(1, 0, 0, 1));
    EXPECT_NEAR(glm::distance(Vec2(segments[0].from), GuideDataOf(room).Zones[0].Pos), 0.3f, 1e-4f);
    EXPECT_EQ(Vec2(segments[20].from), Vec2(inset.min));
    EXPECT_EQ(Vec2(segments[20].to), Vec2(inset.max.x, inset.min.y));
    EXPECT_EQ(Vec2(segments[22].from), Vec2(inset.max));
    EXPECT_EQ(segments[20].style.Colour, Rgba(1, 1, 1, 1));
    EXPECT_EQ(Vec2(segments[24].from), Vec2(-6.4f + 0.75f * 12.8f, -3.6f + 0.75f * 7.2f));
    EXPECT_EQ(Vec2(segments[24].to), Vec2(inset.Center()));
    EXPECT_NEAR(glm::distance(Vec2(segments[25].from), GuideDataOf(peephole).Zones[0].Pos), 0.3f, 1e-4f);

    std::vector<Ref<UI::WorldText>> letters = Letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0]->GetText(), "A");
    EXPECT_EQ(letters[1]->GetText(), "B");
    // The lone background letter stands above its circle, clear of the inset.
    const Vec2 circle = GuideDataOf(room).Zones[0].Pos;
    EXPECT_NEAR(letters[0]->Owner().Position().x, circle.x, 1e-4f);
    EXPECT_NEAR(letters[0]->Owner().Position().y, circle.y + 0.7f, 1e-4f);
    EXPECT_FALSE(composition.walktrough->Letter->Owner().IsActiveSelf());
}

TEST_F(PageComposition, APageWithMoreThanTwentySixGroupsLabelsOnInTwoLetters) {
    Location& room = AddLocation("Room", {1280, 720}, Rgba(0.5f, 0.5f, 0.5f), false);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) UseAt(room, {0.1f + 0.13f * column, 0.15f + 0.23f * row});
    }
    Compose();
    // A single location: no insets, no frame, only the circles.
    EXPECT_EQ(Segments().size(), 28u * 20);
    std::vector<std::string> labels;
    for (const Ref<UI::WorldText>& letter : Letters()) labels.push_back(letter->GetText());
    ASSERT_EQ(labels.size(), 28u);
    EXPECT_EQ(labels[25], "Z");
    EXPECT_EQ(labels[26], "AA");
    EXPECT_EQ(labels[27], "AB");
}

} // namespace
