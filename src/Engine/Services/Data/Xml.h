#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using XmlAttribute = std::pair<std::string, std::string>;

/// An XML element, or a run of text when it has no name. Children keep their order, and text keeps its tabs and line
/// feeds exactly.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(std::string name) : name_(std::move(name)) {}
    static XmlNode TextNode(std::string text);

    /// None, with `error` set (line and column), when the text is not well-formed XML. Comments and processing
    /// instructions are dropped; the answer is the top element.
    static std::optional<XmlNode> Parse(std::string_view text, std::string* error = nullptr);
    /// With an XML declaration, and children one to a line at `indent` spaces, except inside an element that holds
    /// text, which is written as it is.
    std::string Write(int indent = 2) const;

    bool IsText() const { return name_.empty(); }
    const std::string& Name() const { return name_; }
    /// A text node's own text.
    const std::string& Value() const { return text_; }
    /// All the text in and below this node, in order.
    std::string Text() const;

    /// None when absent.
    const std::string* FindAttribute(std::string_view name) const;
    std::string Attribute(std::string_view name, std::string_view fallback = {}) const;
    const std::vector<XmlAttribute>& Attributes() const { return attributes_; }
    /// Replaces the value, or adds the attribute at the end.
    XmlNode& SetAttribute(std::string_view name, std::string value);

    const std::vector<XmlNode>& Children() const { return children_; }
    std::vector<XmlNode>& Children() { return children_; }
    /// The child elements of that name, in order.
    std::vector<const XmlNode*> ChildElements(std::string_view name) const;
    /// The first element of that name in and below this one, in document order; null when there is none.
    const XmlNode* Find(std::string_view name) const;
    /// Every such element, in document order.
    std::vector<const XmlNode*> FindAll(std::string_view name) const;

    /// Answers the new child, which stays where it is until the next child is added here.
    XmlNode& Add(XmlNode child);
    XmlNode& AddText(std::string text);

    bool operator==(const XmlNode&) const = default;

private:
    std::string name_;
    std::string text_;
    std::vector<XmlAttribute> attributes_;
    std::vector<XmlNode> children_;
};

} // namespace Engine
