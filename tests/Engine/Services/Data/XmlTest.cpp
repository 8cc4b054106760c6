/*
 * Checks that XML is read into a tree of XmlNode values, searched, edited and written back without
 * changing its text. White space is the delicate part: indentation between elements may come and
 * go, but text inside an element must survive exactly. Reading is tested on a fixed document,
 * writing by comparing a built tree with its own output parsed again, and failures by the error
 * text that Parse fills in.
 */
#include "support/GameTest.h"

#include "Engine/Services/Data/Xml.h"

using namespace Engine;

namespace {

using XmlTest = GameTest;

// The sample holds the awkward cases together: a comment before the root, an entity in an
// attribute, text with a line break and a tab, an element holding only a tab, a CDATA section and
// an element without content.
constexpr std::string_view kWalkthrough = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- written by the generator -->
<walkthrough lang="ru">
  <chapter id="1" title="Вход &amp; выход">
    <page number="001">
      <text>Найдите ключ.
	Затем откройте дверь.</text>
      <image src="Staging/001.png"/>
    </page>
    <page number="002"><text>	</text><text><![CDATA[<b>bold</b>]]></text></page>
  </chapter>
  <chapter id="2"/>
</walkthrough>
)";

TEST_F(XmlTest, ReadsElementsInOrderWithTheirTextWhole) {
    std::string error;
    const std::optional<XmlNode> root = XmlNode::Parse(kWalkthrough, &error);
    ASSERT_TRUE(root) << error;

    EXPECT_EQ(root->Name(), "walkthrough");
    EXPECT_EQ(root->Attribute("lang"), "ru");
    EXPECT_EQ(root->Attribute("missing", "none"), "none");
    const std::vector<const XmlNode*> chapters = root->ChildElements("chapter");
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[0]->Attribute("title"), "Вход & выход");
    EXPECT_EQ(chapters[1]->Attribute("id"), "2");

    // FindAll looks through nested levels and keeps document order, so the text of page 001 comes
    // before the two of page 002. ChildElements above is asked only for direct children.
    const std::vector<const XmlNode*> texts = root->FindAll("text");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0]->Text(), "Найдите ключ.\n\tЗатем откройте дверь.");
    EXPECT_EQ(texts[1]->Text(), "\t") << "a lone tab is text, not indentation";
    EXPECT_EQ(texts[2]->Text(), "<b>bold</b>");
    EXPECT_EQ(root->Find("image")->Attribute("src"), "Staging/001.png");
    // The search begins with the element itself and returns a pointer into the tree, not a copy.
    EXPECT_EQ(root->Find("walkthrough"), &*root);
    EXPECT_EQ(root->Find("nothing"), nullptr);
}

TEST_F(XmlTest, WritesIndentedAndReadsBackTheSame) {
    XmlNode root("walkthrough");
    // Add returns the node as stored in root, so edits through page show up in what root writes. A
    // parser turns a raw tab or line break in an attribute into a space, so the note comes back
    // equal only if they are written as character references.
    XmlNode& page = root.Add(XmlNode("page")).SetAttribute("number", "001").SetAttribute("note", "a\tb\nc \"q\" <&>");
    page.Add(XmlNode("text")).AddText("line one\n\tline two  ");
    page.Add(XmlNode("mixed")).AddText("before ").Children(); // Text beside an element keeps its spaces.
    page.Children().back().Add(XmlNode("b")).AddText("bold");
    page.Children().back().AddText(" after");
    // Setting an existing attribute replaces its value: the output must say 002, not 001.
    page.SetAttribute("number", "002");
    root.Add(XmlNode("empty"));

    const std::string written = root.Write();
    EXPECT_THAT(written, testing::StartsWith("<?xml"));
    EXPECT_THAT(written, testing::HasSubstr("\n  <page number=\"002\""));
    // An element with only text stays on one line, since added indentation would become part of
    // its text. The trailing spaces count too.
    EXPECT_THAT(written, testing::HasSubstr("\n    <text>line one\n\tline two  </text>\n"));
    const std::optional<XmlNode> read = XmlNode::Parse(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, root);
    // Text joins the text of nested elements in order, here "before ", "bold" and " after".
    EXPECT_EQ(read->Find("mixed")->Text(), "before bold after");
    // With an indent of zero the tree must still read back as equal.
    EXPECT_EQ(XmlNode::Parse(root.Write(0)), root);
}

TEST_F(XmlTest, MalformedTextSaysWhere) {
    // In turn: nothing at all, a wrong closing tag, an unquoted attribute value, no element, and a
    // second root.
    for (const char* text : {"", "<a><b></a>", "<a>\n  <b x=1/>\n</a>", "just text", "<a></a><b/>"}) {
        std::string error;
        EXPECT_EQ(XmlNode::Parse(text, &error), std::nullopt) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    (void)XmlNode::Parse("<a>\n  <b x=1/>\n</a>", &error);
    EXPECT_THAT(error, testing::HasSubstr("line 2"));
}

} // namespace
