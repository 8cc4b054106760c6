/*
 * Plays an in-game mail client from opening an account to reading letters, and checks what follows
 * from each reading: captions change, a fact is collected, the target letter wins. The mailbox and
 * the fact collection are written as resources first, and the scene then refers to them by path.
 * Buttons are clicked through their components, and outcomes are read from caption terms, the
 * collection and the actions' executed marks. The last test uses a small scene of its own for a
 * window that disables what lies behind it.
 */
#include "../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/UI/Localize.h"
#include "_AddressableAssets/Part4_Admissions/Admissions_EmailMG.h"

using namespace Engine;

namespace {

/// The clerk's mailbox: a letter read already, the one that holds the desk's fact, and the note the minigame asks for.
constexpr std::string_view kClerk =
    R"({"$type": "Minigames.Email.Mailbox", "Name": "Ida", "Surname": "Hale", "Letters": [
    {"$name": "Old", "RefName": "Test_Old", "From": "EMail/ID_Clerk_LastAdmissions_From",
     "Subject": "EMail/ID_Clerk_LastAdmissions_Subject", "Text": "EMail/ID_Clerk_LastAdmissions_Text",
     "IsReadInitial": true},
    {"$name": "Fact", "RefName": "Email6_Fact9", "From": "EMail/ID_Clerk_Desk_From",
     "Subject": "EMail/ID_Clerk_Desk_Subject", "Text": "EMail/ID_Clerk_Desk_Text"},
    {"$name": "Note", "RefName": "Test_Note", "From": "EMail/ID_Caretaker_DeskReply_From",
     "Subject": "EMail/ID_Caretaker_DeskReply_Subject", "Text": "EMail/ID_Caretaker_DeskReply_Text"}]})";

// Only the first fact is given by a letter here. The second is there to show that reading that
// letter collects nothing else.
constexpr std::string_view kFacts = R"({"$type": "VX.Collection", "_name": "Facts", "Items": [
    {"$type": "VX.CollectionItem", "$name": "Diary_Admissions_1_9", "_name": "Diary_Admissions_1_9"},
    {"$type": "VX.CollectionItem", "$name": "Diary_Admissions_1_10", "_name": "Diary_Admissions_1_10"}]})";

/// The shipped client, won by opening the note; the chapter's script fills three captions of the screen.
std::string Table(std::string_view target = R"("TargetMailBox": "Mail/Clerk", "TargetLetter": "Mail/Clerk#Note")") {
    // Paths starting with ".." walk the scene, while "Mail/Clerk" names the mailbox resource and
    // "#Note" a letter inside it. From the cancel key, four steps up pass Accounts, Glass and Mail
    // to reach the root, where "Script" stands. The target text fills the whole body of the
    // minigame component, so an empty string leaves it with no fields.
    return fmt::format(R"(
    "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}, "EventSystemComponent": {{}}}},
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Target"}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Target": {{"Admissions_EmailMG": {{{}}}}},
    "Exit": {{"advActionMB": {{"Action": "Actions#Leave", "ManualExecute": true}}}},
    "Script": {{"Admissions_Email": {{"ExitAction": "../Exit", "Facts": "Tests/Facts",
                                     "Welcome": "../Mail/Glass/Mailbox/Welcome", "WelcomeInLetter": "../Mail/Glass/Title",
                                     "NumUnreadedLetters": "../Mail/Glass/Accounts/Heading"}}}},
    "Mail": {{"template": "Minigames/Email/Client", "with": {{"Mailboxes": ["Mail/Clerk"], "Targets": ["Mail/Clerk#Note"]}},
             "children": {{"Glass": {{"children": {{"Accounts": {{"children": {{
               "Clerk": {{"template": "Minigames/Email/Account",
                         "with": {{"Mailbox": "Mail/Clerk", "Term": "EMail/ID_Account_Ida_Hale", "At": [0, 100]}}}},
               "Cancel": {{"template": "Minigames/Email/Key", "with": {{"Term": "EMail/ID_Close", "At": [0, -180]}},
                          "Admissions_Email_CancelButton": {{"EmailController": "../../../../Script"}}}}
             }}}}}}}}}}}})",
                       target);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Leave", "_name": "Leave", "_sceneName": "Table"})";

