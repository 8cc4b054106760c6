/*
 * Checks signing in to a mailbox, first the comparing of names and passwords on plain values, then
 * the whole panel in a scene. A test puts a name and surname into the panel and clicks; the
 * mailbox either opens, is refused, or asks for a second password that is given with another
 * click. The outcome is read from the windows shown and from two events, which the fixture gathers
 * in opened and refusals. Open has to come first, since it builds the panel and adds those
 * listeners.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Email/AuthenticationController.h"
#include "AdvEngine/Minigames/Email/EmailRules.h"
#include "AdvEngine/Minigames/Email/Letter.h"
#include "AdvEngine/Minigames/Email/Mailbox.h"
#include "AdvEngine/Minigames/Email/MailboxController.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"

using namespace Engine;
using namespace Minigames::Email;

namespace {

TEST(EmailRules, NamesAndSecondPasswordsMatchInAnyLetterCaseButNotWithABlankMore) {
    struct Case {
        std::string_view authored, entered;
        bool same;
    };
    // Ülle against üLLE shows that ignoring case reaches beyond ASCII. Blanks are not trimmed at
    // either end, a shorter text is no match, and two empty texts are the same.
    for (const Case& c : {Case{"Tomas", "tomas", true}, Case{"TOMAS", "Tomas", true}, Case{"Ülle", "üLLE", true},
                          Case{"Tomas", " Tomas", false}, Case{"Tomas", "Tomas ", false}, Case{"Tomas", "Toma", false},
                          Case{"", "", true}}) {
        EXPECT_EQ(EmailRules::IsSameName(c.authored, c.entered), c.same) << c.authored << " / " << c.entered;
        EXPECT_EQ(EmailRules::IsSamePassword(c.authored, c.entered), c.same) << c.authored << " / " << c.entered;
    }
    using Words = std::vector<std::string>;
    EXPECT_EQ(EmailRules::PasswordChoices({"HERON", "DIPPER"}, "KINGFISHER", true),
              (Words{"HERON", "DIPPER", "KINGFISHER"}))
        << "the wrong ones in order, the right one last";
    // With the flag false there are no choices at all, not even the right one.
    EXPECT_EQ(EmailRules::PasswordChoices({"HERON"}, "KINGFISHER", false), Words{});
}

/// Three mailboxes: the hall's signs in by name alone; the yard's and the cellar's each ask for a second password.
/// The sign-in panel types its entries (text mode); "Unlock" is an action not run yet.
class SignIn : public PiecesFixture {
protected:
    SignIn() {
        // The name is authored in capitals while the tests enter it in small letters, so opening
        // the hall depends on ignoring case.
        WriteResource("Mail/Hall.json", R"({"$type": "Minigames.Email.Mailbox", "Name": "IDA", "Surname": "HALE"})");
        WriteResource("Mail/Yard.json", R"({"$type": "Minigames.Email.Mailbox", "Name": "Tomas", "Surname": "Brannock",
            "AddVerification": true, "AddPassword": "Kingfisher", "AddPasswordUncorrect": ["Heron"],
            "AddPasswordActionAvailability": "Actions#Unlock"})");
        WriteResource("Mail/Cellar.json", R"({"$type": "Minigames.Email.Mailbox", "Name": "Anselm", "Surname": "Voss",
            "AddVerification": true, "AddPassword": "Weir"})");
    }

    /// The panel in text mode, or with drop-down lists.
    void Open(bool dropDowns = false) {
        // One snippet serves all three inputs: name, surname and second password. It is handed to
        // fmt as an argument and not parsed again, so its braces are single while those of the
        // table below are doubled.
        const std::string input = dropDowns ? R"("Dropdown": {"Caption": "Caption"},
            "children": {"Caption": {"RectTransform": {}, "Text": {}}})"
                                            : R"("Text": {})";
        PiecesFixture::Open(
            fmt::format(R"(
            "Mail": {{"MailboxesContainer": {{"Mailboxes": ["Mail/Hall", "Mail/Yard", "Mail/Cellar"]}},
                     "MailboxController": {{}}}},
            "Panel": {{"AuthenticationController": {{"UseDropDownLists": {0}, "NameInput": "Name",
                         "SurnameInput": "Surname", "ErrorWindow": "Error", "AddVerificationPanel": "Second",
                         "AddVerificationPasswordInput": "Second/Word", "AddVerificationErrorWindow": "Second/Error"}},
                       "AuthentificationNamesContainer": {{"AvailableNames": [{{"Name": "Ida", "Surname": "Hale"}},
                         {{"Name": "Tomas", "Surname": "Brannock", "Action": "Actions#Unlock"}}]}},
                       "children": {{"Name": {{{1}}}, "Surname": {{{1}}}, "Error": {{}},
                                     "Second": {{"children": {{"Word": {{{1}}}, "Error": {{}}}}}}}}}})",
                        dropDowns, input),
            R"({"$type": "Adv.advAction", "$name": "Unlock", "_name": "Unlock", "_sceneName": "Table"})");
        Step(2);
        // The list is emptied and the listeners are added after the first steps, so a test sees
        // only what its own clicks cause.
        opened.clear();
        // Name() gives the resource's name, such as Hall, and not the authored first name IDA.
        Mailbox::OnOpen.Add(Controller(), [this](Ref<Mailbox> mailbox) { opened.push_back(mailbox->Name()); });
        MailboxController::OnErrorAuthentication.Add(Controller(), [this] { ++refusals; });
    }

    static Ref<AuthenticationController> Panel() { return Find<AuthenticationController>(Path("Panel")); }
    static Ref<MailboxController> Controller() { return Find<MailboxController>(Path("Mail")); }
    static bool Shown(std::string_view part) { return Find(Path("Panel/" + std::string(part)))->IsActiveSelf(); }
    static void Type(std::string_view input, std::string_view text) {
        Find<UI::Text>(Path("Panel/" + std::string(input)))->SetText(std::string(text));
    }
    // Returns what the list offers, in order, whatever is picked at the moment.
    static std::vector<std::string> Offered(std::string_view input) {
        std::vector<std::string> texts;
        for (const UI::DropdownOption& option : Find<UI::Dropdown>(Path("Panel/" + std::string(input)))->Options) {
            texts.push_back(option.Text);
        }
        return texts;
    }

    // For the text mode only, since Type writes into a Text component. With drop-down lists a test
    // picks the entries by index instead.
    void SignInAs(std::string_view name, std::string_view surname) {
        Type("Name", name);
        Type("Surname", surname);
        Panel()->AuthenticationClick();
        Step();
    }
    void Answer(std::string_view word) {
        Type("Second/Word", word);
        Panel()->AddVerificationClick();
        Step();
    }

    std::vector<std::string> opened;
    // Counts refused names. A wrong second password does not raise this event.
    int refusals = 0;
};

TEST_F(SignIn, ANameInAnyCaseOpensItsMailboxAndABlankMoreIsRefused) {
    Open();
    EXPECT_FALSE(Shown("Error"));
    EXPECT_FALSE(Shown("Second"));
    // The leading blank alone makes the difference: the same entry without it opens the hall
    // below.
    SignInAs(" ida", "hale");
    EXPECT_TRUE(Shown("Error"));
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(opened.empty());
    SignInAs("ida", "hale");
    EXPECT_EQ(opened, std::vector<std::string>{"Hall"});
    EXPECT_EQ(Controller()->CurrentMailbox, Resources::Load<Mailbox>("Mail/Hall"));
    // Signed in, only the open mailbox answers: another's name is refused.
    SignInAs("Tomas", "Brannock");
    // The first refusal was the blank, the second is this one. Tomas would have been asked for his
    // second password had the hall not been open.
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(Shown("Second"));
    EXPECT_EQ(opened.size(), 1u);
}

// Only the mailbox whose name was entered takes its second password: the right word of another opens nothing.
TEST_F(SignIn, ASecondPasswordOpensOnlyTheMailboxThatAskedForIt) {
    // A typed second password has no choices to fill, which each request says.
    ExpectError("FillAvailableAddPasswords:: addVerificationDropDown == null! object = Panel", 2);
    Open();
    // No sign-in has asked yet, so even the cellar's right word has no mailbox to open.
    Answer("Weir");
    EXPECT_TRUE(Shown("Second/Error")) << "nothing asked for a password yet";
    EXPECT_TRUE(opened.empty());

    SignInAs("Tomas", "Brannock");
    EXPECT_TRUE(Shown("Second"));
    EXPECT_TRUE(opened.empty()) << "still signed out until the second password";
    // Right for the cellar but not for the yard, which is the one that asked. The panel stays up
    // for another try.
    Answer("Weir");
    EXPECT_TRUE(opened.empty()) << "the cellar's word, given for the yard";
    EXPECT_TRUE(Shown("Second"));
    EXPECT_EQ(refusals, 0) << "a wrong second password is no refused sign-in";
    Answer("KINGFISHER");
    EXPECT_EQ(opened, std::vector<std::string>{"Yard"});
    EXPECT_FALSE(Shown("Second"));

    // After a new sign-in that asks, the earlier mailbox is no longer the one answered for.
    Resources::Load<Mailbox>("Mail/Yard")->Close();
    // The yard had to be closed first, because another's name is refused while a mailbox is open.
    // From here on the cellar is the one answered for.
    SignInAs("Anselm", "Voss");
    Answer("Kingfisher");
    // Kingfisher is the yard's word, so the count stays at the one opening from before.
    EXPECT_EQ(opened.size(), 1u);
    Answer("weir");
    EXPECT_EQ(opened, (std::vector<std::string>{"Yard", "Cellar"}));
}

// The lists offer a name and a mailbox's second passwords only once their action has run; a closed letter fills the
// name lists again.
TEST_F(SignIn, TheListsOfferWhatTheirActionsHaveUnlocked) {
    Open(/*dropDowns=*/true);
    EXPECT_EQ(Offered("Name"), std::vector<std::string>{"Ida"});
    EXPECT_EQ(Offered("Surname"), std::vector<std::string>{"Hale"});
    // Unlock has not run, so the yard offers no choices, not even its wrong ones.
    Panel()->FillAvailableAddPasswords(Resources::Load<Mailbox>("Mail/Yard"));
    EXPECT_TRUE(Offered("Second/Word").empty());

    // Running the action changes nothing on the screen by itself; the lists keep what they were
    // last filled with.
    Adv::advActionsManager::GetInstance()->GetAction("Table", "Unlock")->SetExecuted(true);
    EXPECT_EQ(Offered("Name"), std::vector<std::string>{"Ida"}) << "not until the lists are filled again";
    WriteResource("Mail/Letter.json", R"({"$type": "Minigames.Email.Letter", "RefName": "Test_Letter"})");
    // The letter belongs to no mailbox here. Closing it is enough to have the name lists filled
    // again, now with Tomas.
    Resources::Load<Letter>("Mail/Letter")->Close();
    EXPECT_EQ(Offered("Name"), (std::vector<std::string>{"Ida", "Tomas"}));
    EXPECT_EQ(Offered("Surname"), (std::vector<std::string>{"Hale", "Brannock"}));

    // Picked from the lists, the yard asks, and its choices come up: the wrong one, then the right one.
    Find<UI::Dropdown>(Path("Panel/Name"))->SetValue(1);
    // Index 1 is the second entry, Brannock. The two lists are picked separately, so both have to
    // be set.
    Find<UI::Dropdown>(Path("Panel/Surname"))->SetValue(1);
    Panel()->AuthenticationClick();
    Step();
    EXPECT_TRUE(Shown("Second"));
    EXPECT_EQ(Offered("Second/Word"), (std::vector<std::string>{"Heron", "Kingfisher"}));
    // One wrong word comes first, so index 1 is the right one, Kingfisher.
    Find<UI::Dropdown>(Path("Panel/Second/Word"))->SetValue(1);
    Panel()->AddVerificationClick();
    // No step lies between the click and this check: the mailbox opens within the click itself.
    EXPECT_EQ(opened, std::vector<std::string>{"Yard"});
}

