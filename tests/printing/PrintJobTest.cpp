// PrintJobTest.cpp - print jobs: a page to the PDF driver read back with
// pdftotext, new files that never replace old ones, the abort dialog and the
// Escape key stopping a job, a spool that runs out of disk, every spooler
// message, and commands chosen again while a page is spooled.
#include "PrintingFixture.h"

#include "platform/print/DriverEntries.h"
#include "platform/resources/ResourceStore.h"

#include <cstring>
#include <unistd.h>

using namespace printing_test;
namespace ut = user_testing;

namespace {
using StubSetResultsFn = void (*)(int start, int page, int end);
using StubCountsFn = void (*)(int* starts, int* pages, int* ends, int* aborts);
using SetSpoolWriteLimitFn = void (*)(long long limit);

// A snapshot of what the stub driver has been asked to do. Zeros are also what comes back when the
// module has no StubCounts export, so a page count of 1 expected next to an end count of 0 shows
// that the numbers were really read.
struct StubCounts {
    int starts = 0;
    int pages = 0;
    int ends = 0;
    int aborts = 0;
};

StubCounts stub_counts(HMODULE stub) {
    StubCounts counts;
    auto fn = reinterpret_cast<StubCountsFn>(GetProcAddress(stub, "StubCounts"));
    if (fn != nullptr) {
        fn(&counts.starts, &counts.pages, &counts.ends, &counts.aborts);
    }
    return counts;
}

// Keeps the order that files_in gives, because the tests compare the result with an ordered list.
// Files with other endings are left out, so a test that needs the folder to be quite empty calls
// files_in itself.
std::vector<std::string> pdf_files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : files_in(folder)) {
        // The size is tested first because size() - 4 would wrap round for a name shorter than
        // four characters and make substr throw. A file called just ".pdf" has no stem and is not
        // counted.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pdf") {
            names.push_back(name);
        }
    }
    return names;
}
} // namespace

