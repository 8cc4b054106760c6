/*
 * Plays the mail client through its own buttons, in a scene built from JSON, and checks what is
 * drawn, which events are heard and what the profile keeps. A test calls Open, taps controls by
 * their path below the client and reads the result back from the scene objects, the loaded letters
 * and VX::Profile. Start with relaunch followed by Open stands for coming back later, so what is
 * still there then was saved. An error that a step should log is announced with ExpectError before
 * that step.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/LetterPlace.h"
#include "AdvEngine/Minigames/Email/LetterVisual.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxVisual.h"
#include "AdvEngine/Minigames/Email/MailboxesContainer.h"
#include "AdvEngine/Minigames/Email/mgEmailController.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/UI/Localize.h"

using namespace Engine;
using namespace Minigames::Email;
using Minigames::MinigameState;

namespace {

/// Two mailboxes on the shipped client, in the level "Table": the hall's, of four letters (one read, one unread, a
/// draft, and the note with an attachment that the task asks for), and the yard's, of six (one more than the screen
/// has rows), whose first shares its flags with the hall's unread letter. The texts are shipped ones.
constexpr std::string_view kHall =
    R"({"$type": "Minigames.Email.Mailbox", "Name": "Ida", "Surname": "Hale", "Letters": [
    {"$name": "Old", "RefName": "Test_Old", "From": "EMail/ID_Clerk_LastAdmissions_From",
     "Subject": "EMail/ID_Clerk_LastAdmissions_Subject", "Text": "EMail/ID_Clerk_LastAdmissions_Text",
     "IsReadInitial": true},
    {"$name": "New", "RefName": "Test_New", "From": "EMail/ID_Clerk_Desk_From", "Subject": "EMail/ID_Clerk_Desk_Subject",
     "Text": "EMail/ID_Clerk_Desk_Text"},
    {"$name": "Reply", "RefName": "Test_Reply", "From": "EMail/ID_Clerk_ToArchive_From",
     "Subject": "EMail/ID_Clerk_ToArchive_Subject", "Text": "EMail/ID_Clerk_ToArchive_Text", "IsDraftInitial": true},
    {"$name": "Note", "RefName": "Test_Note", "From": "EMail/ID_Caretaker_DeskReply_From",
     "Subject": "EMail/ID_Caretaker_DeskReply_Subject", "Text": "EMail/ID_Caretaker_DeskReply_Text",
     "AttachmentPrefab": "@Minigames/Email/Sketch"}]})";

/// The yard's letters after its first: the last three of them read already.
std::string YardLetter(int i) {
    // The doubled braces come out of fmt as single ones. The bool prints as true or false, which
    // is valid JSON as it stands: L1 and L2 get false, L3 to L5 true.
    return fmt::format(R"({{"$name": "L{0}", "RefName": "Test_Yard{0}", "From": "EMail/ID_Clerk_Cellar_From",
        "Subject": "EMail/ID_Clerk_Cellar_Subject", "Text": "EMail/ID_Clerk_Cellar_Text", "IsReadInitial": {1}}})",
                       i, i >= 3);
}

// The text is a list of members without outer braces, and ${Targets} has to be filled in before it
// is JSON, which Open does. The observer names Mail as its controller and Win as its action, so a
// test can read the outcome from Win alone.
constexpr std::string_view kTable = R"(
    "Events": {"EventSystem": {}, "PointerInputModule": {}, "EventSystemComponent": {}},
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Mail"}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Mail": {"template": "Minigames/Email/Client",
             "with": {"Mailboxes": ["Mail/Hall", "Mail/Yard"], "Targets": [${Targets}]},
             "children": {"Glass": {"children": {"Accounts": {"children": {
               "Hall": {"template": "Minigames/Email/Account",
                        "with": {"Mailbox": "Mail/Hall", "Term": "EMail/ID_Account_Ida_Hale", "At": [0, 100]}},
               "Yard": {"template": "Minigames/Email/Account",
                        "with": {"Mailbox": "Mail/Yard", "Term": "EMail/ID_Account_Tomas_Brannock", "At": [0, 32]}}
             }}}}}})";

// The constructor writes both mailboxes before a test opens the table. A test that needs another
// hall overwrites the file ahead of Open.
class MailClient : public PiecesFixture {
protected:
    MailClient() {
        WriteResource("Mail/Hall.json", kHall);
        // The list of letters is left open here: the loop adds each further letter with its own
        // comma in front, and the closing brackets come only with the write. That makes 1 + 5 = 6
        // letters.
        std::string yard = R"({"$type": "Minigames.Email.Mailbox", "Name": "Tomas", "Surname": "Brannock", "Letters": [
            {"$name": "Twin", "RefName": "Test_New", "From": "EMail/ID_Clerk_Desk_From",
             "Subject": "EMail/ID_Clerk_Desk_Subject", "Text": "EMail/ID_Clerk_Desk_Text"})";
        for (int i = 1; i <= 5; ++i) yard += ", " + YardLetter(i);
        WriteResource("Mail/Yard.json", yard + "]}");
    }

    /// The table with the client, whose task is the letters named (links, comma-separated).
    void Open(std::string targets = R"("Mail/Hall#Note")") {
        std::string table(kTable);
        // 10 is the length of ${Targets}, so just the placeholder goes. The links land between
        // square brackets that the table already has, and must bring their own quotes.
        table.replace(table.find("${Targets}"), 10, targets);
        PiecesFixture::Open(table,
                            R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})");
        // Lets the components start before a test touches them. Listeners that a test adds after
        // Open therefore come behind those the client added while starting.
        Step(2);
    }

    /// A click of the control below the client, as its button reports it.
    void Tap(std::string_view control) {
        // Click is called on the component directly, so the check that the button is active in the
        // hierarchy keeps a test from pressing what the player could not see. A failed ASSERT
        // leaves only this method; the calling test goes on.
        const Ref<VX::ButtonBase> button = Find<VX::ButtonBase>(Path("Mail/Glass/" + std::string(control)));
        ASSERT_TRUE(button) << control;
        ASSERT_TRUE(button->Owner().IsActiveInHierarchy()) << control << " is not on the screen";
        button->Click();
        Step();
    }

    // Rows count from 1 and letters from 0, so Row2 shows letter 1 of the mailbox, which is New in
    // the hall.
    static std::string RowPath(int row) { return "Mailbox/Rows/Row" + std::to_string(row); }
    static Ref<LetterPlace> Row(int row) { return Find<LetterPlace>(Path("Mail/Glass/" + RowPath(row))); }
    static Ref<MailboxVisual> MailboxScreen() { return Find<MailboxVisual>(Path("Mail/Glass/Mailbox")); }
    static Ref<LetterVisual> LetterScreen() { return Find<LetterVisual>(Path("Mail/Glass/Letter")); }
    static Ref<mgEmailController> Controller() { return Find<mgEmailController>(Path("Mail")); }
    // The tests compare this with what a screen holds, so they rely on a link loading the same
    // object that the client uses.
    static Ref<Letter> HallLetter(std::string_view name) {
        return Resources::Load<Letter>("Mail/Hall#" + std::string(name));
    }
    // Looks at the part's own switch and not at its parents', so a row may count as shown while
    // its mailbox is hidden. The part has to exist in the scene.
    static bool Shown(std::string_view part) { return Find(Path("Mail/Glass/" + std::string(part)))->IsActiveSelf(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static std::string TermOf(std::string_view caption) {
        return Find<UI::Localize>(Path("Mail/Glass/" + std::string(caption)))->Term();
    }

    /// Which of a row's marks show, as "U", "R", "D" and "S" (sent).
    static std::string MarksOf(std::string_view place) {
        // The letters are added in the fixed order U, R, D, S, so two marks lit at once would show
        // up as a longer text such as "UR" and fail the comparison. A mark that the place does not
        // have is passed over.
        std::string marks;
        for (const auto& [name, letter] :
             {std::pair{"Unread", "U"}, {"Read", "R"}, {"Draft", "D"}, {"Delivered", "S"}}) {
            const Ref<SceneObject> mark = Find(Path("Mail/Glass/" + std::string(place) + "/" + name));
            if (mark && mark->IsActiveSelf()) marks += letter;
        }
        return marks;
    }
    // Gives one entry for each of the five rows, with a dash for a hidden one. The hall as found
    // reads "R U D U -", for Old, New, Reply, Note and no letter.
    static std::string RowMarks() {
        std::string marks;
        for (int row = 1; row <= 5; ++row) {
            marks += Shown(RowPath(row)) ? MarksOf(RowPath(row)) : "-";
            marks += row < 5 ? " " : "";
        }
        return marks;
    }
};

TEST_F(MailClient, AMailboxDrawsARowPerLetterWithItsMarksAndCounts) {
    Open();
    EXPECT_FALSE(Shown("Mailbox")) << "signed out, the accounts show";
    EXPECT_FALSE(Shown("Letter"));
    std::vector<std::pair<Ref<Mailbox>, Ref<MailboxVisual>>> refreshed;
    // Added once the client is up, so the single entry expected below comes from opening the hall:
    // one tap, one refresh.
    MailboxVisual::OnRefresh.Add(Controller(), [&](Ref<Mailbox> mailbox, Ref<MailboxVisual> screen) {
        refreshed.emplace_back(mailbox, screen);
    });

    Tap("Accounts/Hall");
    ASSERT_TRUE(Shown("Mailbox"));
    EXPECT_EQ(RowMarks(), "R U D U -") << "the fifth row has no letter";
    EXPECT_EQ(TermOf(RowPath(2) + "/Subject"), "EMail/ID_Clerk_Desk_Subject");
    // The term is put together from the mailbox's first name and surname, here Ida and Hale.
    EXPECT_EQ(TermOf("Mailbox/Welcome"), "EMail/ID_Email_Welcome_Ida_Hale");
    EXPECT_EQ(TermOf("Mailbox/Unread"), "EMail/ID_Email_Caption_2") << "the unread marks; a draft is never unread";
    const Ref<MailboxVisual> screen = MailboxScreen();
    // The read flag splits the four letters into 1 read (Old) and 3 unread (New, Reply, Note). The
    // draft count of 1 is Reply again, which is why the caption says 2 and UnreadCount 3.
    EXPECT_EQ(screen->DraftCount(), 1);
    EXPECT_EQ(screen->ReadCount(), 1);
    EXPECT_EQ(screen->UnreadCount(), 3) << "the draft counts by its read flag";
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed.front().first, Resources::Load<Mailbox>("Mail/Hall"));
    EXPECT_EQ(refreshed.front().second, screen);

    // A mailbox of more letters than rows shows the first ones.
    Tap("Mailbox/Logout");
    EXPECT_FALSE(Shown("Mailbox"));
    EXPECT_FALSE(screen->CurrentMailBox);
    Tap("Accounts/Yard");
    // The rows hold Twin, L1, L2, L3 and L4. L5 is the sixth letter and gets no row.
    EXPECT_EQ(RowMarks(), "U U U R R");
    EXPECT_EQ(Row(5)->CurrentLetter(), Resources::Load<Letter>("Mail/Yard#L4"));

    // Logging out while signed out does nothing.
    screen->LogoutClick();
    screen->LogoutClick();
    EXPECT_FALSE(screen->CurrentMailBox);
    EXPECT_FALSE(Shown("Mailbox"));
}

TEST_F(MailClient, OpeningALetterReadsItForEveryScreenAndClosingItRedrawsTheRow) {
    Open();
    std::vector<std::string> heard;
    // The listeners write into one list, so it keeps the order across the three events. The one
    // for OnOpen also notes whether the letter screen already holds a letter when it is called.
    const Ref<mgEmailController> owner = Controller();
    Letter::OnOpen.Add(owner,
                       [&](Ref<Letter>) { heard.push_back(LetterScreen()->CurrentLetter ? "shown" : "not yet"); });
    Letter::OnRead.Add(owner, [&](Ref<Letter> letter) { heard.push_back("read " + letter->RefName); });
    MailboxesContainer::OnOpenMail.Add(
        owner, [&](const std::vector<Ref<Mailbox>>& list) { heard.push_back("mail " + std::to_string(list.size())); });

    Tap("Accounts/Hall");
    // Drops what opening the mailbox reported, so that the order checked below belongs to the one
    // tap on a letter.
    heard.clear();
    Tap(RowPath(2));
    ASSERT_TRUE(Shown("Letter"));
    EXPECT_EQ(LetterScreen()->CurrentLetter, HallLetter("New"));
    // The letter screen subscribed at its first frame, before this test: the letter is read and shown by the time a
    // later listener hears of it; the container tells its mailboxes again.
    EXPECT_EQ(heard, (std::vector<std::string>{"mail 2", "read Test_New", "shown"}));
    // The key is made from the RefName, in the group Email. The mailbox is no part of it.
    EXPECT_TRUE(VX::Profile::LoadLocalVar<bool>("IsRead_Test_New", "Email"));
    EXPECT_EQ(TermOf("Letter/Page/From"), "EMail/ID_Clerk_Desk_From");
    EXPECT_EQ(TermOf("Letter/Page/Body"), "EMail/ID_Clerk_Desk_Text");
    EXPECT_FALSE(Shown("Letter/Send")) << "only a draft is sent";
    EXPECT_EQ(RowMarks(), "R U D U -") << "the list is redrawn when the letter closes";

    Tap("Letter/Close");
    EXPECT_FALSE(Shown("Letter"));
    EXPECT_FALSE(LetterScreen()->CurrentLetter);
    EXPECT_EQ(RowMarks(), "R R D U -");
    // Only Note is left unread now, Reply being a draft, so the caption goes from 2 to 1.
    EXPECT_EQ(TermOf("Mailbox/Unread"), "EMail/ID_Email_Caption_1");

    // The yard's first letter shares the flag under its RefName.
    Tap("Mailbox/Logout");
    Tap("Accounts/Yard");
    EXPECT_EQ(MarksOf(RowPath(1)), "R");
}

TEST_F(MailClient, ADraftShowsItsSendKeyUntilSentThenShowsSentAndNeverReadOrUnread) {
    Open();
    Tap("Accounts/Hall");
    Tap(RowPath(3));
    EXPECT_TRUE(Shown("Letter/Send"));
    EXPECT_EQ(MarksOf("Letter/Page"), "D");
    Tap("Letter/Send");
    EXPECT_FALSE(Shown("Letter/Send"));
    EXPECT_EQ(MarksOf("Letter/Page"), "S");
    // The letter starts as a draft through IsDraftInitial, so having been sent must be kept as a
    // stored false. The next check tells that apart from an entry that is not there at all.
    EXPECT_FALSE(VX::Profile::LoadLocalVar<bool>("IsDraft_Test_Reply", "Email"));
    EXPECT_TRUE(VX::Profile::IsLocalVarExist("IsDraft_Test_Reply", "Email"));
    Tap("Letter/Close");
    EXPECT_EQ(MarksOf(RowPath(3)), "S");
    EXPECT_EQ(MailboxScreen()->DraftCount(), 0);
    // The two are Old, read from the start, and Reply.
    EXPECT_EQ(MailboxScreen()->ReadCount(), 2) << "opened, the draft is read too";
}

TEST_F(MailClient, AnAttachmentShowsUnderItsPlaceUntilTheNextLetter) {
    Open();
    Tap("Accounts/Hall");
    Tap(RowPath(4));
    const Ref<LetterPlace> page = Find<LetterPlace>(Path("Mail/Glass/Letter/Page"));
    // Held past the closing of the letter, so that this reference can show below that the object
    // itself is gone, and not merely let go by the page.
    const Ref<SceneObject> sketch = page->CurrentAttachment;
    ASSERT_TRUE(sketch);
    EXPECT_EQ(sketch->Parent(), page->AttachmentPlace);
    EXPECT_EQ(sketch->LocalPosition2D(), Vec2(0, 0)) << "the template's own placement under the place";
    Tap("Letter/Close");
    // Old has no attachment of its own, so nothing takes the sketch's place and the parent must
    // end up without children.
    Tap(RowPath(1));
    EXPECT_FALSE(page->CurrentAttachment);
    EXPECT_FALSE(sketch) << "the old one went with its letter";
    EXPECT_EQ(page->AttachmentPlace->ChildCount(), 0);
}

TEST_F(MailClient, PartsThatAreMissingAreLoggedByNameAndTheScreenGoesOn) {
    Open();
    const Ref<LetterVisual> letterScreen = LetterScreen();
    // Nothing has been opened yet, so a refresh has no letter to draw and can only log it.
    ExpectError("LetterVisual::Refresh: Current letter == null!");
    letterScreen->Refresh();

    // A caption without its text component.
    ExpectError("LetterPlace: object Icon must carry a Localize component");
    Row(1)->SetCaption(Find(Path("Mail/Glass/Accounts/Hall/Icon")), "EMail/ID_Close");

    // A mailbox with a hole in its list: the row is hidden, the rest drawn.
    const Ref<Mailbox> hall = Resources::Load<Mailbox>("Mail/Hall");
    // The loaded mailbox is changed in place, and the client draws the same object, so the hole is
    // there when the hall opens.
    hall->Letters[1] = nullptr;
    ExpectError("MailboxVisual: letter 1 of the mailbox");
    Tap("Accounts/Hall");
    // Later letters do not move up: the hole at letter 1 leaves row 2 hidden, and Reply and Note
    // stay in rows 3 and 4. A tap on row 4 therefore still opens Note.
    EXPECT_EQ(RowMarks(), "R - D U -");
    Tap(RowPath(4));
    EXPECT_TRUE(Shown("Letter"));

    ExpectError("LetterVisual::Refresh: LetterPlace == null!");
    // SendClick leads to a Refresh of the letter screen, and that is where the missing place is
    // noticed.
    letterScreen->LetterPlace = nullptr;
    letterScreen->SendClick();
}

// The minigame around the client.

TEST_F(MailClient, TheTaskIsDoneOnlyOnceTheNoteHasBeenReadAndClosed) {
    Open();
    const Ref<mgEmailController> controller = Controller();
    // The minigame has to be running, or the missing win further down would prove nothing.
    ASSERT_EQ(controller->State(), MinigameState::Started);
    // A letter that is no target is read and closed first. It must not count, which the check
    // before Note is closed covers as well.
    Tap("Accounts/Yard");
    Tap(RowPath(2));
    Tap("Letter/Close");
    Tap("Mailbox/Logout");
    Tap("Accounts/Hall");
    Tap(RowPath(4));
    // The steps give the win time to happen if it were going to, so that its absence means
    // something.
    Step(2);
    EXPECT_FALSE(Won()) << "still on the screen";
    Tap("Letter/Close");
    Step(2);
    EXPECT_TRUE(Won());
}

TEST_F(MailClient, ComingBackFindsTheMailboxAndTheLetterAsLeft) {
    Open();
    Tap("Accounts/Yard");
    Tap(RowPath(3));
    // The scene is started anew, so the mailbox and the letter found afterwards come from saved
    // values. Row 3 of the yard is L2.
    Start(/*relaunch=*/true);
    Open();
    ASSERT_TRUE(Shown("Mailbox"));
    EXPECT_EQ(MailboxScreen()->CurrentMailBox, Resources::Load<Mailbox>("Mail/Yard"));
    EXPECT_EQ(LetterScreen()->CurrentLetter, Resources::Load<Letter>("Mail/Yard#L2"));
    // Drawn afresh, row 3 already reads R, since the flag was saved when the letter opened.
    // Without the relaunch the row would have waited for the letter to close.
    EXPECT_EQ(RowMarks(), "U U R R R");

    // Closed and logged out, it comes back signed out.
    Tap("Letter/Close");
    Tap("Mailbox/Logout");
    Start(/*relaunch=*/true);
    Open();
    EXPECT_FALSE(Shown("Mailbox"));
    EXPECT_FALSE(Shown("Letter"));
}

