#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Walkthrough/WalkthroughGuide.h"

namespace VX {

class PageChange;
class dravoWalkthroughItemPlace;
class dravoWalkthroughChapterButton;

/// The walkthrough viewer: reads the guide of the player's language when its screen is made, shows the table of
/// contents or the pages, and remembers which, and the page, in the profile.
class dravoWalkthrough : public Component {
public:
    /// The location whose profile variables keep the open view and page.
    static constexpr std::string_view SavedLocation = "dravoWalkthrough";

    Ref<SceneObject> Content;
    Ref<SceneObject> Pages;
    /// The places of one page in display order; when empty at start, the active places below the viewer.
    std::vector<Ref<dravoWalkthroughItemPlace>> Placeholders;
    Ref<PageChange> PageChanger;
    std::vector<std::string> Chapters;
    std::vector<dravoWalkthroughItem> Items;

    /// "Walkthrough/walkthrough_" and the current language in upper case.
    static std::string GuideResourceName();
    /// Appends the guide of the current language to Chapters and Items.
    void LoadFromXML();
    void InitializePageChanger();
    void OnPageChange(int oldPage, int newPage);
    void ClearPage();
    void ShowPage(int page);
    int GetChapterFirstPage(const std::string& chapter) const;
    void ChapterClick(Ref<dravoWalkthroughChapterButton> button);
    void ContentClick();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowChapterButtons();
    int PlaceCount() const { return static_cast<int>(Placeholders.size()); }

    bool pagesOpen_ = false;
};

} // namespace VX