TEST_F(PrintingTest, APageToThePdfDriverComesOutAsTextInQorvanePdf) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    TPRINTERINFO pi(m_main.get());
    bool dialog_shown = false;
    int width = 0;
    int height = 0;
    // The checks on PRINTING, busy() and the dialog sit inside the drawing callback because those
    // states hold only while the job runs; the same flags are expected to be back at rest after
    // print() returns.
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        EXPECT_TRUE(PRINTING);
        EXPECT_TRUE(pi.busy());
        // The handle is tested for null before the window is asked about, and the answer is kept
        // in a local because the dialog is gone by the time print() returns.
        dialog_shown = ABORTWINDOW != nullptr && IsWindowVisible(ABORTWINDOW);
        width = GetDeviceCaps(dc, HORZRES);
        height = GetDeviceCaps(dc, VERTRES);
        draw_sample_page(dc);
    }));
    EXPECT_TRUE(dialog_shown);
    // Letter across at 300 dots per inch, inside a border of half an inch.
    EXPECT_EQ(width, 3000);
    // The sheet lies on its side: 8.5 inches less two borders of half an inch is 7.5 inches, which
    // is 2250 dots at 300 per inch.
    EXPECT_EQ(height, 2250);
    EXPECT_NE(pi.RASTERCAPS, 0);
    EXPECT_TRUE(m_script.shown().empty());
    EXPECT_FALSE(PRINTING);
    // The device context and the abort dialog belong to one job. Both members must be null again,
    // or the next job would start with handles of the last one.
    EXPECT_EQ(pi.PRINTDC, nullptr);
    EXPECT_EQ(pi.ABORTDIALOG, nullptr);
    EXPECT_TRUE(ut::open_dialogs().empty());
    // The spool is gone; only the published file is left.
    ASSERT_EQ(files_in(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
    std::string text = pdf_text(m_folder / "Qorvane.pdf");
    EXPECT_NE(text.find("Qorvane Printing Test"), std::string::npos) << text;
    EXPECT_NE(text.find("Primary Wage Earner: Pat Example"), std::string::npos) << text;
    for (const char* words : {"Year 2026", "Income 5,200", "Expense 4,750", "Year 2027", "Expense 4,893"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words << " in " << text;
    }
    std::string info;
    ASSERT_TRUE(run_command("pdfinfo '" + (m_folder / "Qorvane.pdf").string() + "'", info));
    EXPECT_NE(info.find("Title:           Qorvane"), std::string::npos) << info;
    // PDF sizes are in points, 72 to the inch: 11 inches give 792 and 8.5 inches give 612. This is
    // the whole sheet, borders included, while HORZRES and VERTRES cover the printable area.
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
}

TEST_F(PrintingTest, EachJobGetsANewFileAndNoFileIsEverReplaced) {
    TPRINTERINFO pi(m_main.get());
    ASSERT_TRUE(print(pi, draw_sample_page));
    // The bytes of the first file are kept so that the comparison at the end shows it was left
    // untouched, which a check of the file name alone could not tell.
    std::string first = read_file(m_folder / "Qorvane.pdf");
    ASSERT_TRUE(print(pi, draw_sample_page));
    // Someone else's file where the next name would go.
    {
        // The inner block closes the stream before the next job starts, so the text is on disk
        // when the driver looks for a free name and when the file is read back.
        std::ofstream other(m_folder / "Qorvane-3.pdf");
        other << "not ours";
    }
    ASSERT_TRUE(print(pi, draw_sample_page));
    // The third job finds -2 and -3 taken and goes on to -4. "Qorvane.pdf" comes last because '-'
    // has a lower character code than '.'.
    EXPECT_EQ(files_in(m_folder),
              (std::vector<std::string>{"Qorvane-2.pdf", "Qorvane-3.pdf", "Qorvane-4.pdf", "Qorvane.pdf"}));
    EXPECT_EQ(read_file(m_folder / "Qorvane.pdf"), first);
    EXPECT_EQ(read_file(m_folder / "Qorvane-3.pdf"), "not ours");
    EXPECT_TRUE(m_script.shown().empty());
}

TEST_F(PrintingTest, PaperChosenForThePrinterSetsThePageWidthOfLaterJobs) {
    TPRINTERINFO pi(m_main.get());
    ASSERT_NE(pi.EXTDEVICEMODE, nullptr);
    DEVMODE a4;
    // dmFields says which members of the structure count, so this call changes the paper and
    // nothing else. DM_MODIFY hands the structure in as input, and DM_UPDATE makes the choice last
    // for later jobs.
    a4.dmFields = DM_PAPERSIZE;
    a4.dmPaperSize = DMPAPER_A4;
    EXPECT_EQ(pi.EXTDEVICEMODE(m_main->HWindow, pi.DRIVERHANDLE, nullptr, "PDF File", "FILE:", &a4, nullptr,
                               DM_MODIFY | DM_UPDATE),
              IDOK);
    int width = 0;
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        width = GetDeviceCaps(dc, HORZRES);
        draw_sample_page(dc);
    }));
    EXPECT_EQ(width, 3208); // 297 mm less two borders of 12.7 mm, at 300 dots per inch
    std::string info;
    ASSERT_TRUE(run_command("pdfinfo '" + (m_folder / "Qorvane.pdf").string() + "'", info));
    // A4 is 297 by 210 mm; divided by 25.4 and multiplied by 72 that is 841.9 by 595.3 points,
    // shown rounded. The long side comes first because the sheet still lies on its side.
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;

    // Portrait chosen: the sheet upright, the area 184.6 mm wide.
    DEVMODE upright;
    // The paper is not named again here. The expected height of 3208 is the long side of A4, so
    // the size set by the earlier call must survive a call that changes only the orientation.
    upright.dmFields = DM_ORIENTATION;
    upright.dmOrientation = DMORIENT_PORTRAIT;
    EXPECT_EQ(pi.EXTDEVICEMODE(m_main->HWindow, pi.DRIVERHANDLE, nullptr, "PDF File", "FILE:", &upright,
                               nullptr, DM_MODIFY | DM_UPDATE),
              IDOK);
    int height = 0;
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        width = GetDeviceCaps(dc, HORZRES);
        height = GetDeviceCaps(dc, VERTRES);
        draw_sample_page(dc);
    }));
    // 184.6 mm divided by 25.4 and multiplied by 300 is 2180.3 dots, and the height is the 3208
    // that was the width before: the two sides have changed places.
    EXPECT_EQ(width, 2180);
    EXPECT_EQ(height, 3208);
    // The job before this one already took "Qorvane.pdf", so the upright page is in the file with
    // the next number.
    ASSERT_TRUE(run_command("pdfinfo '" + (m_folder / "Qorvane-2.pdf").string() + "'", info));
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;
}

