// PngWriterTest.cpp - the PNG files the export and the copy write, read back
// chunk by chunk: check sums, header, and the pixels after undoing the row
// filter, for a picture whose rows differ and repeat.
#include "platform/gdi/PngWriter.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <vector>

namespace {

// Has a small picture encoded in memory, then takes the result apart and compares each pixel with
// its source. The chunks are walked first, which checks their sums and gathers the header and the
// compressed data; zlib then unpacks the data, and the rows are rebuilt from top to bottom because
// each depends on the one above. Numbers in the file are big-endian, and the reader goes through
// unsigned char so that bytes of 0x80 and above do not turn negative. It does no bounds check, so
// four bytes must follow the offset.
std::uint32_t be32(const std::string& s, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
           static_cast<unsigned char>(s[at + 3]);
}

TEST(PngWriter, RowsComeBackAsTheyWereDrawn) {
    constexpr int WIDTH = 5;
    constexpr int HEIGHT = 4;
    // Rows that differ from the one above, one that repeats it, and colours
    // that wrap around when one is taken from the other.
    const std::vector<std::vector<std::uint32_t>> picture = {
        {0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
        {0x00010203, 0xFFFEFDFC, 0xFF808080, 0xFF7F7F7F, 0xFFFFFFFF},
        {0x00010203, 0xFFFEFDFC, 0xFF808080, 0xFF7F7F7F, 0xFFFFFFFF},
        {0xFF000000, 0xFFFFFFFF, 0xFF102030, 0xFF0A0B0C, 0xFFFFFF00}};
    // The callback answers a pointer to the WIDTH pixels of the row asked for.
    const std::optional<std::string> png =
        png_of_rows(WIDTH, HEIGHT, [&](int row) { return picture[static_cast<std::size_t>(row)].data(); });
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    std::vector<std::string> types;
    std::string header;
    std::string data;
    // A chunk has 12 bytes around its body: length, type and check sum. The condition thus still
    // admits a chunk with an empty body, such as IEND.
    for (std::size_t at = 8; at + 12 <= png->size();) {
        const std::uint32_t length = be32(*png, at);
        const std::string type = png->substr(at + 4, 4);
        const std::string body = png->substr(at + 8, length);
        const auto* typed = reinterpret_cast<const Bytef*>(png->data() + at + 4);
        // The check sum covers the type and the body but not the length field, hence the start at
        // offset 4 and the 4 extra bytes.
        EXPECT_EQ(be32(*png, at + 8 + length), crc32(0L, typed, 4 + length)) << type;
        types.push_back(type);
        if (type == "IHDR") {
            header = body;
        } else if (type == "IDAT") {
            data += body;
        }
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    ASSERT_EQ(header.size(), 13U);
    EXPECT_EQ(be32(header, 0), static_cast<std::uint32_t>(WIDTH));
    EXPECT_EQ(be32(header, 4), static_cast<std::uint32_t>(HEIGHT));
    // Eight bits a sample, colour type 2 (RGB without alpha), then three zero bytes. The explicit
    // size is needed because the string contains zeros.
    EXPECT_EQ(header.substr(8), std::string("\x08\x02\x00\x00\x00", 5));

    const std::size_t stride = 1 + 3 * WIDTH;
    // Each row is a filter byte plus three bytes a pixel, here 16, so 64 in all. The spare byte
    // lets data that is one byte too long unpack and then fail the size check.
    std::vector<unsigned char> raw(stride * HEIGHT + 1);
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()), Z_OK);
    ASSERT_EQ(size, stride * HEIGHT);
    // The first row has none above it, and PNG takes that missing row as zeros.
    std::vector<unsigned char> above(stride, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        const unsigned char* row = &raw[stride * static_cast<std::size_t>(y)];
        ASSERT_EQ(row[0], 2) << "row " << y << " is not filtered against the one above";
        std::vector<unsigned char> line(stride, 0);
        for (std::size_t i = 1; i < stride; ++i) {
            // The sum wraps at 256: red goes from 255 to 1 in the first column, which is stored as
            // 2, and 2 + 255 = 257 gives 1 again.
            line[i] = static_cast<unsigned char>(row[i] + above[i]);
        }
        for (int x = 0; x < WIDTH; ++x) {
            const std::size_t i = 1 + 3 * static_cast<std::size_t>(x);
            const std::uint32_t rgb = (static_cast<std::uint32_t>(line[i]) << 16) |
                                      (static_cast<std::uint32_t>(line[i + 1]) << 8) | line[i + 2];
            // The file has no alpha, so the top byte is masked off and 0x00010203 comes back as
            // 0x010203.
            EXPECT_EQ(rgb, picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] & 0xFFFFFFu)
                << x << "," << y;
        }
        above = line;
    }
}

TEST(PngWriter, AnEmptyPictureHasNoFile) {
    // The cast gives the lambda the pointer type the callback needs; a bare nullptr would have a
    // type of its own.
    EXPECT_FALSE(png_of_rows(0, 10, [](int) { return static_cast<const std::uint32_t*>(nullptr); }));
    EXPECT_FALSE(png_of_rows(10, 0, [](int) { return static_cast<const std::uint32_t*>(nullptr); }));
}

} // namespace
