/*
 * Checks the mail minigame's rules on plain values, with no scene around them. MarksOf turns a
 * letter's read, draft and written flags into the marks to show, IsSolved decides from the read
 * and shown flags of the targets whether the task is done, and IsInList is the bound check for an
 * index.
 */
#include "AdvEngine/Minigames/Email/EmailRules.h"

#include <gtest/gtest.h>

namespace EmailRules = Minigames::Email::EmailRules;
using EmailRules::Marks;
using EmailRules::Target;

namespace {

TEST(EmailRules, ALetterThePlayerWritesIsADraftOrSentAndNeverReadOrUnread) {
    struct Case {
        bool read, draft, written;
        Marks marks;
    };
    // The eight combinations of the three flags are all listed. The written flag picks the pair of
    // marks: draft counts only when it is true, read only when it is false.
    for (const Case& c :
         {Case{false, false, false, {.unread = true}}, Case{true, false, false, {.read = true}},
          // A received letter's draft flag changes nothing.
          Case{false, true, false, {.unread = true}}, Case{true, true, false, {.read = true}},
          Case{false, true, true, {.draft = true}}, Case{true, true, true, {.draft = true}},
          Case{false, false, true, {.delivered = true}}, Case{true, false, true, {.delivered = true}}}) {
        EXPECT_EQ(EmailRules::MarksOf(c.read, c.draft, c.written), c.marks)
            << "read " << c.read << " draft " << c.draft << " written " << c.written;
    }
}

TEST(EmailRules, TheTaskIsDoneOnceEveryLetterIsReadAndClosedAgain) {
    const std::vector<Target> open{{.read = true, .shown = true}};
    const std::vector<Target> closed{{.read = true, .shown = false}};
    // One unread target keeps the task open even with no letter on the screen.
    const std::vector<Target> oneUnread{{.read = true, .shown = false}, {.read = false, .shown = false}};
    const std::vector<Target> both{{.read = true, .shown = false}, {.read = true, .shown = false}};
    EXPECT_FALSE(EmailRules::IsSolved(open)) << "still being read";
    EXPECT_TRUE(EmailRules::IsSolved(closed));
    EXPECT_FALSE(EmailRules::IsSolved(oneUnread));
    EXPECT_TRUE(EmailRules::IsSolved(both));
    EXPECT_TRUE(EmailRules::IsSolved({})) << "nothing to find";

    // Indices run from 0 to count - 1, so 2 of 2 is out and an empty list has no valid index.
    EXPECT_TRUE(EmailRules::IsInList(0, 2));
    EXPECT_TRUE(EmailRules::IsInList(1, 2));
    EXPECT_FALSE(EmailRules::IsInList(2, 2));
    EXPECT_FALSE(EmailRules::IsInList(-1, 2));
    EXPECT_FALSE(EmailRules::IsInList(0, 0));
}

} // namespace