class AdmissionsEmailTest : public PiecesFixture {
protected:
    // The resources must exist before a scene opens, since the scene names them by path.
    AdmissionsEmailTest() {
        WriteResource("Mail/Clerk.json", kClerk);
        WriteResource("Tests/Facts.json", kFacts);
    }

    void Open(std::string_view target = R"("TargetMailBox": "Mail/Clerk", "TargetLetter": "Mail/Clerk#Note")") {
        PiecesFixture::Open(Table(target), kActions);
        Step(2);
    }

    // Clicks the button component directly, with no pointer position involved. A failed assertion
    // here returns from this helper only, so the calling test carries on.
    void Tap(std::string_view control) {
        const Ref<VX::ButtonBase> button = Find<VX::ButtonBase>(Path("Mail/Glass/" + std::string(control)));
        ASSERT_TRUE(button) << control;
        button->Click();
        Step();
    }
    /// Opens the clerk's letter on row `row`, and closes it again.
    void Read(int row) {
        // Rows count from 1 in the order of the mailbox's letters: 2 is the one with the fact, 3
        // the note. The account has to be opened first, or there are no rows of the clerk's to
        // tap.
        Tap("Mailbox/Rows/Row" + std::to_string(row));
        Tap("Letter/Close");
    }

    // Gives the localization key, not the translated text, so the checks do not depend on a
    // language.
    static std::string TermOf(std::string_view caption) {
        return Find<UI::Localize>(Path("Mail/Glass/" + std::string(caption)))->Term();
    }
    static bool Collected(const std::string& fact) {
        // Relies on loading by path giving the same collection that the scene's script marks.
        return Resources::Load<VX::Collection>("Tests/Facts")->IsItemCollected(fact);
    }
    static bool Executed(std::string_view zone) {
        return Find<Adv::advActionMB>(Path(std::string(zone)))->Action()->IsExecuted();
    }
    static bool Won() { return Executed("Observer/Win"); }
};

TEST_F(AdmissionsEmailTest, TheCaptionsNameTheMailboxAndItsUnreadAndALetterGivesItsFact) {
    Open();
    Tap("Accounts/Clerk");
    EXPECT_EQ(TermOf("Mailbox/Welcome"), "EMail/ID_Email_Welcome_Ida_Hale");
    EXPECT_EQ(TermOf("Title"), "EMail/ID_Email_Welcome_Ida_Hale");
    // Three letters less the one marked as read from the start leaves 2 unread.
    EXPECT_EQ(TermOf("Accounts/Heading"), "EMail/ID_Email_Caption_2");
    // This letter was read already, so it neither gives a fact nor lowers the count. Row 2 then
    // takes the count from 2 to 1.
    Read(1);
    EXPECT_FALSE(Collected("Diary_Admissions_1_9"));
    Read(2);
    EXPECT_TRUE(Collected("Diary_Admissions_1_9"));
    EXPECT_FALSE(Collected("Diary_Admissions_1_10"));
    EXPECT_EQ(TermOf("Accounts/Heading"), "EMail/ID_Email_Caption_1") << "refreshed with the screen";
}

// The desk's fact also comes from the drawer: found there first, the letter that holds it collects nothing more, and
// reading it again neither.
TEST_F(AdmissionsEmailTest, AFactFoundAlreadyIsNotCollectedAgainByItsLetter) {
    Open();
    const Ref<VX::Collection> facts = Resources::Load<VX::Collection>("Tests/Facts");
    int collections = 0;
    const Callback<Ref<VX::Collection>, Ref<VX::CollectionItem>> heard(
        [&](Ref<VX::Collection>, Ref<VX::CollectionItem>) { ++collections; });
    // Added before the fact is set by hand, so that this first collection is counted too. The
    // expected total of 1 is that one, leaving none for the two readings.
    VX::Collection::OnItemCollectedBroadcast.Add(heard);
    facts->SetItemCollected("Diary_Admissions_1_9", true);
    // Taken after the first collection and compared at the end: a repeated collection could show
    // up as a changed order even if the item merely stayed collected.
    const int order = facts->GetItem("Diary_Admissions_1_9")->OpenOrder();
    Tap("Accounts/Clerk");
    Read(2);
    Read(2);
    // The event is static and the handler holds a reference to a local counter, so it must be
    // removed before the test returns.
    VX::Collection::OnItemCollectedBroadcast.Remove(heard);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(facts->GetItem("Diary_Admissions_1_9")->OpenOrder(), order);
}