TEST_F(MailClient, ASavedScreenThatIsNotThereIsLoggedAndStartsSignedOut) {
    Open();
    Tap("Accounts/Hall");
    Tap(RowPath(1));
    // Written over the value the client saved itself. The hall has four letters, so 7 fits none of
    // them.
    VX::Profile::SaveLocalVar("Mail_Letter", 7, "Table");
    Start(/*relaunch=*/true);
    // Announced ahead of Open because the saved screen is restored there.
    ExpectError("the saved letter 7 of Mail is not on its screen");
    Open();
    EXPECT_TRUE(Shown("Mailbox")) << "the mailbox was there";
    EXPECT_FALSE(Shown("Letter"));

    // Fits neither of the two mailboxes. This time the mailbox itself cannot be found, so the
    // client starts signed out.
    VX::Profile::SaveLocalVar("Mail_Mailbox", -2, "Table");
    Start(/*relaunch=*/true);
    ExpectError("the saved mailbox -2 of Mail is not on its screen");
    Open();
    EXPECT_FALSE(Shown("Mailbox"));
    // With the entry removed, the next launch does not meet the bad number again.
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("Mail_Mailbox", "Table")) << "forgotten";
    // Still playable.
    Tap("Accounts/Hall");
    Tap(RowPath(4));
    Tap("Letter/Close");
    Step(2);
    EXPECT_TRUE(Won());
}

