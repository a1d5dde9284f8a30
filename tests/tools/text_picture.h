#pragma once
// Pictures written as rows of characters, one character per pixel, through a
// legend of colours.
#include <map>
#include <string>
#include <vector>

#include "core/image.h"

namespace gw::testing {

using Legend = std::map<char, core::Color>;

// The colours most test pictures are drawn in, and their legend.
constexpr core::Color kClear = core::kDefaultTransparent;
constexpr core::Color kRed = core::Rgb(255, 0, 0);
constexpr core::Color kGreen = core::Rgb(0, 255, 0);
constexpr core::Color kBlue = core::Rgb(0, 0, 255);
inline const Legend kPrimaryLegend = {{'.', kClear}, {'r', kRed}, {'b', kBlue}, {'g', kGreen}};

inline core::Image FromText(const std::vector<std::string>& rows, const Legend& legend) {
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    core::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, legend.at(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return img;
}

// Colours missing from the legend show as '?'.
inline std::vector<std::string> ToText(const core::Image& img, const Legend& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            char ch = '?';
            for (const auto& [k, c] : legend)
                if (c == img.pixel(x, y)) ch = k;
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace gw::testing