TEST_F(AdmissionsEmailTest, OnlyTheTargetLetterWinsAndTheWinStays) {
    Open();
    Tap("Accounts/Clerk");
    Read(2);
    EXPECT_FALSE(Won());
    Read(3);
    EXPECT_TRUE(Won());
    // Reading another letter after the target must not take back the read flag or the win.
    Read(2);
    EXPECT_TRUE(Find<QV1::Admissions_EmailMG>(Path("Target"))->LetterIsRead);
    EXPECT_TRUE(Won());
}

TEST_F(AdmissionsEmailTest, ASkipOpensTheTargetThroughTheMailbox) {
    Open();
    // No account has been opened, so the skip has to bring up both the mailbox and its letter.
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Find(Path("Mail/Glass/Letter"))->IsActiveSelf()) << "the note is on the screen";
}

TEST_F(AdmissionsEmailTest, ASkipWithNoTargetIsNamedAndStillEnds) {
    // With the target text empty both fields are missing, and each is reported by its own message.
    ExpectError("Target: TargetMailBox is not selected!");
    ExpectError("Target: TargetLetter is not selected!");
    Open("");
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won()) << "the skip still ends the minigame";
    EXPECT_FALSE(Find(Path("Mail/Glass/Letter"))->IsActiveSelf());
}

TEST_F(AdmissionsEmailTest, TheCancelKeyLeavesThroughTheExitAction) {
    Open();
    // Rules out an action that was already executed when the scene opened, which would make the
    // later check pass for nothing.
    EXPECT_FALSE(Executed("Exit"));
    Tap("Accounts/Cancel");
    EXPECT_TRUE(Executed("Exit"));
}

// Runs on the plain fixture, as no mail resources are needed. The null between the lamp and the
// dial checks that an empty entry is passed over: the dial after it must still be switched off and
// later restored.
TEST_F(PiecesFixture, AMailWindowDisablesTheScreenBehindItAndGivesItBack) {
    Open(R"("Events": {"EventSystem": {}, "PointerInputModule": {}, "EventSystemComponent": {}},
        "Screen": {"children": {"Key": {"Button": {}, "ButtonBase": {}}, "Lamp": {}, "Dial": {}}},
        "Window": {"active": false, "qvEmailMG_DisableObjects": {"ButtonsToDisable": ["../Screen/Key"],
                                                                 "ObjectsToDisable": ["../Screen/Lamp", null, "../Screen/Dial"]},
                   "children": {"Ok": {"Button": {}, "ButtonBase": {}, "qvEmailMG_ErrorClickBtn": {"WindowObject": ".."}}}})");
    const Ref<VX::ButtonBase> key = Find<VX::ButtonBase>(Path("Screen/Key"));
    const Ref<SceneObject> window = Find(Path("Window"));
    // The window starts inactive, so activating it is what triggers the disabling.
    window->SetActive(true);
    Step();
    // The key stays in place and only stops being enabled as a button, whereas the lamp and the
    // dial are deactivated as objects.
    EXPECT_FALSE(key->IsButtonEnabled());
    EXPECT_FALSE(Find(Path("Screen/Lamp"))->IsActiveSelf());
    EXPECT_FALSE(Find(Path("Screen/Dial"))->IsActiveSelf());
    // The key's window link is "..", its own parent, so the click deactivates the window, and that
    // in turn gives the screen back.
    Find<VX::ButtonBase>(Path("Window/Ok"))->Click();
    Step();
    EXPECT_FALSE(window->IsActiveSelf()) << "the window's own key closes it";
    EXPECT_TRUE(key->IsButtonEnabled());
    EXPECT_TRUE(Find(Path("Screen/Lamp"))->IsActiveSelf());
    EXPECT_TRUE(Find(Path("Screen/Dial"))->IsActiveSelf());
}

} // namespace