TEST_F(MailClient, AResetForgetsTheLettersOfTheScreenAndSignsOut) {
    Open();
    Tap("Accounts/Hall");
    Tap(RowPath(3));
    Tap("Letter/Send");
    Tap("Letter/Close");
    // The reset comes while Note is still on the screen with its sketch, so it has to clear an
    // open letter, an open mailbox and an attachment at once.
    Tap(RowPath(4));
    Controller()->ResetActiveMinigame();
    Step(2);
    EXPECT_FALSE(Shown("Mailbox"));
    EXPECT_FALSE(Shown("Letter"));
    // The entries are removed and not set to false, so the authored flags count again: Reply is a
    // draft once more, and Old stays read through IsReadInitial.
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("IsRead_Test_Note", "Email"));
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("IsDraft_Test_Reply", "Email"));
    EXPECT_FALSE(Find<LetterPlace>(Path("Mail/Glass/Letter/Page"))->CurrentAttachment);
    // Coming back shows that the reset was saved too, and not only applied to the running screen.
    Start(/*relaunch=*/true);
    Open();
    EXPECT_FALSE(Shown("Mailbox"));
    Tap("Accounts/Hall");
    EXPECT_EQ(RowMarks(), "R U D U -") << "as found";
    EXPECT_FALSE(Won());
}

