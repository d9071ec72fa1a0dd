// PdfDriverTest.cpp - the PDF driver through the flat printing calls: the
// page size at its resolution, documents of several pages, the spool that is
// published only at the end, dropped documents, its default folder and its
// settings record; and the printer part of the profile made from a list of
// queues.
#include "DriverTestSupport.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Profile.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterSettings.h"
#include "platform/print/SystemPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace driver_test;

namespace {
// The abort procedure is a plain function pointer with no access to the fixture, so the folder to
// look at and what was found there pass through these two globals.
std::vector<std::string> g_seen_during_spool;
std::filesystem::path g_spool_folder;

// Replaces the list at each call, so it holds the latest view only. The non-zero answer tells the
// driver to go on printing; zero would cancel the job.
BOOL look_at_folder(HDC, int) {
    g_seen_during_spool = files_in(g_spool_folder);
    return 1;
}

// Gives each test a new folder of its own as the output folder of the PDF device. The settings are
// shared by the whole process, so they are cleared both before and after a test.
class PdfDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrinterDriverFolder(program_driver_folder());
        PrinterSettings::instance().clear();
        m_folder = make_folder("qv-pdf");
        ASSERT_FALSE(m_folder.empty());
        // After the clear above, which would otherwise drop this entry again.
        PrinterSettings::instance().set_value("PDF", "PDF File", "folder", m_folder.string());
    }
    void TearDown() override {
        PrinterSettings::instance().clear();
        SetPrinterDriverFolder("");
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // Hands back the answer of Escape, which is above zero when the document was started. The
    // length counts the characters without the closing null.
    static int start(HDC dc, const char* name = "Qorvane") {
        return Escape(dc, STARTDOC, static_cast<int>(std::strlen(name)), name, nullptr);
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(PdfDriverTest, TheContextDescribesALandscapeLetterPageAtThreeHundredDotsPerInch) {
    HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    ASSERT_NE(dc, nullptr);
    // The sheet across, 11 x 8.5 inches; drawing starts inside its border
    // of half an inch: a printable area of 10 x 7.5 inches (4 x 3).
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 3300);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 2550);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 150);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 150);
    // The border comes off on both sides: 3300 - 2 x 150 = 3000 across and 2550 - 2 x 150 = 2250
    // down.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3000);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 2250);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    // In millimetres, and of the printable area: 10 inches x 25.4 = 254.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 254);
    EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT, 0);
    // Its own font is the system font at 300 dots per inch: 16 x 300 / 96.
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(dc, &metrics));
    // The sum gives 50; two pixels either way are allowed for the font's own rounding.
    EXPECT_GE(metrics.tmHeight, 48);
    EXPECT_LE(metrics.tmHeight, 52);
    EXPECT_EQ(DeleteDC(dc), 1);
    EXPECT_FALSE(DeviceContext::is_live(dc));
}

TEST_F(PdfDriverTest, UnknownDriversAndDevicesGiveNoContext) {
    EXPECT_EQ(CreateDC("NOSUCH", "PDF File", "FILE:", nullptr), nullptr);
    EXPECT_EQ(CreateDC("PDF", "", "FILE:", nullptr), nullptr);
    // A driver's name must be a bare name: one with a path in it is refused, even if the path
    // would lead back to a driver.
    EXPECT_EQ(CreateDC("../drivers/PDF", "PDF File", "FILE:", nullptr), nullptr);
    // Escapes to a context that is not a printer's answer 0.
    EXPECT_EQ(Escape(nullptr, STARTDOC, 7, "Qorvane", nullptr), 0);
}