TEST_F(PrintingTest, TheEscapeButtonStopsTheJobAndNothingIsLeft) {
    TPRINTERINFO pi(m_main.get());
    // The answer is queued before the job because the message box opens inside print(), where the
    // test has no chance to reply.
    m_script.answer_message_box(IDOK);
    bool clicked = false;
    // print() is true although the job is stopped: it tells whether the job could start. How the
    // job ended is read from pi.ERROR and from the message shown.
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        draw_sample_page(dc);
        // The handle is copied into a local and captured by value because the posted task runs
        // after this callback has returned. The flag it sets lives in the test body and outlasts
        // the job, so a reference is enough there. Button 2 is IDCANCEL.
        HWND dialog = ABORTWINDOW;
        // The user presses "Escape" while the page is spooled.
        ut::post_task([&clicked, dialog] { clicked = ut::click_button(dialog, 2); });
    }));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(PRINTERABORT);
    EXPECT_GE(m_script.beeps(), 1);
    ASSERT_EQ(m_script.shown().size(), 1u);
    EXPECT_EQ(m_script.last().text, "Printing Halted");
    EXPECT_EQ(m_script.last().icon(), MB_ICONSTOP);
    EXPECT_EQ(m_script.last().owner, m_main->HWindow);
    EXPECT_EQ(pi.ERROR, SP_APPABORT);
    EXPECT_EQ(pi.ABORTDIALOG, nullptr);
    EXPECT_EQ(pi.PRINTDC, nullptr);
    EXPECT_TRUE(ut::open_dialogs().empty());
    // The whole folder is listed here and not just its PDF files, so a spool left behind by the
    // stopped job would fail the test as well.
    EXPECT_TRUE(files_in(m_folder).empty());

    // The next job runs again: the flag is cleared when its dialog opens.
    ASSERT_TRUE(print(pi, draw_sample_page));
    // The file has the plain name without a number, which also shows that the stopped job did not
    // use that name up.
    EXPECT_EQ(pdf_files(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
}

TEST_F(PrintingTest, TheEscapeKeyInTheAbortDialogStopsTheJob) {
    TPRINTERINFO pi(m_main.get());
    m_script.answer_message_box(IDOK);
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        draw_sample_page(dc);
        HWND dialog = ABORTWINDOW;
        // The key press is posted and not made at once, so that it arrives while the job is
        // handling messages, as a real key would. It must lead to the same message and the same
        // empty folder as the button.
        ut::post_task([dialog] { ut::press_escape(dialog); });
    }));
    EXPECT_GE(m_script.beeps(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Printing Halted"}));
    EXPECT_TRUE(ut::open_dialogs().empty());
    EXPECT_TRUE(files_in(m_folder).empty());
}

TEST_F(PrintingTest, ASpoolThatRunsOutOfDiskIsReportedAndLeavesNothing) {
    TPRINTERINFO pi(m_main.get());
    auto limit =
        reinterpret_cast<SetSpoolWriteLimitFn>(GetProcAddress(pi.DRIVERHANDLE, "SetSpoolWriteLimit"));
    ASSERT_NE(limit, nullptr);
    // The limit is set inside the loaded driver module through its own export and is far too small
    // for a page. The job therefore starts well and fails only when the spool is written, which is
    // why print() is still true.
    limit(100);
    m_script.answer_message_box(IDOK);
    ASSERT_TRUE(print(pi, draw_sample_page));
    // The limit is a setting of the driver, not of the job, so it is lifted here to keep later
    // jobs from failing too.
    limit(-1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"No disk space for spooling"}));
    EXPECT_EQ(m_script.last().icon(), MB_ICONSTOP);
    EXPECT_EQ(pi.ERROR, SP_OUTOFDISK);
    EXPECT_TRUE(files_in(m_folder).empty());
    EXPECT_TRUE(ut::open_dialogs().empty());
}

