#include "settings/xml_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace gw::settings::xml {
namespace {

// One element with `count` attributes a0..a{count-1}, and `repeat` as one more name when not empty.
std::string ManyAttributes(int count, const std::string& repeat) {
    std::string text = "<xbel";
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"v\"";
    if (!repeat.empty()) text += " " + repeat + "=\"w\"";
    return text + "/>";
}

TEST(XmlScan, DuplicateAttributesAreRefusedWhereverTheyAre) {
    struct Case {
        const char* text;
        bool wellFormed;
    };
    const Case cases[] = {
        {"<a x='1' y='2'/>", true},
        {"<a x='1' x='2'/>", false},
        {"<a x='1' y='2' x='3'/>", false},
        {"<a x='1'><b x='2'/></a>", true},           // the same name on another element
        {"<a x='1' X='2'/>", true},                  // names are case-sensitive
        {"<a b:x='1' x='2'/>", true},                // a prefix makes another name
        {"<a><b x='1' x='1'/></a>", false},          // in a child too
        {"<a x='1'  x = \"1\" ></a>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text).has_value(), c.wellFormed) << c.text;
}

TEST(XmlScan, ManyAttributesOnOneElement) {
    const auto doc = Parse(ManyAttributes(80000, ""));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->root.attributes.size(), 80000u);
    EXPECT_EQ(doc->root.attribute("a79999")->value, "v");
    EXPECT_FALSE(Parse(ManyAttributes(80000, "a0")));
    EXPECT_FALSE(Parse(ManyAttributes(80000, "a79999")));
}

}  // namespace
}  // namespace gw::settings::xml