TEST_F(PdfDriverTest, PagesAreSpooledAndTheFileAppearsOnlyAtTheEnd) {
    if (!have_command("pdftotext")) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    ASSERT_NE(dc, nullptr);
    // Set before the procedure is registered, as the driver may call it from then on.
    g_spool_folder = m_folder;
    EXPECT_EQ(Escape(dc, SETABORTPROC, 0, reinterpret_cast<const void*>(&look_at_folder), nullptr), 1);
    ASSERT_GT(start(dc), 0);
    text(dc, 300, 300, "First page of the document");
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    // While the page was spooled only the hidden spool was there.
    ASSERT_EQ(g_seen_during_spool.size(), 1u);
    EXPECT_EQ(g_seen_during_spool[0].rfind(".Qorvane.pdf-", 0), 0u) << g_seen_during_spool[0];
    text(dc, 300, 300, "Second page of the document");
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    EXPECT_EQ(files_in(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file must have 0666 & ~022 = 0644, the rights of any ordinary new file.
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(m_folder / "Qorvane.pdf").permissions(),
              static_cast<std::filesystem::perms>(0666 & ~mask));
    std::string pages = pdf_text(m_folder / "Qorvane.pdf");
    std::size_t first = pages.find("First page of the document");
    std::size_t second = pages.find("Second page of the document");
    ASSERT_NE(first, std::string::npos) << pages;
    ASSERT_NE(second, std::string::npos) << pages;
    // pdftotext closes each page with a form feed, so the first text must stand before the first
    // one and the second text after it.
    EXPECT_LT(first, pages.find('\f'));
    EXPECT_GT(second, pages.find('\f'));
    DeleteDC(dc);
}

TEST_F(PdfDriverTest, ADocumentThatIsNotEndedLeavesNothing) {
    HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    ASSERT_GT(start(dc), 0);
    text(dc, 300, 300, "Never finished");
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    // The one file is the spool of the unfinished document; deleting the context without ENDDOC
    // has to remove it.
    EXPECT_EQ(files_in(m_folder).size(), 1u);
    DeleteDC(dc);
    EXPECT_TRUE(files_in(m_folder).empty());

    dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    // The same end reached the other way: ABORTDOC drops the spool at once, while the context is
    // still alive.
    ASSERT_GT(start(dc), 0);
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Escape(dc, ABORTDOC, 0, nullptr, nullptr), 1);
    EXPECT_TRUE(files_in(m_folder).empty());
    // Ended after being dropped: nothing to end.
    EXPECT_LT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
    EXPECT_TRUE(files_in(m_folder).empty());
}

TEST_F(PdfDriverTest, DocumentNamesBecomeSafeFileNames) {
    HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    ASSERT_GT(start(dc, "../Plan/2030"), 0);
    text(dc, 300, 300, "x");
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
    // Each slash becomes an underscore, and so does the leading dot, which would hide the file:
    // ".." gives "_.", then "_", "Plan", "_" and "2030". The name can no longer lead out of the
    // folder.
    EXPECT_EQ(files_in(m_folder), (std::vector<std::string>{"_._Plan_2030.pdf"}));
}

TEST_F(PdfDriverTest, WithoutAChosenFolderFilesGoToDocumentsElseHome) {
    std::filesystem::path home = m_folder / "home";
    std::filesystem::create_directories(home);
    // Copied into a string, because the pointer from getenv need not stay valid once the variable
    // is changed.
    std::string saved_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    // Drops the folder that SetUp chose, which would otherwise win over the home folder.
    PrinterSettings::instance().clear();
    // An ASSERT in here leaves only the lambda, not the test; the checks on the files after each
    // call then fail as well.
    auto print_one = [] {
        HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
        ASSERT_NE(dc, nullptr);
        ASSERT_GT(Escape(dc, STARTDOC, 7, "Qorvane", nullptr), 0);
        text(dc, 300, 300, "x");
        EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
        DeleteDC(dc);
    };
    print_one();
    EXPECT_TRUE(std::filesystem::exists(home / "Qorvane.pdf"));
    // Made between the two jobs, so the second one shows that the folder is looked for anew each
    // time.
    std::filesystem::create_directories(home / "Documents");
    print_one();
    EXPECT_TRUE(std::filesystem::exists(home / "Documents" / "Qorvane.pdf"));
    ::setenv("HOME", saved_home.c_str(), 1);
}