TEST_F(PrintingTest, AFolderThatCannotBeWrittenFailsAtTheStart) {
    PrinterSettings::instance().set_value("PDF", "PDF File", "folder", (m_folder / "gone").string());
    TPRINTERINFO pi(m_main.get());
    m_script.answer_message_box(IDOK);
    // Unlike a spool that fills up, an unusable folder is found before any page is drawn, so
    // print() itself is false.
    EXPECT_FALSE(print(pi, draw_sample_page));
    // The reason on a second line: the folder and the system's answer.
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(TEXT_INIT_FAILED) + "\nThe folder " +
                                                    (m_folder / "gone").string() +
                                                    " cannot be used: No such file or directory."}));

    // A folder that is there but cannot be written.
    if (::geteuid() == 0) {
        // The permission bits do not hold root back, so the second half cannot fail as expected
        // there. The checks on the folder that does not exist have already run by now.
        GTEST_SKIP() << "root writes into any folder";
    }
    std::filesystem::create_directory(m_folder / "locked");
    std::filesystem::permissions(m_folder / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    PrinterSettings::instance().set_value("PDF", "PDF File", "folder", (m_folder / "locked").string());
    TPRINTERINFO again(m_main.get());
    // Messages from the first half are dropped, so that the list compared below holds just the one
    // from the second failure.
    m_script.clear_shown();
    m_script.answer_message_box(IDOK);
    // The result is stored and checked later, so that the folder can be made writable again
    // straight after the job, whatever came of it.
    bool refused = !print(again, draw_sample_page);
    std::filesystem::permissions(m_folder / "locked", std::filesystem::perms::owner_all);
    EXPECT_TRUE(refused);
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(TEXT_INIT_FAILED) + "\nThe folder " +
                                                    (m_folder / "locked").string() +
                                                    " cannot be written: Permission denied."}));
}

TEST_F(PrintingTest, EverySpoolerResultHasItsMessage) {
    // The driver folder and the profile must be set before the TPRINTERINFO is made, because its
    // constructor reads the default printer and loads the driver.
    SetPrinterDriverFolder(stub_driver_folder());
    ASSERT_TRUE(Profile::instance().set_text("[windows]\ndevice=Stub Printer,STUB,LPT1:\n").ok());
    TPRINTERINFO pi(m_main.get());
    ASSERT_NE(pi.DRIVERHANDLE, nullptr);
    auto set_results = reinterpret_cast<StubSetResultsFn>(GetProcAddress(pi.DRIVERHANDLE, "StubSetResults"));
    ASSERT_NE(set_results, nullptr);
    // The text depends on where the result arrives as well as on its value: SP_ERROR reads
    // "Printing Terminated" at the end of a page but "General Printer Error" from a band. A code
    // with no meaning of its own, such as -7, is reported as "Printing Halted".
    struct MessageCase {
        int result;
        const char* at_page_end;
        const char* at_band;
    };
    const MessageCase cases[] = {
        {SP_ERROR, "Printing Terminated", "General Printer Error"},
        {SP_APPABORT, "Printing Halted", "Printing Halted"},
        {SP_USERABORT, "Printing Terminated by User", "Printing Terminated by User"},
        {SP_OUTOFDISK, "No disk space for spooling", "No disk space for spooling"},
        {SP_OUTOFMEMORY, "No memory space for spooling", "No memory space for spooling"},
        {-7, "Printing Halted", "Printing Halted"},
    };
    // In each case the start and the end of the document are set to succeed and only the page
    // fails. An ENDDOC sent by mistake would thus go through unnoticed, and the stub's count is
    // what would show it.
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.result);
        // At the end of the page.
        set_results(1, c.result, 1);
        m_script.clear_shown();
        m_script.answer_message_box(IDOK);
        ASSERT_TRUE(print(pi, draw_sample_page));
        EXPECT_EQ(messages(), (std::vector<std::string>{c.at_page_end}));
        EXPECT_EQ(m_script.last().icon(), MB_ICONSTOP);
        StubCounts counts = stub_counts(pi.DRIVERHANDLE);
        // One page is expected in each round, so the counts must begin afresh with the round and
        // not add up over the cases.
        EXPECT_EQ(counts.pages, 1);
        EXPECT_EQ(counts.ends, 0) << "ENDDOC is not sent after a failed page";

        // Band by band: the second band ends the page.
        set_results(1, c.result, 1);
        m_script.clear_shown();
        m_script.answer_message_box(IDOK);
        // This part calls the job's steps directly, without print(), because print() draws through
        // a callback and would hide the separate bands.
        ASSERT_TRUE(pi.STARTDOC(DOCUMENT_NAME));
        RECT band;
        // The first band covers the full page of the stub, 2400 by 3200, so one drawing pass is
        // enough.
        pi.NEXTBAND(band);
        EXPECT_EQ(band.right, 2400);
        EXPECT_EQ(band.bottom, 3200);
        draw_sample_page(pi.PRINTDC);
        // Asking for another band hands the finished one to the driver, and this is where the
        // failing result comes back. An empty rectangle, seen here as right == 0, tells the caller
        // to stop drawing.
        pi.NEXTBAND(band);
        EXPECT_EQ(band.right, 0);
        // The caller ends the document even after a failed band. That must neither reach the
        // driver nor bring up a second message, since one answer is queued and one message is
        // expected.
        pi.ENDDOC();
        EXPECT_EQ(messages(), (std::vector<std::string>{c.at_band}));
        EXPECT_EQ(stub_counts(pi.DRIVERHANDLE).ends, 0);
    }
}

