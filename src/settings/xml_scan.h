#pragma once
// A small XML reader for editing files that other programs share with us
// (the desktop's recently-used.xbel): it finds elements and attributes and
// remembers where each lies in the text, so that an edit can replace exactly
// the part it changes and leave every other byte as it was. It checks that
// the document is well formed as far as an edit needs (balanced and properly
// nested elements, closed comments, quoted attributes, one root); DTDs,
// namespaces and encodings other than UTF-8 are not interpreted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::settings::xml {

struct Attribute {
    std::string name;
    std::string value;  // entities and character references resolved
};

struct Element {
    std::string name;  // qualified, e.g. "bookmark:application"
    std::vector<Attribute> attributes;
    std::size_t begin = 0;     // offset of '<' of the start tag
    std::size_t tagEnd = 0;    // just past the start tag's '>'
    std::size_t innerEnd = 0;  // offset of the end tag's '<'; tagEnd for an empty-element tag
    std::size_t end = 0;       // just past the element
    bool selfClosing = false;
    std::vector<Element> children;

    const Attribute* attribute(std::string_view attributeName) const;
    // Direct children with this name, in document order.
    std::vector<const Element*> childrenNamed(std::string_view childName) const;
};

struct Document {
    Element root;
};

// nullopt when the text is not a well-formed document in the sense above, or
// nests deeper than maxDepth.
std::optional<Document> Parse(std::string_view text, std::size_t maxDepth = 64);

// Text made safe for an attribute value in double quotes, or for content.
std::string Escape(std::string_view text);

}  // namespace gw::settings::xml