TEST_F(SignIn, AMissingInputOrNamesListIsNamedAndTheEntryIsEmpty) {
    // The panel below names no surname input, has no names container and no list for second
    // passwords. Each gap is logged under its own message.
    ExpectError("AuthenticationController:: SurnameInput is not selected in object + Panel");
    ExpectError("AuthentificationNamesContainer is not founded in object Panel");
    ExpectError("FillAvailableAddPasswords:: addVerificationDropDown == null! object = Panel");
    PiecesFixture::Open(R"(
        "Mail": {"MailboxesContainer": {"Mailboxes": ["Mail/Hall"]}, "MailboxController": {}},
        "Panel": {"AuthenticationController": {"UseDropDownLists": true, "NameInput": "Name", "ErrorWindow": "Error",
                                               "AddVerificationPanel": "Second"},
                  "children": {"Name": {"Dropdown": {}}, "Error": {}, "Second": {}}})");
    Step(2);
    // With no surname input and nothing in the name list, the entry is empty, and the click ends
    // in the ordinary refusal.
    Panel()->AuthenticationClick();
    EXPECT_TRUE(Shown("Error")) << "an empty name is nobody's";
    // The hall asks for no second password, yet the missing list is still reported.
    Panel()->FillAvailableAddPasswords(Resources::Load<Mailbox>("Mail/Hall"));
}

} // namespace
