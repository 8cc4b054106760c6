/*
 * Converts between pugixml documents and XmlNode trees, and searches and edits those trees. Parse
 * lets the library read the text, then copies the single top element into nodes that own their
 * strings; Write goes the other way through a temporary document. No library object outlives
 * either call, so nodes can be copied and compared as plain values. Searches by name return
 * pointers into the tree, which hold only while the vectors that contain those nodes stay
 * unchanged.
 */
#include "Engine/Services/Data/Xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

/// Text keeps its white space, even a lone tab or line feed; only the indentation between elements goes.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata_single;

XmlNode FromLibrary(const pugi::xml_node& element) {
    XmlNode node(element.name());
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // When a name is repeated, SetAttribute keeps the first one's place and the last one's
        // value.
        node.SetAttribute(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) {
            node.Add(FromLibrary(child));
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // CDATA becomes ordinary text, and is written back escaped rather than as CDATA.
            // Neighbouring runs are not merged, so text followed by CDATA gives two nodes.
            node.AddText(child.value());
        }
    }
    return node;
}

// `parent` is a light handle, so passing it by value still changes the document behind it.
void ToLibrary(const XmlNode& node, pugi::xml_node parent) {
    if (node.IsText()) {
        parent.append_child(pugi::node_pcdata).set_value(node.Value().c_str());
        return;
    }
    pugi::xml_node element = parent.append_child(node.Name().c_str());
    for (const auto& [name, value] : node.Attributes()) element.append_attribute(name.c_str()) = value.c_str();
    for (const XmlNode& child : node.Children()) ToLibrary(child, element);
}

std::string Where(std::string_view text, ptrdiff_t offset) {
    const std::string_view before = text.substr(0, std::clamp<size_t>(size_t(offset), 0, text.size()));
    const size_t line = std::ranges::count(before, '\n') + 1;
    const size_t lineStart = before.rfind('\n');
    const size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

// Parents come before their children. The starting node itself is not visited, and `visit` is
// passed by reference so that all levels share its state.
template <class Visit> void VisitDescendants(const XmlNode& node, Visit& visit) {
    for (const XmlNode& child : node.Children()) {
        if (child.IsText()) continue;
        visit(child);
        VisitDescendants(child, visit);
    }
}

} // namespace

XmlNode XmlNode::TextNode(std::string text) {
    XmlNode node;
    node.text_ = std::move(text);
    return node;
}

std::optional<XmlNode> XmlNode::Parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kParseOptions);
    const auto elements = document.children();
    // pugixml accepts several elements at the top level, so they have to be counted here.
    const auto count = std::ranges::count(elements, pugi::node_element, &pugi::xml_node::type);
    if (result && count == 1) return FromLibrary(document.document_element());
    // On success `error` is left untouched, so callers should go by the returned value.
    if (error) {
        *error = !result      ? fmt::format("{} at {}", result.description(), Where(text, result.offset))
                 : count == 0 ? "there is no element"
                              : "there is more than one top element";
    }
    return std::nullopt;
}

std::string XmlNode::Write(int indent) const {
    pugi::xml_document document;
    ToLibrary(*this, document);
    std::ostringstream out;
    const unsigned format = indent > 0 ? pugi::format_indent : pugi::format_raw;
    // The lower bound of 1 keeps a negative `indent` from turning into a huge size; raw output
    // does not use the string.
    document.save(out, std::string(size_t(std::max(indent, 1)), ' ').c_str(), format, pugi::encoding_utf8);
    return out.str();
}

std::string XmlNode::Text() const {
    if (IsText()) return text_;
    std::string text;
    for (const XmlNode& child : children_) text += child.Text();
    return text;
}

// The pointer is into the attribute list, so adding an attribute may invalidate it.
const std::string* XmlNode::FindAttribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes_, name, &XmlAttribute::first);
    return found == attributes_.end() ? nullptr : &found->second;
}

std::string XmlNode::Attribute(std::string_view name, std::string_view fallback) const {
    const std::string* value = FindAttribute(name);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return value ? *value : std::string(fallback);
}

XmlNode& XmlNode::SetAttribute(std::string_view name, std::string value) {
    if (const auto found = std::ranges::find(attributes_, name, &XmlAttribute::first); found != attributes_.end()) {
        found->second = std::move(value);
    } else {
        attributes_.emplace_back(std::string(name), std::move(value));
    }
    return *this;
}

std::vector<const XmlNode*> XmlNode::ChildElements(std::string_view name) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& child : children_) {
        // Text nodes have an empty name, so without the first test an empty `name` would match
        // them.
        if (!child.IsText() && child.name_ == name) found.push_back(&child);
    }
    return found;
}

const XmlNode* XmlNode::Find(std::string_view name) const {
    if (!IsText() && name_ == name) return this;
    for (const XmlNode& child : children_) {
        // Searches each child's whole subtree before the next child, so a deep match in an earlier
        // child wins over a direct child further on.
        if (const XmlNode* found = child.Find(name)) return found;
    }
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::FindAll(std::string_view name) const {
    std::vector<const XmlNode*> found;
    if (!IsText() && name_ == name) found.push_back(this);
    auto visit = [&](const XmlNode& node) {
        // Needs no text check, because VisitDescendants skips text nodes.
        if (node.name_ == name) found.push_back(&node);
    };
    VisitDescendants(*this, visit);
    return found;
}

XmlNode& XmlNode::Add(XmlNode child) { return children_.emplace_back(std::move(child)); }

// Answers the new text node rather than this element, so calls do not chain as SetAttribute's do.
XmlNode& XmlNode::AddText(std::string text) { return Add(TextNode(std::move(text))); }

} // namespace Engine