TEST_F(PdfDriverTest, SettingsRecordIsMergedCopiedAndKeptOnlyWhenAsked) {
    HMODULE driver = LoadLibraryFrom(program_driver_folder().c_str(), "PDF.DRV");
    ASSERT_NE(driver, nullptr);
    auto ext = reinterpret_cast<TEXTDEVICEMODE>(GetProcAddress(driver, DRIVER_ENTRY_EXTDEVICEMODE));
    ASSERT_NE(ext, nullptr);
    // With no mode flags the call only answers how large the settings record is, so the null
    // output is allowed.
    EXPECT_EQ(ext(nullptr, driver, nullptr, "PDF File", "FILE:", nullptr, nullptr, 0),
              static_cast<int>(sizeof(DEVMODE)));
    DEVMODE out;
    ASSERT_EQ(ext(nullptr, driver, &out, "PDF File", "FILE:", nullptr, nullptr, DM_COPY), IDOK);
    EXPECT_STREQ(out.dmDeviceName, "PDF File");
    EXPECT_EQ(out.dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(out.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(out.dmPrintQuality, 300);

    DEVMODE legal;
    // Names the one field that counts; the others in this record are not merged.
    legal.dmFields = DM_PAPERSIZE;
    legal.dmPaperSize = DMPAPER_LEGAL;
    // Merged and copied, not kept.
    ASSERT_EQ(ext(nullptr, driver, &out, "PDF File", "FILE:", &legal, nullptr, DM_MODIFY | DM_COPY), IDOK);
    EXPECT_EQ(out.dmPaperSize, DMPAPER_LEGAL);
    // A new context reads the kept settings, and the call above had no DM_UPDATE.
    HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3000); // still Letter across
    DeleteDC(dc);
    // Kept for later contexts of that device.
    ASSERT_EQ(ext(nullptr, driver, nullptr, "PDF File", "FILE:", &legal, nullptr, DM_MODIFY | DM_UPDATE),
              IDOK);
    dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    // Legal across, 14 x 8.5 inches, less the border.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3900);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 2250);
    DeleteDC(dc);
    // The driver may be freed and loaded again: the settings stay for the run.
    FreeLibrary(driver);
    dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3900);
    DeleteDC(dc);
}

TEST(SystemPrinterProfile, QueuesBecomeDevicesAndTheDefaultBecomesTheDevice) {
    // One case: the queues the system reports, the names expected under devices in that order, and
    // the device line expected under windows. A comma would split the device line and an equals
    // sign would split the key, so queues with either are dropped. In that case "a,b" was the
    // default, and the device falls back to the PDF printer.
    struct ProfileCase {
        const char* name;
        std::vector<SystemPrinter> queues;
        std::vector<std::string> devices;
        const char* device;
    };
    const ProfileCase cases[] = {
        {"no queues", {}, {"PDF File"}, "PDF File,PDF,FILE:"},
        {"a default queue",
         {{"office", false}, {"Laser_2", true}},
         {"office", "Laser_2", "PDF File"},
         "Laser_2,CUPS,CUPS:"},
        {"queues without a default", {{"office", false}}, {"office", "PDF File"}, "PDF File,PDF,FILE:"},
        {"names the profile cannot hold are left out",
         {{"a,b", true}, {"x=y", false}, {"PDF File", false}, {"ok", false}},
         {"ok", "PDF File"},
         "PDF File,PDF,FILE:"},
        // Keys compare without case: a queue "pdf file" would take the PDF
        // printer's place in the list.
        {"the PDF printer's name in another case is left out",
         {{"pdf file", true}, {"PDF FILE", false}, {"ok", false}},
         {"ok", "PDF File"},
         "PDF File,PDF,FILE:"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an old entry that is in none of the expected lists, so the
        // comparison of keys also shows that the section is replaced and not added to.
        ASSERT_TRUE(Profile::instance().set_text("[devices]\nOld Printer=OLD,LPT1:\n").ok());
        FillPrinterProfile(c.queues);
        EXPECT_EQ(Profile::instance().keys("devices"), c.devices);
        EXPECT_EQ(Profile::instance().value("windows", "device").value_or(""), c.device);
        EXPECT_EQ(Profile::instance().value("devices", "PDF File").value_or(""), "PDF,FILE:");
        for (const SystemPrinter& queue : c.queues) {
            // Only queues that were kept have an entry to check. One named "PDF File" is passed
            // over, because that key belongs to the PDF printer, checked above.
            if (std::find(c.devices.begin(), c.devices.end(), queue.name) != c.devices.end() &&
                queue.name != "PDF File") {
                EXPECT_EQ(Profile::instance().value("devices", queue.name).value_or(""), "CUPS,CUPS:");
            }
        }
    }
    // There is no fixture here to do it, and the profile is shared with the tests that follow.
    Profile::instance().clear();
}
