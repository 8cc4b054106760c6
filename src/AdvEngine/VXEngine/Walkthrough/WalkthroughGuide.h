#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VX {

/// One page entry of the guide: the screenshot's file name, its instruction lines and the chapter it belongs to.
struct dravoWalkthroughItem {
    std::string ImageName;
    std::vector<std::string> Descriptions;
    std::string ChapterName;

    /// The lines joined and stripped of the writer's three-tab indents, one instruction a line.
    std::string DescriptionText() const;
};

/// The walkthrough guide read from its XML text: the chapter titles of the table of contents and the pages in order.
struct WalkthroughGuide {
    std::vector<std::string> Chapters;
    std::vector<dravoWalkthroughItem> Items;

    /// Nothing when the text is not well-formed XML.
    static std::optional<WalkthroughGuide> Parse(std::string_view xml);
};

/// Deletes every run of three tabs, as the writer indents each line by three.
std::string RemoveTabIndents(std::string text);

} // namespace VX
