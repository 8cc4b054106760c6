/*
 * Checks how WalkthroughGuide::Parse turns the XML of a guide into chapter titles and page items,
 * and how an item joins its description lines for display. The parser is fed text directly, so no
 * game has to run.
 */
#include "AdvEngine/VXEngine/Walkthrough/WalkthroughGuide.h"

#include <gtest/gtest.h>

using namespace VX;

namespace {

TEST(WalkthroughGuide, ReadsTheFirstContentsAndGuideWhereverTheyStand) {
    const std::optional<WalkthroughGuide> guide = WalkthroughGuide::Parse(R"(<?xml version="1.0"?>
<book>
  <front><toc><h2>Walkthrough Menu</h2><ul><li>One</li><li>T<b>w</b>o</li></ul><ol><li>Skipped</li></ol></toc></front>
  <toc><ul><li>Second contents</li></ul></toc>
  <guide>
    <chapter>
      <page><img src="early.jpg"/></page>
      <h2>One</h2>
      <page><img src="a.jpg" position="0"/><img src="b.jpg"/><ul><li>x</li></ul><note>not read</note><ul><li>y</li></ul></page>
      <h2>Two</h2>
      <page/>
    </chapter>
    <part><h2>Three</h2><page><img src="c.jpg"/></page></part>
  </guide>
  <guide><chapter><page><img src="second.jpg"/></page></chapter></guide>
</book>)");
    // Assertions rather than expectations guard the optional and the item count, because the lines
    // below dereference and index them.
    ASSERT_TRUE(guide);
    // Titles come from the first list of the first contents: the text inside the nested tag is
    // joined to "Two", while the ordered list and the second contents add nothing.
    EXPECT_EQ(guide->Chapters, (std::vector<std::string>{"One", "Two"}));
    // Four items are the early page, the pages under One and Two, and the one under Three; the
    // second guide's page would be a fifth.
    ASSERT_EQ(guide->Items.size(), 4u);
    // A page before the block's first heading has no chapter; the last picture of a page wins; lists append.
    EXPECT_EQ(guide->Items[0].ChapterName, "");
    EXPECT_EQ(guide->Items[0].ImageName, "early.jpg");
    EXPECT_EQ(guide->Items[1].ChapterName, "One");
    EXPECT_EQ(guide->Items[1].ImageName, "b.jpg");
    EXPECT_EQ(guide->Items[1].Descriptions, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(guide->Items[2].ChapterName, "Two");
    EXPECT_EQ(guide->Items[2].ImageName, "");
    // Every block starts without a chapter name, whatever its element is called.
    EXPECT_EQ(guide->Items[3].ChapterName, "Three");
}

TEST(WalkthroughGuide, MalformedTextIsNoGuide) {
    EXPECT_FALSE(WalkthroughGuide::Parse("<xml><toc><ul><li>One</ul></toc></xml>"));
    EXPECT_FALSE(WalkthroughGuide::Parse(""));
}

TEST(WalkthroughGuide, DescriptionLinesJoinAndLoseTheirThreeTabIndents) {
    struct Case {
        std::vector<std::string> lines;
        std::string shown;
    };
    // Lines are joined before the tabs go: two tabs and then "\tsplit" make a run of three, which
    // disappears. Of four tabs one is left.
    const Case cases[] = {
        {{"\t\t\t- Open the tin\n", "\t\t\t- Take the bulb\n"}, "- Open the tin\n- Take the bulb\n"},
        {{"no tabs at all"}, "no tabs at all"},
        {{"\t\t\t\tfour"}, "\tfour"},
        {{"\t\t", "\tsplit"}, "split"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        dravoWalkthroughItem item;
        item.Descriptions = c.lines;
        EXPECT_EQ(item.DescriptionText(), c.shown);
    }
}

} // namespace
