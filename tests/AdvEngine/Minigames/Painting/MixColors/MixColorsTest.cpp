/*
 * Checks how a painted field turns strokes into a colour, first through the bare mixing rules and
 * then through a field in a loaded scene. The scene tests build a small JSON level in which the
 * controller holds the table of mixes and the field holds the recipe. They paint by calling
 * SetColor directly instead of dragging the brush, then compare MyColor. The colour constants
 * serve both as scene data and as expected results, so the table, the recipe and the checks have
 * to agree on them.
 */
#include "../../PiecesFixture.h"

#include "AdvEngine/Minigames/Painting/MixColors/MixColorsRules.h"
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsController.h"
#include "AdvEngine/Minigames/Painting/MixColors/PaintingMixColorsPart.h"

using namespace Engine;
using Kestrune::PaintingMixColorsPart;
namespace MixColorsRules = Kestrune::MixColorsRules;

namespace {

// The tests compare these for equality. Their components are 0, 0.5 and 1, which a float holds
// exactly and which survive the trip through JSON text.
constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};
constexpr Rgba kYellow{1, 1, 0, 1};
constexpr Rgba kViolet{0.5f, 0, 0.5f, 1};
constexpr Rgba kGreen{0, 0.5f, 0, 1};
constexpr Rgba kWhite{1, 1, 1, 1};

TEST(MixColorsRules, TheTableIsReadEitherWayRoundAndANameMissingFromItMakesWhite) {
    // Red and blue stand in two rows, as red-blue giving violet and as blue-red giving yellow.
    // Asking for blue and red fits the third row exactly, yet violet is expected: the order of the
    // rows decides, not the order within a row.
    const std::vector<MixColorsRules::ColorMix> table{
        {kRed, kBlue, kViolet}, {kBlue, kYellow, kGreen}, {kBlue, kRed, kYellow}};
    EXPECT_EQ(MixColorsRules::Mix(table, kRed, kBlue), kViolet);
    EXPECT_EQ(MixColorsRules::Mix(table, kBlue, kRed), kViolet) << "the first line holding both wins";
    EXPECT_EQ(MixColorsRules::Mix(table, kYellow, kBlue), kGreen);
    EXPECT_EQ(MixColorsRules::Mix(table, kRed, kYellow), kWhite);
    EXPECT_EQ(MixColorsRules::Mix({}, kRed, kBlue), kWhite);
    // A recipe of one paint ends on that paint without a row in the table, and an empty recipe
    // ends on white.
    EXPECT_EQ(MixColorsRules::RecipeResult(table, std::vector{kRed}), kRed);
    EXPECT_EQ(MixColorsRules::RecipeResult(table, std::vector{kYellow, kBlue}), kGreen);
    EXPECT_EQ(MixColorsRules::RecipeResult(table, std::vector<Rgba>{}), kWhite);
}

std::string Json(Rgba c) { return fmt::format("[{}, {}, {}, {}]", c.r, c.g, c.b, c.a); }

/// A picture of one field whose recipe is red and blue, to make violet, in any order or in that one.
std::string Board(bool sequential, Rgba correct = kViolet) {
    // Doubled braces come out of fmt as single ones. Arguments {0} and {1} fill both the table row
    // and the recipe, so the recipe has its mix, and the bool prints as true or false, which JSON
    // accepts.
    return fmt::format(R"("Page": {{"PaintingMixColorsController": {{"MyParts": ["Field"], "MyBrush": "Brush",
                           "colorMixer": {{"ColorMixes": [{{"SourceColor1": {0}, "SourceColor2": {1}, "ResultColor": {2}}}]}}}},
        "children": {{"Brush": {{"SpriteRenderer": {{}}, "PaintingBrush": {{}}}},
                      "Field": {{"SpriteRenderer": {{}}, "PaintingMixColorsPart": {{"MyCorrectColor": {3},
                                 "CorrectColors": [{0}, {1}], "PaintSequentially": {4}, "controller": ".."}}}}}}}})",
                       Json(kRed), Json(kBlue), Json(kViolet), Json(correct), sequential);
}

