// Downloaded pictures: the size is read from the PNG or JPEG header before decoding; other files, cut
// headers and pictures above the limit give no texture.
#include "engine/render/PictureDecoder.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureDecoderTest, TheHeaderGivesTheSize) {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(PictureDecoder::ProbeSize(PngHeader(300, 200), width, height));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    // A JPEG with an application segment before its frame header (SOF0: 8-bit, 480 high, 640 wide).
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80", 17);
    EXPECT_TRUE(PictureDecoder::ProbeSize(jpeg, width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    for (const std::string& bad :
         {std::string("GIF89a....."), PngHeader(0, 10), PngHeader(300, 200).substr(0, 20), jpeg.substr(0, 12),
          std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::string()}) {
        EXPECT_FALSE(PictureDecoder::ProbeSize(bad, width, height));
    }
}

TEST(PictureDecoderTest, OnlyPicturesWithinTheLimitBecomeTextures) {
    auto device = RenderDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
    const std::optional<std::string> avatar =
        ReadFile(std::string(DEADROCK_SOURCE_DIR) + "/tests/data/ranking_avatar.png");
    ASSERT_TRUE(avatar.has_value());
    const auto texture = PictureDecoder::Decode(*device, *avatar, 512, "avatar");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 128);
    EXPECT_EQ(PictureDecoder::Decode(*device, *avatar, 100, "avatar"), nullptr);
    // A header claiming a huge picture is refused before anything is unpacked.
    EXPECT_EQ(PictureDecoder::Decode(*device, PngHeader(40000, 40000), 512, "bomb"), nullptr);
    EXPECT_EQ(PictureDecoder::Decode(*device, PngHeader(64, 64), 512, "cut"), nullptr);
}

}  // namespace
}  // namespace engine
