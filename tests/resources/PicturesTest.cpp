// PicturesTest.cpp - every bitmap and icon the script names is compiled in
// and decodes to a picture of its size, through the store and LoadBitmap.
#include "platform/gdi/Gdi.h"
#include "tests/resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Picture {
    const char* name;
    bool icon;
    int width;
    int height;
};

class ProgramPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ProgramPicture, ResolvesAndDecodesToItsSize) {
    const Picture& want = GetParam();
    auto image =
        want.icon ? ResourceStore::instance().icon(want.name) : ResourceStore::instance().bitmap(want.name);
    ASSERT_TRUE(image.ok()) << image.message();
    EXPECT_EQ(image.value().width, want.width);
    EXPECT_EQ(image.value().height, want.height);
    ASSERT_EQ(image.value().pixels.size(), static_cast<std::size_t>(want.width * want.height));
    // A real picture, not one flat colour.
    bool varied = false;
    for (std::uint32_t pixel : image.value().pixels) {
        varied = varied || pixel != image.value().pixels.front();
    }
    EXPECT_TRUE(varied);
}

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.name;
}

std::string picture_name(const ::testing::TestParamInfo<Picture>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Program, ProgramPicture,
    ::testing::Values(Picture{"Bitmap_1", false, 256, 256}, Picture{"Icon_1", true, 32, 32},
                      Picture{"Button_First", false, 20, 20}, Picture{"Button_Last", false, 20, 20},
                      Picture{"Button_Forward", false, 20, 20}, Picture{"Button_Back", false, 20, 20},
                      Picture{"Button_Delete", false, 20, 20}),
    picture_name);

// The start-up code loads the title picture by name, as a GDI bitmap.
TEST(ProgramPictures, TitlePictureLoadsAsABitmap) {
    ResourceStore::instance().reset();
    HBITMAP bitmap = LoadBitmap("Bitmap_1");
    ASSERT_NE(bitmap, nullptr);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(GetBitmapSize(bitmap, &width, &height));
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    EXPECT_TRUE(DeleteObject(bitmap));
}

} // namespace
