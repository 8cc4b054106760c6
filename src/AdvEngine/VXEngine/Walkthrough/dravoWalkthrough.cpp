/*
 * Drives the walkthrough screen from the parsed guide. Creation loads the titles and pages, sets
 * up the page changer and restores the saved view. From then on a chapter click asks the page
 * changer for a page, and its change event clears the places, fills them from Items and saves the
 * page number. Items is one flat list cut into pages of PlaceCount() entries, so page numbers
 * depend on how many places the screen has.
 */
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthrough.h"

#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughButtons.h"
#include "AdvEngine/VXEngine/Walkthrough/dravoWalkthroughItemPlace.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cctype>

ENGINE_TYPE(VX::dravoWalkthrough, Engine::Component, Content, Pages, Placeholders, PageChanger);

namespace VX {

namespace {

constexpr std::string_view PagesVar = "Pages";
constexpr std::string_view CurrentPageVar = "_CurrentPage_";

template <class T> T LoadSaved(std::string_view name, T fallback) {
    // The fallback serves a profile that has no such variable yet.
    if (!Profile::IsLocalVarExist(name, dravoWalkthrough::SavedLocation)) return fallback;
    return Profile::LoadLocalVar<T>(name, dravoWalkthrough::SavedLocation);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

std::string dravoWalkthrough::GuideResourceName() {
    std::string language = UI::Localization::CurrentLanguage();
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::toupper(c); });
    return "Walkthrough/walkthrough_" + language;
}

void dravoWalkthrough::OnCreate() {
    if (Placeholders.empty()) Placeholders = Owner().GetComponentsInChildren<dravoWalkthroughItemPlace>();
    // The places and the guide must both be there before the page changer is set up, since the
    // page count is worked out from them.
    LoadFromXML();
    InitializePageChanger();
    pagesOpen_ = LoadSaved<bool>(PagesVar, false);
    if (Content) {
        // Runs before Content may be switched off, because the button search does not ask for
        // inactive objects.
        ShowChapterButtons();
        Content->SetActive(!pagesOpen_);
    }
    Show(Pages, pagesOpen_);
}

void dravoWalkthrough::OnDestroy() {
    // The page changer may belong to another object, so the handler is taken off before this one
    // goes.
    if (PageChanger) PageChanger->OnPageChange.Remove(this, &dravoWalkthrough::OnPageChange);
}

void dravoWalkthrough::LoadFromXML() {
    const std::string name = GuideResourceName();
    const std::optional<std::string> text = Resources::LoadText(name);
    // A missing text and a malformed one end in the same error, and both lists stay as they were.
    // A second successful load would add every title and page again.
    const std::optional<WalkthroughGuide> guide = text ? WalkthroughGuide::Parse(*text) : std::nullopt;
    if (!guide) {
        Log::Error("Error loading " + name, *this);
        return;
    }
    Chapters.insert(Chapters.end(), guide->Chapters.begin(), guide->Chapters.end());
    Items.insert(Items.end(), guide->Items.begin(), guide->Items.end());
}

void dravoWalkthrough::InitializePageChanger() {
    if (!PageChanger) PageChanger = Owner().GetComponent<PageChange>();
    if (!PageChanger) {
        Log::Error("PageChanger == null!", *this);
        return;
    }
    // Subscribed before the saved page is set below, so that a change raised by that call already
    // fills the places.
    PageChanger->OnPageChange.Add(this, &dravoWalkthrough::OnPageChange);
    const int places = PlaceCount();
    // Rounds up so that a last, partly filled page counts: 7 items on 3 places give (7 + 2) / 3 =
    // 3 pages. No places means no pages, which also avoids dividing by zero.
    PageChanger->SetNumPages(places == 0 ? 0 : (static_cast<int>(Items.size()) + places - 1) / places);
    PageChanger->SetCurrentPage(LoadSaved<int>(CurrentPageVar, 0));
}

void dravoWalkthrough::ShowChapterButtons() {
    for (const Ref<dravoWalkthroughChapterButton>& button :
         Content->GetComponentsInChildren<dravoWalkthroughChapterButton>()) {
        // Buttons whose index has no title in this language's guide are hidden rather than left
        // blank.
        const bool known = button->Chapter >= 0 && button->Chapter < static_cast<int>(Chapters.size());
        button->Owner().SetActive(known);
        if (!known || !button->Label) continue;
        if (const Ref<UI::Text> label = button->Label->GetComponent<UI::Text>())
            label->SetText(Chapters[button->Chapter]);
    }
}

void dravoWalkthrough::OnPageChange(int /*oldPage*/, int newPage) {
    // ShowPage writes only the places that have an item, so the old page must be cleared first or
    // its rest would stay on a short last page.
    ClearPage();
    ShowPage(newPage);
    Profile::SaveLocalVar(CurrentPageVar, newPage, SavedLocation);
}

void dravoWalkthrough::ClearPage() {
    for (const Ref<dravoWalkthroughItemPlace>& place : Placeholders) {
        if (place) place->Clear();
    }
}

void dravoWalkthrough::ShowPage(int page) {
    const int places = PlaceCount();
    for (int i = 0; i < places; ++i) {
        // With 3 places, place 1 of page 2 shows item 1 + 2 * 3 = 7. A negative sum becomes a huge
        // size_t and is skipped by the range check.
        const size_t index = static_cast<size_t>(i + page * places);
        if (index >= Items.size() || !Placeholders[i]) continue;
        const dravoWalkthroughItem& item = Items[index];
        Placeholders[i]->SetText(item.DescriptionText());
        Placeholders[i]->SetImage(item.ImageName);
    }
}

int dravoWalkthrough::GetChapterFirstPage(const std::string& chapter) const {
    const int places = PlaceCount();
    if (places == 0) return 0;
    // Takes the first page entry whose heading equals the title exactly, so the title in the table
    // of contents and the h2 text must match; otherwise the result is page 0.
    const auto found = std::ranges::find(Items, chapter, &dravoWalkthroughItem::ChapterName);
    if (found == Items.end()) return 0;
    // Rounds down to the page that holds the entry: item 7 on 3 places is on page 2, where the
    // chapter starts at the second place.
    return static_cast<int>(found - Items.begin()) / places;
}

void dravoWalkthrough::ChapterClick(Ref<dravoWalkthroughChapterButton> button) {
    const int chapter = button->Chapter;
    // An index without a title leaves the current page as it is, and the pages still open.
    if (PageChanger && chapter >= 0 && chapter < static_cast<int>(Chapters.size()))
        PageChanger->SetCurrentPage(GetChapterFirstPage(Chapters[chapter]));
    Show(Content, false);
    Show(Pages, true);
    Profile::SaveLocalVar(PagesVar, true, SavedLocation);
}

void dravoWalkthrough::ContentClick() {
    Show(Content, true);
    Show(Pages, false);
    Profile::SaveLocalVar(PagesVar, false, SavedLocation);
}

} // namespace VX
