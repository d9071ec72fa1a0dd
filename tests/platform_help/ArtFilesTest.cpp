// ArtFilesTest.cpp - the title picture, the icon and the data-entry button
// faces are what the program expects of them: 16-colour images of their sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads picture files as raw bytes and checks header fields at fixed offsets, without decoding the
// images. A file that cannot be opened gives an empty vector, so the size assertion at the start
// of each test catches it. That assertion must stay first, because the number readers do no bounds
// checks. Beyond the fields, the tests compute how long a file of the given dimensions must be.
std::vector<unsigned char> read_bytes(const std::string& name) {
    std::ifstream in(std::string(QV_BITMAP_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lowest byte comes first: 76 00 00 00 in hexadecimal gives 118. The caller must leave four
// bytes from the offset.
std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
}

std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

struct BitmapCase {
    const char* file;
    int width;
    int height;
};

class SixteenColourBitmap : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(SixteenColourBitmap, HasItsSizeAndFourBitsAPixel) {
    const BitmapCase& c = GetParam();
    std::vector<unsigned char> b = read_bytes(c.file);
    // 118 is the 14-byte file header, the 40-byte information header and 16 palette entries of 4
    // bytes.
    ASSERT_GE(b.size(), 118u) << c.file;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size()) << "file size in the header";
    EXPECT_EQ(u32(b, 14), 40u) << "information header";
    EXPECT_EQ(static_cast<int>(u32(b, 18)), c.width);
    // A positive height means the bottom row is stored first; a top-down file would have a
    // negative one and fail here.
    EXPECT_EQ(static_cast<int>(u32(b, 22)), c.height) << "bottom-up rows";
    EXPECT_EQ(u16(b, 28), 4) << "bits per pixel";
    EXPECT_EQ(u32(b, 30), 0u) << "uncompressed";
    // Rows are padded to whole groups of 4 bytes: 20 pixels are 80 bits and take 12 bytes, 256
    // pixels take 128. A button file is thus 118 + 12 x 20 = 358 bytes.
    std::size_t row = ((static_cast<std::size_t>(c.width) * 4 + 31) / 32) * 4;
    EXPECT_EQ(u32(b, 10), 14u + 40u + 16u * 4u) << "pixels follow a palette of 16";
    EXPECT_EQ(b.size(), u32(b, 10) + row * static_cast<std::size_t>(c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SixteenColourBitmap,
    ::testing::Values(BitmapCase{"Bitmap_1.bmp", 256, 256}, BitmapCase{"Button_First.bmp", 20, 20},
                      BitmapCase{"Button_Last.bmp", 20, 20}, BitmapCase{"Button_Forward.bmp", 20, 20},
                      BitmapCase{"Button_Back.bmp", 20, 20}, BitmapCase{"Button_Delete.bmp", 20, 20}));

TEST(Icon, IsOne32By32SixteenColourImage) {
    std::vector<unsigned char> b = read_bytes("Icon_1.ico");
    // The 22 bytes are the 6-byte icon header and one 16-byte directory entry. The image takes 32
    // x 32 / 2 = 512 bytes and the mask 32 x 32 / 8 = 128.
    ASSERT_GE(b.size(), 22u + 40u + 64u + 512u + 128u);
    EXPECT_EQ(u16(b, 0), 0);
    EXPECT_EQ(u16(b, 2), 1) << "an icon";
    EXPECT_EQ(u16(b, 4), 1) << "one image";
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 16) << "colours";
    EXPECT_EQ(u16(b, 12), 4) << "bits per pixel";
    std::uint32_t size = u32(b, 14);
    std::uint32_t offset = u32(b, 18);
    // The single image must reach exactly to the end of the file, with nothing after it.
    EXPECT_EQ(offset + size, b.size());
    EXPECT_EQ(u32(b, offset + 4), 32u);
    // The height counts both parts stacked, 32 rows of colour and 32 of mask, although the
    // directory entry says 32.
    EXPECT_EQ(u32(b, offset + 8), 64u) << "colour image and mask";
    EXPECT_EQ(u16(b, offset + 14), 4);
    EXPECT_EQ(size, 40u + 64u + 512u + 128u) << "header, palette, 4-bit image, 1-bit mask";
}

} // namespace
