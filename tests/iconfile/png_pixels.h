#pragma once
// The pixels of a PNG file, read by the project's own decoder; a file that
// does not decode fails the test and gives an empty image.
#include <gtest/gtest.h>

#include <string>

#include "core/file_test_support.h"
#include "iconfile/decode.h"
#include "iconfile/picture.h"

namespace gw::iconfile::test {

inline RgbaImage ReadPngPixels(const std::string& path) {
    const Result<Picture> picture = DecodePng(core::test::ReadFile(path));
    EXPECT_TRUE(picture.ok()) << path << ": " << (picture ? "" : picture.error().message());
    return picture ? ToRgba(picture.value()) : RgbaImage();
}

}  // namespace gw::iconfile::test