TEST_F(MailClient, ANoteInNoMailboxOfTheScreenIsLoggedAndTheSkipStillReachesIt) {
    // The target is a letter of a mailbox that this client does not list, so no tap could ever
    // reach it.
    ExpectError("the letter Cellar of Mail is in none of its mailboxes");
    Open(R"("Email/Admissions/Clerk#Cellar")");
    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>(Path("Observer"));
    observer->Skip();
    EXPECT_EQ(LetterScreen()->CurrentLetter, Resources::Load<Letter>("Email/Admissions/Clerk#Cellar"));
    // The win follows some time after the skip, so the check steps until it comes, within a limit.
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

// Nobody can sign in to a mailbox without a name, nor give a second password it has not got: both are named, and a
// skip still reaches the note.
TEST_F(MailClient, AMailboxThatCannotBeSignedInToIsLoggedAndTheSkipStillReachesItsNote) {
    // The 13 characters are "Name": "Ida", quotes included. Swapping them for the flag takes the
    // name away and asks for a second password that is not there, while the commas around them
    // stay valid. The file must be written before Open loads it.
    WriteResource("Mail/Hall.json",
                  std::string(kHall).replace(kHall.find(R"("Name": "Ida")"), 13, R"("AddVerification": true)"));
    ExpectError("the mailbox Hall of Mail has no name to sign in with");
    ExpectError("the mailbox Hall of Mail asks for a second password but has none");
    // Its heading has no welcome for a mailbox without a first name.
    ExpectError("There is no term \"EMail/ID_Email_Welcome__Hale\"");
    Open();
    // The skip goes around the sign-in, so neither the missing name nor the missing password
    // stands in its way.
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_EQ(LetterScreen()->CurrentLetter, HallLetter("Note"));
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

} // namespace
