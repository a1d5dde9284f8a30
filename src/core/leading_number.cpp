/*
 * Scans the text by hand and passes only the collected sign, digits and point to strtod, so
 * trailing text never reaches it.
 */
#include "core/leading_number.h"

#include <cstdlib>
#include <string>

namespace gw::core {

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else if (c != ' ') {
            break;
        }
    }
    // A sign or point without digits reads as 0. "-3.5kg" gives -3.5, and "1.2.3" stops at the
    // second point, giving 1.2.
    if (!digit) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace gw::core