TEST_F(PrintingTest, AJobThatGoesThroughSendsEndDocAndShowsNoMessage) {
    SetPrinterDriverFolder(stub_driver_folder());
    ASSERT_TRUE(Profile::instance().set_text("[windows]\ndevice=Stub Printer,STUB,LPT1:\n").ok());
    TPRINTERINFO pi(m_main.get());
    auto set_results = reinterpret_cast<StubSetResultsFn>(GetProcAddress(pi.DRIVERHANDLE, "StubSetResults"));
    set_results(1, 1, 1);
    std::vector<bool> hook;
    // The hook brackets the job: true when it begins and false when it is over, once each. The
    // vector keeps the order, so a missing or repeated call fails the comparison.
    pi.set_job_hook([&](bool running) { hook.push_back(running); });
    ASSERT_TRUE(print(pi, draw_sample_page));
    StubCounts counts = stub_counts(pi.DRIVERHANDLE);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.pages, 1);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_EQ(counts.aborts, 0);
    EXPECT_TRUE(m_script.shown().empty());
    EXPECT_EQ(hook, (std::vector<bool>{true, false}));

    // A document the driver cannot deliver at its end is not passed off as printed.
    set_results(1, 1, SP_ERROR);
    m_script.answer_message_box(IDOK);
    ASSERT_TRUE(print(pi, draw_sample_page));
    // The start and the page went through, so the failure can be seen only in the driver's answer
    // to ENDDOC. print() is true here as well, and the message is what tells the user.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Printing Terminated"}));
}

TEST_F(PrintingTest, CommandsChosenWhileAPageIsSpooledDoNotReenterTheJob) {
    TPRINTERINFO pi(m_main.get());
    // Starts as true so that the test fails if the posted task never runs, instead of passing on
    // an untouched value.
    bool started_again = true;
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        draw_sample_page(dc);
        // Print, Select Printer and Configure Printer from the main window,
        // dispatched by the abort procedure.
        ut::post_task([&] {
            // This runs inside the job that is still spooling. A second STARTDOC that went ahead
            // would overwrite the device context and dialog of the running job, so it must be
            // refused.
            started_again = pi.STARTDOC(DOCUMENT_NAME);
            pi.SELECTPRINTER();
            pi.DEVICEMODE();
        });
    }));
    EXPECT_FALSE(started_again);
    // One beep for each refused command. The refusal shows no box, since no answer has been queued
    // and none is expected.
    EXPECT_EQ(m_script.beeps(), 3);
    EXPECT_TRUE(m_script.shown().empty());
    EXPECT_EQ(pi.PRINTERTYPE, "PDF File");
    EXPECT_EQ(pdf_files(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
    EXPECT_FALSE(pi.busy());
}

TEST_F(PrintingTest, WithoutItsAbortDialogAJobStillPrints) {
    // Resources without "PIABORT": the dialog cannot be made, as when memory
    // is short; the job runs without it and without an abort procedure.
    ASSERT_TRUE(ResourceStore::instance()
                    .load_text("PISELECT DIALOG 44, 37, 145, 85\nSTYLE POPUP | CAPTION | MODALFRAME\n"
                               "CAPTION \"Select Printer\"\nBEGIN\n"
                               "    COMBOBOX 101, \"\", 26, 11, 84, 43, SIMPLE | SORT\nEND\n",
                               "printing-test.rc", "/tmp")
                    .ok());
    TPRINTERINFO pi(m_main.get());
    // Starts as true, so the callback must really have run and found both handles null for the
    // check to pass.
    bool had_dialog = true;
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        had_dialog = pi.ABORTDIALOG != nullptr || ABORTWINDOW != nullptr;
        draw_sample_page(dc);
    }));
    // The store is shared by the whole program, so the normal resources are put back before the
    // checks, and later tests find their dialogs again.
    ResourceStore::instance().reset();
    EXPECT_FALSE(had_dialog);
    // The abort procedure serves the dialog, so it is not made when there is no dialog. The job
    // must cope with a null here and still deliver its file.
    EXPECT_EQ(pi.ABORTCALLBACKPROC, nullptr);
    EXPECT_TRUE(m_script.shown().empty());
    EXPECT_EQ(pdf_files(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
}