class MixColorsTest : public PiecesFixture {
protected:
    static Ref<PaintingMixColorsPart> Field() { return Find<PaintingMixColorsPart>(Path("Page/Field")); }
};

TEST_F(MixColorsTest, ARecipeMixesItsRightPaintsAndAWrongOneStartsItOver) {
    struct Case {
        const char* what;
        bool sequential;
        std::vector<Rgba> strokes;
        Rgba shown;
    };
    const Case cases[] = {
        {"red, then blue mixes", false, {kRed, kBlue}, kViolet},
        {"blue first, then red: the table is read both ways", false, {kBlue, kRed}, kViolet},
        {"in order, blue first is wrong and starts over", true, {kBlue}, kBlue},
        {"in order, blue first then red restarts the recipe", true, {kBlue, kRed}, kRed},
        {"in order, red then blue", true, {kRed, kBlue}, kViolet},
        {"a wrong paint between starts over", false, {kRed, kYellow, kBlue}, kBlue},
        {"a repeated paint is no longer right", false, {kRed, kRed}, kRed},
        {"after the whole recipe, the next paint is a first one again", false, {kRed, kBlue, kBlue}, kBlue},
        {"in order, the refilled recipe wants red first again", true, {kRed, kBlue, kRed}, kRed},
    };
    Open(Board(false));
    for (const Case& c : cases) {
        // One field serves all the cases, so each starts from white with a full recipe. The recipe
        // is refilled after the order flag is set, or paints used up by the case before would
        // still be missing.
        Field()->Reset();
        Field()->PaintSequentially = c.sequential;
        Field()->ResetCorrectColors();
        for (const Rgba& stroke : c.strokes) Field()->SetColor(stroke, 0);
        EXPECT_EQ(Field()->MyColor, c.shown) << c.what;
        EXPECT_EQ(Field()->IsColorCorrect(), c.shown == kViolet) << c.what;
    }
}

TEST_F(MixColorsTest, AMixMissingFromTheTableTurnsWhiteAndAResetFieldMixesNothing) {
    Open(Board(false));
    // Both strokes below are right for this recipe, so the second one does reach the table, where
    // no row holds red and yellow together.
    Field()->CorrectColors = {kRed, kYellow};
    Field()->ResetCorrectColors();
    Field()->SetColor(kRed, 0);
    Field()->SetColor(kYellow, 0);
    EXPECT_EQ(Field()->MyColor, kWhite);

    Field()->CorrectColors = {kRed, kBlue};
    Field()->ResetCorrectColors();
    Field()->SetColor(kRed, 0);
    Field()->Reset();
    EXPECT_EQ(Field()->MyColor, kWhite);
    Field()->SetColor(kBlue, 0);
    EXPECT_EQ(Field()->MyColor, kBlue) << "a field reset to white takes the next right paint as it is";
}

// A board whose recipe cannot end on the field's right colour is named at the start.
TEST_F(MixColorsTest, ARecipeThatCannotEndRightIsNamed) {
    // The expectation has to stand before Open, which loads the level and runs its first frames.
    // Red and blue make violet, while this field asks for green.
    ExpectError("PaintingMixColorsController Page: the recipe of Field does not end on its right colour");
    Open(Board(false, kGreen));
}

// Without a controller there is no table: a mix makes white, as a missing entry does, and nothing fails.
TEST_F(MixColorsTest, AFieldWithoutItsControllerIsNamedAndMixesToWhite) {
    ExpectError("PaintingMixColorsPart Field: controller is not set");
    // Page stays as a plain parent, so that Field() still finds its path. The recipe is written
    // out as red and blue, the two strokes that follow.
    Open(R"("Page": {"children": {"Field": {"SpriteRenderer": {}, "PaintingMixColorsPart": {
                 "CorrectColors": [[1, 0, 0, 1], [0, 0, 1, 1]]}}}})");
    Field()->SetColor(kRed, 0);
    Field()->SetColor(kBlue, 0);
    EXPECT_EQ(Field()->MyColor, kWhite);
}

} // namespace
