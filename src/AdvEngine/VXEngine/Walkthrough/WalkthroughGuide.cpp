/*
 * Turns the guide's XML into a flat list of chapter titles and a flat list of pages. Parse reads
 * the titles from "toc" and the pages from "guide"; each page carries the heading that came before
 * it in its block, which is how the viewer later finds a chapter's pages.
 */
#include "AdvEngine/VXEngine/Walkthrough/WalkthroughGuide.h"

#include "Engine/Services/Data/Xml.h"

namespace VX {

using Engine::XmlNode;

namespace {

void ReadChapters(const XmlNode& toc, std::vector<std::string>& chapters) {
    for (const XmlNode* list : toc.ChildElements("ul")) {
        for (const XmlNode& entry : list->Children()) {
            // Text nodes between the elements are skipped, so each element gives one title, even
            // an empty one.
            if (!entry.IsText()) chapters.push_back(entry.Text());
        }
    }
}

dravoWalkthroughItem ReadPage(const XmlNode& page, const std::string& chapter) {
    dravoWalkthroughItem item;
    item.ChapterName = chapter;
    for (const XmlNode& child : page.Children()) {
        if (child.Name() == "img") item.ImageName = child.Attribute("src");
        if (child.Name() != "ul") continue;
        for (const XmlNode& line : child.Children()) {
            if (!line.IsText()) item.Descriptions.push_back(line.Text());
        }
    }
    return item;
}

void ReadChapterBlock(const XmlNode& block, std::vector<dravoWalkthroughItem>& items) {
    std::string chapter;
    for (const XmlNode& child : block.Children()) {
        // The heading holds for the pages after it until the next h2; pages before the first one
        // get an empty chapter name.
        if (child.Name() == "h2") chapter = child.Text();
        if (child.Name() == "page") items.push_back(ReadPage(child, chapter));
    }
}

} // namespace

std::string RemoveTabIndents(std::string text) {
    // The search resumes where it erased, so a run of five tabs loses three and keeps two.
    for (size_t at = text.find("\t\t\t"); at != std::string::npos; at = text.find("\t\t\t", at)) text.erase(at, 3);
    return text;
}

std::string dravoWalkthroughItem::DescriptionText() const {
    std::string joined;
    for (const std::string& line : Descriptions) joined += line;
    return RemoveTabIndents(std::move(joined));
}

std::optional<WalkthroughGuide> WalkthroughGuide::Parse(std::string_view xml) {
    const std::optional<XmlNode> root = XmlNode::Parse(xml);
    if (!root) return {};
    WalkthroughGuide guide;
    if (const XmlNode* toc = root->Find("toc")) ReadChapters(*toc, guide.Chapters);
    const XmlNode* body = root->Find("guide");
    // A missing section leaves its list empty and is no failure.
    if (!body) return guide;
    for (const XmlNode& block : body->Children()) {
        if (!block.IsText()) ReadChapterBlock(block, guide.Items);
    }
    return guide;
}

} // namespace VX
