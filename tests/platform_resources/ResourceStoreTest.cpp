// ResourceStoreTest.cpp - the resource store: compiled-in scripts and
// pictures, lookups by name, LoadBitmap, and the errors for what is missing.
#include "platform/resources/ResourceStore.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ImageDC.h"

#include "platform/resources/ResourceFiles.h"
#include "tests/support/FifoGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The store is one object for the whole process, so each of these tests loads the script afresh
// and resets the store afterwards. Without the reset a test could pass on what an earlier one had
// left behind.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        Status loaded = ResourceStore::instance().load(":/qvtest/test.rc");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded script.
        ASSERT_TRUE(loaded.ok()) << loaded.message();
    }
    void TearDown() override { ResourceStore::instance().reset(); }
};

TEST_F(Store, FindsDialogsAndMenusByName) {
    auto dialog = ResourceStore::instance().dialog("Entry");
    ASSERT_TRUE(dialog.ok()) << dialog.message();
    EXPECT_EQ(dialog.value()->caption, "Entry Test");
    EXPECT_TRUE(ResourceStore::instance().menu("Main").ok());
    auto missing = ResourceStore::instance().menu("Menu_7");
    ASSERT_FALSE(missing.ok());
    // The message has to name the resource asked for, so that a failed lookup can be traced from
    // the text alone.
    EXPECT_NE(missing.message().find("Menu_7"), std::string::npos);
}

TEST_F(Store, DecodesCompiledInBitmapsAndIcons) {
    auto bitmap = ResourceStore::instance().bitmap("Face_First");
    ASSERT_TRUE(bitmap.ok()) << bitmap.message();
    EXPECT_EQ(bitmap.value().width, 16);
    EXPECT_EQ(bitmap.value().height, 12);
    // The mask drops the top byte, so only the colour is compared. Red is the high byte of the
    // rest: 0x00C800 is red 0, green 200, blue 0.
    EXPECT_EQ(bitmap.value().at(0, 0) & 0xFFFFFF, 0x00C800u);  // green top row
    EXPECT_EQ(bitmap.value().at(2, 5) & 0xFFFFFF, 0xC80000u);  // red left half
    EXPECT_EQ(bitmap.value().at(12, 5) & 0xFFFFFF, 0x0000C8u); // blue right half

    auto icon = ResourceStore::instance().icon("App_Icon");
    ASSERT_TRUE(icon.ok()) << icon.message();
    EXPECT_EQ(icon.value().width, 32);
    EXPECT_EQ(icon.value().height, 32);
    EXPECT_EQ(icon.value().at(16, 16) & 0xFFFFFF, 0x0000EBu);
}

TEST_F(Store, AFileTheScriptNamesButThatIsMissingIsAnError) {
    // SetUp has already loaded the script without complaint, so a picture file that is not there
    // shows up only when its bitmap is asked for. The error gives both the resource's name and the
    // file's.
    auto lost = ResourceStore::instance().bitmap("Lost_Bitmap");
    ASSERT_FALSE(lost.ok());
    EXPECT_NE(lost.message().find("Lost_Bitmap"), std::string::npos) << lost.message();
    EXPECT_NE(lost.message().find("missing.bmp"), std::string::npos) << lost.message();
}

TEST_F(Store, LoadBitmapDrawsThePicture) {
    HBITMAP bitmap = LoadBitmap("Face_First");
    ASSERT_NE(bitmap, nullptr);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(GetBitmapSize(bitmap, &width, &height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 12);

    ImageDC screen(100, 100);
    HDC memory = CreateCompatibleDC(screen.dc());
    // SelectObject returns the bitmap that was in the memory DC. It must go back before the DC and
    // our bitmap are deleted, because GDI does not delete a bitmap that is still selected into a
    // DC.
    HGDIOBJ old = SelectObject(memory, bitmap);
    ASSERT_TRUE(BitBlt(screen.dc(), 50, 40, width, height, memory, 0, 0, SRCCOPY));
    SelectObject(memory, old);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(bitmap));
    // The copy starts at (50, 40), so picture pixel (0, 0) lands there, (2, 5) lands at (52, 45)
    // and (12, 5) at (62, 45).
    EXPECT_EQ(screen.pixel(50, 40), RGB(0, 200, 0));
    EXPECT_EQ(screen.pixel(52, 45), RGB(200, 0, 0));
    EXPECT_EQ(screen.pixel(62, 45), RGB(0, 0, 200));
    // Column 66 is 50 + 16, the first one to the right of the picture; it must still be white, so
    // the copy stops at the picture's width.
    EXPECT_EQ(screen.pixel(66, 45), RGB(255, 255, 255));
}

TEST_F(Store, LoadBitmapOfAMissingNameIsNullAndHarmless) {
    // Three ways to have no picture give the same null: a name the script lacks, a name whose file
    // is missing, and no name at all.
    EXPECT_EQ(LoadBitmap("Bitmap_9"), nullptr);
    EXPECT_EQ(LoadBitmap("Lost_Bitmap"), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr), nullptr);
    EXPECT_FALSE(GetBitmapSize(nullptr, nullptr, nullptr));
}

TEST(StoreLoading, AMissingOrBrokenScriptKeepsWhatWasLoaded) {
    // No fixture is used here, so the test loads the script itself and has to reset the store at
    // its end.
    ASSERT_TRUE(ResourceStore::instance().load(":/qvtest/test.rc").ok());
    Status missing = ResourceStore::instance().load(":/qvtest/none.rc");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("none.rc"), std::string::npos);
    Status broken = ResourceStore::instance().load_text("X WIDGET\n", "broken.rc", "/tmp");
    EXPECT_EQ(broken.message(),
              "broken.rc:1: unknown resource type \"WIDGET\" (DIALOG, MENU, BITMAP or ICON)");
    // Neither the missing file nor the broken text may replace the loaded script, so a new script
    // has to be parsed in full before the old one is given up.
    EXPECT_TRUE(ResourceStore::instance().dialog("Entry").ok());
    ResourceStore::instance().reset();
}

TEST(StoreLoading, WithoutTheProgramsScriptEveryLookupSaysSo) {
    // Resetting first makes the result independent of the tests that ran before.
    ResourceStore::instance().reset();
    auto dialog = ResourceStore::instance().dialog("Dialog_1");
    ASSERT_FALSE(dialog.ok());
    EXPECT_NE(dialog.message().find("no resource script"), std::string::npos) << dialog.message();
    EXPECT_EQ(LoadBitmap("Bitmap_1"), nullptr);
}

} // namespace

// A file on disk that a script names is read only when it is a regular file,
// and a FIFO in its place is refused at once. Should the reader wait in
// open(), the guard opens the FIFO's writing end after a while so that the
// test ends, and fails.
TEST(ResourceFilesOnDisk, AFifoOrADeviceIsRefusedWithoutWaiting) {
    // The process id in the directory's name keeps test runs at the same time out of each other's
    // way.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv_resource_fifo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "picture.bmp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO, a character device and a directory: all three exist and none is a regular file, so a
    // check for existence alone would let them through.
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.string()}) {
        SCOPED_TRACE(path);
        test_support::FifoGuard guard(fifo);
        Result<std::string> read = read_resource_file(path);
        // True would mean that the guard had to open the writing end to free the reader.
        EXPECT_FALSE(guard.finish()) << "the reader waited in open() for a writer";
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), "cannot read \"" + path + "\": it is not a regular file");
    }
    std::filesystem::remove_all(dir);
}
