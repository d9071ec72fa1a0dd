// PrinterChoiceTest.cpp - the printer part of the profile, the printer
// object's start, the Select Printer dialog, Configure Printer, and the
// rule that only plain driver names load, and only from the driver folder.
#include "PrintingFixture.h"

#include "platform/owl/TSTRCOLLECTION.h"
#include "platform/print/DriverEntries.h"

#include <cstring>

using namespace printing_test;
namespace ut = user_testing;

namespace {
// One profile text and what should be read from it. A null printer selects the reading of the
// default printer; for a named printer the type is null and is not compared, because the name is
// already known to the caller.
struct SplitCase {
    const char* name;
    const char* profile;
    const char* printer; // null: read an installed printer's entry
    const char* type;
    const char* driver;
    const char* port;
    const char* file;
};

// The entries are taken by index and not sorted, so comparing the result also checks the order the
// collection keeps.
std::vector<std::string> collection_texts(const TSTRCOLLECTION& collection) {
    std::vector<std::string> texts;
    for (int i = 0; i < collection.COUNT(); ++i) {
        texts.emplace_back(collection.AT(i));
    }
    return texts;
}

// Runs act inside the Select Printer dialog's loop once it is up.
void in_select_dialog(std::function<void(HWND)> act, int attempts = 200) {
    // Called before SELECTPRINTER, which does not return until the dialog closes. The task posts
    // itself again while no modal dialog is up, at most 200 more times, and then gives up without
    // calling act. Both captures are by value, because the task outlives the call that posted it.
    ut::post_task([act, attempts] {
        HWND dialog = ut::active_modal_dialog();
        if (dialog == nullptr) {
            if (attempts > 0) {
                in_select_dialog(act, attempts - 1);
            }
            return;
        }
        act(dialog);
    });
}

// Reads the list of the combo box with the id 101 in the order shown to the user. CB_GETLBTEXT
// takes no buffer size, so the entries read here must fit in 127 characters and the closing null.
std::vector<std::string> combo_entries(HWND dialog) {
    std::vector<std::string> entries;
    int count = static_cast<int>(SendDlgItemMessage(dialog, 101, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendDlgItemMessage(dialog, 101, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

// For a combo box this is the text in its edit field, which need not be an entry of the list.
// GetWindowText is given the size and cuts longer text to 127 characters.
std::string control_text(HWND dialog, int id) {
    char text[128] = {};
    GetWindowText(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}
} // namespace

TEST(WinPrintProfile, GetItemSplitsAtCommasAndStopsAtAnEmptyItem) {
    // GETITEM moves the caller's pointer along the text, so it needs a pointer variable of its own
    // and an array that is not const.
    char value[] = "Office Laser,,LPT1:";
    char* cursor = value;
    EXPECT_EQ(GETITEM(cursor), "Office Laser");
    // The first call moved past the comma, so the cursor now stands on the second comma. An item
    // of no length does not move it on, which makes an empty string the sign that reading is over.
    EXPECT_EQ(GETITEM(cursor), "");
    // The cursor stayed on the empty item: the rest is never reached.
    EXPECT_EQ(GETITEM(cursor), "");
    char last[] = "LASER,LPT1:";
    cursor = last;
    EXPECT_EQ(GETITEM(cursor), "LASER");
    EXPECT_EQ(GETITEM(cursor), "LPT1:");
    // At the end of the text the result is empty as often as it is asked for, so a loop that runs
    // until the first empty item ends without reading past the null.
    EXPECT_EQ(GETITEM(cursor), "");
    EXPECT_EQ(GETITEM(cursor), "");
    // Without a comma the whole text is the item, and the cursor is left at the closing null.
    char only[] = "LASER";
    cursor = only;
    EXPECT_EQ(GETITEM(cursor), "LASER");
    EXPECT_EQ(GETITEM(cursor), "");
}

TEST(WinPrintProfile, ValuesSplitIntoPrinterTypeDriverPortAndDriverFile) {
    const SplitCase cases[] = {
        {"default printer", "[windows]\ndevice=Office Laser,LASER,LPT1:\n", nullptr, "Office Laser", "LASER",
         "LPT1:", "LASER.DRV"},
        {"installed printer, two ports", "[devices]\nOffice Laser=LASER,LPT1:,LPT2:\n", "Office Laser",
         nullptr, "LASER", "LPT1:", "LASER.DRV"},
        {"installed printer, empty item", "[devices]\nOffice Laser=LASER,,LPT1:\n", "Office Laser", nullptr,
         "LASER", "", "LASER.DRV"},
        {"installed printer, no port", "[devices]\nOffice Laser=LASER\n", "Office Laser", nullptr, "LASER",
         "", "LASER.DRV"},
        {"no default printer", "[devices]\nPDF File=PDF,FILE:\n", nullptr, "", "", "", ""},
        {"printer not installed", "[devices]\nPDF File=PDF,FILE:\n", "Nowhere", nullptr, "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case puts its own profile in place first, so an entry from one case cannot answer
        // for the next.
        ASSERT_TRUE(Profile::instance().set_text(c.profile).ok());
        std::string driver, type, port;
        if (c.printer == nullptr) {
            // The default printer's value holds the name as its first item, so it yields three
            // parts. An entry under "devices" has the name as its key and yields only driver and
            // port, of which the first port counts: "LASER,LPT1:,LPT2:" gives LPT1:.
            GETCURRENTPRINTER(driver, type, port);
            EXPECT_EQ(type, c.type);
        } else {
            GETPRINTER(c.printer, driver, port);
        }
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(port, c.port);
        // An empty driver gives an empty file name and not a bare ".DRV", so a printer that was
        // not found leads to no file at all.
        EXPECT_EQ(DriverFileName(driver.c_str()), c.file);
    }
    // The profile is shared by the whole program and this test has no fixture, so it empties the
    // profile itself.
    Profile::instance().clear();
}

TEST(WinPrintProfile, PrinterNamesAreListedOnceInCharacterCodeOrder) {
    // A key-name list as the profile hands it over, with a name twice.
    const char names[] = "Office Laser\0PDF File\0archive\0Office Laser\0Zeta\0";
    TSTRCOLLECTION list;
    // The names are split by the nulls inside the array, so a length is needed. One is taken off
    // sizeof for the null that the compiler adds, since the last name already has its own.
    ADDPRINTERNAMES(list, names, static_cast<int>(sizeof names - 1));
    // Capital letters have lower codes than small ones, so "archive" comes after "Zeta". The
    // second "Office Laser" is dropped.
    EXPECT_EQ(collection_texts(list),
              (std::vector<std::string>{"Office Laser", "PDF File", "Zeta", "archive"}));

    // The same from the profile: its order does not matter, a repeated key
    // is one printer.
    ASSERT_TRUE(Profile::instance()
                    .set_text("[devices]\nZeta=CUPS,CUPS:\narchive=CUPS,CUPS:\nPDF File=PDF,FILE:\n"
                              "Office Laser=CUPS,CUPS:\nOffice Laser=LASER,LPT2:\n")
                    .ok());
    // GETPRINTERTYPES makes a new collection and hands it over through the reference; the caller
    // owns it and has to delete it.
    PSTRCOLLECTION types = nullptr;
    GETPRINTERTYPES(types);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(collection_texts(*types),
              (std::vector<std::string>{"Office Laser", "PDF File", "Zeta", "archive"}));
    delete types;

    // Without a "devices" section the list is empty.
    ASSERT_TRUE(Profile::instance().set_text("[windows]\ndevice=PDF File,PDF,FILE:\n").ok());
    // The pointer still holds the address of the deleted list, so the call must replace it without
    // looking at the old value. A missing section gives an empty list and not a null pointer, so
    // callers can ask for the count at once.
    GETPRINTERTYPES(types);
    EXPECT_EQ(types->COUNT(), 0);
    delete types;
    Profile::instance().clear();
}

TEST(WinPrintDriverNames, OnlyPlainEightThreeStemsMakeDriverFileNames) {
    struct NameCase {
        const char* driver;
        const char* file;
    };
    // A stem has one to eight characters: "ABCDEFGH" passes and "ABCDEFGHI", with nine, does not.
    // Dots, slashes, backslashes and spaces are refused wherever they stand, so neither a path nor
    // a name with an extension can be made into a file name.
    const NameCase cases[] = {
        {"PDF", "PDF.DRV"},
        {"CUPS", "CUPS.DRV"},
        {"LASER_2", "LASER_2.DRV"},
        {"ABCDEFGH", "ABCDEFGH.DRV"},
        {"ABCDEFGHI", ""},
        {"", ""},
        {"..", ""},
        {"../PDF", ""},
        {"/tmp/EVIL", ""},
        {"a\\b", ""},
        {"PDF.DRV", ""},
        {"P D F", ""},
        {"lib/x", ""},
        {".hidden", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(DriverFileName(c.driver), c.file);
    }
}

TEST_F(PrintingTest, StartTakesTheDefaultPrinterListAndDriver) {
    TPRINTERINFO pi(m_main.get());
    EXPECT_EQ(pi.PRINTERTYPE, "PDF File");
    EXPECT_EQ(pi.DRIVER, "PDF");
    EXPECT_EQ(pi.PORT, "FILE:");
    // SELECTINFO is what the dialog is filled from, so the current printer is already its
    // selection before the dialog is opened for the first time.
    EXPECT_STREQ(pi.SELECTINFO.SELECTION, "PDF File");
    ASSERT_NE(pi.SELECTINFO.STRINGS, nullptr);
    EXPECT_EQ(collection_texts(*pi.SELECTINFO.STRINGS),
              (std::vector<std::string>{"Office Laser", "PDF File", "Stub Printer"}));
    // The driver is loaded when the object is made, but a device context exists only from the
    // start of a job.
    EXPECT_NE(pi.DRIVERHANDLE, nullptr);
    EXPECT_NE(pi.DEVICEMODEVAR, nullptr);
    EXPECT_NE(pi.EXTDEVICEMODE, nullptr);
    EXPECT_EQ(pi.PRINTDC, nullptr);
}

TEST_F(PrintingTest, DriverNamesThatAreNotPlainAreNeverLoaded) {
    // A module planted outside the driver folder, named as a profile could ask.
    std::filesystem::path planted = m_folder / "EVIL.DRV";
    // The planted file is a copy of a working driver. Loading it would succeed if it were tried,
    // so a null handle shows that the name was refused and not that the module was bad.
    std::filesystem::copy_file(program_driver_folder() + "/PDF.DRV", planted);
    // The first three hold path characters and the last has ten characters, two too many for a
    // stem. The fourth, "EVIL", is a proper name that the driver folder does not hold, so it fails
    // at a later step and for another reason.
    const std::string drivers[] = {planted.parent_path().string() + "/EVIL",
                                   "../" + planted.parent_path().filename().string() + "/EVIL", "..\\EVIL",
                                   "EVIL", "PDFDRIVERX"};
    for (const std::string& driver : drivers) {
        SCOPED_TRACE(driver);
        std::string profile =
            "[windows]\ndevice=Bad," + driver + ",LPT1:\n[devices]\nBad=" + driver + ",LPT1:\n";
        ASSERT_TRUE(Profile::instance().set_text(profile).ok());
        TPRINTERINFO pi(m_main.get());
        // The driver's name is kept as the profile gives it even when it is refused, so that the
        // message can quote it.
        EXPECT_EQ(pi.DRIVER, driver);
        EXPECT_EQ(pi.DRIVERHANDLE, nullptr);
        // CreateDC can be called without a TPRINTERINFO and takes the driver's name too, so the
        // same rule has to hold on that path.
        EXPECT_EQ(CreateDC(driver.c_str(), "Bad", "LPT1:", nullptr), nullptr);
        m_script.answer_message_box(IDOK);
        EXPECT_FALSE(pi.STARTDOC(DOCUMENT_NAME));
        EXPECT_EQ(pi.PRINTDC, nullptr);
    }
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 5u);
    // The reason on a second line: a name that is no plain file name, or
    // one the driver folder does not hold.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(drivers[i]);
        const std::string& text = shown[i];
        EXPECT_EQ(text.substr(0, text.find('\n')), TEXT_INIT_FAILED);
        // Index 3 is "EVIL", the one name that passes the check on its form; its message gives the
        // file and the folder that was searched.
        const std::string why =
            i != 3 ? "\"" + drivers[i] + "\" is not a plain file name"
                   : "The driver " + drivers[i] + ".DRV cannot be loaded from " + program_driver_folder();
        EXPECT_NE(text.find('\n'), std::string::npos) << text;
        // The search begins at the line break, so the reason must be on the second line. Without a
        // line break the start is npos, and find then gives npos as well.
        EXPECT_NE(text.find(why, text.find('\n')), std::string::npos) << text;
    }
}

TEST_F(PrintingTest, CancelInSelectPrinterChangesNothing) {
    TPRINTERINFO pi(m_main.get());
    // The handle is kept so that the comparison after Cancel shows the same module is still
    // loaded, not merely that some driver is.
    HMODULE driver = pi.DRIVERHANDLE;
    std::vector<std::string> shown;
    std::string text;
    // The list and the text are read before anything is typed. A different printer is then entered
    // before Cancel, because a dialog left untouched could not show that the typed text is thrown
    // away.
    in_select_dialog([&](HWND dialog) {
        shown = combo_entries(dialog);
        text = control_text(dialog, 101);
        ut::type_into_combo(dialog, 101, "Office Laser");
        ut::click_button(dialog, IDCANCEL);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(shown, (std::vector<std::string>{"Office Laser", "PDF File", "Stub Printer"}));
    EXPECT_EQ(text, "PDF File");
    EXPECT_EQ(pi.PRINTERTYPE, "PDF File");
    EXPECT_EQ(pi.DRIVER, "PDF");
    EXPECT_EQ(pi.PORT, "FILE:");
    EXPECT_STREQ(pi.SELECTINFO.SELECTION, "PDF File");
    EXPECT_EQ(pi.DRIVERHANDLE, driver);
    // The pointer to the dialog is valid only while the dialog is open and must be null
    // afterwards.
    EXPECT_EQ(pi.SELECTDIALOG, nullptr);

    // Escape is Cancel too; the dialog opens on the same text again.
    in_select_dialog([&](HWND dialog) {
        text = control_text(dialog, 101);
        ut::type_into_combo(dialog, 101, "Stub Printer");
        ut::press_escape(dialog);
    });
    pi.SELECTPRINTER();
    // The text is the current printer again, so what was typed before the earlier Cancel did not
    // stay in SELECTINFO either.
    EXPECT_EQ(text, "PDF File");
    EXPECT_EQ(pi.PRINTERTYPE, "PDF File");
    EXPECT_TRUE(m_script.shown().empty());
}

TEST_F(PrintingTest, OkMakesTheChosenPrinterCurrentWithItsDriver) {
    TPRINTERINFO pi(m_main.get());
    in_select_dialog([](HWND dialog) {
        // Entries count from zero in the sorted list: "Office Laser" is 0, "PDF File" 1 and "Stub
        // Printer" 2.
        ut::choose_combo_entry(dialog, 101, 2); // "Stub Printer"
        ut::click_button(dialog, IDOK);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(pi.PRINTERTYPE, "Stub Printer");
    EXPECT_EQ(pi.DRIVER, "STUB");
    EXPECT_EQ(pi.PORT, "LPT1:");
    // The selection follows the choice, which is why the dialog opens on "Stub Printer" the next
    // time, even though no driver could be loaded for it.
    EXPECT_STREQ(pi.SELECTINFO.SELECTION, "Stub Printer");
    // The stub is not in the program's driver folder.
    EXPECT_EQ(pi.DRIVERHANDLE, nullptr);

    std::string text;
    in_select_dialog([&](HWND dialog) {
        text = control_text(dialog, 101);
        ut::choose_combo_entry(dialog, 101, 0); // "Office Laser"
        ut::click_button(dialog, IDOK);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(text, "Stub Printer");
    EXPECT_EQ(pi.PRINTERTYPE, "Office Laser");
    // The driver comes from the entry of the chosen printer and not from its name: "Office Laser"
    // is served by CUPS in the fixture's profile. Going from a printer without a driver to one
    // with a driver must load it.
    EXPECT_EQ(pi.DRIVER, "CUPS");
    EXPECT_EQ(pi.PORT, "CUPS:");
    EXPECT_NE(pi.DRIVERHANDLE, nullptr);
    EXPECT_NE(pi.DEVICEMODEVAR, nullptr);
}

TEST_F(PrintingTest, TypedUnknownPrinterFailsAtTheJobsStartWithOneMessage) {
    TPRINTERINFO pi(m_main.get());
    in_select_dialog([](HWND dialog) {
        // The combo box takes typed text that is not in its list, and OK accepts it without a
        // message. The missing entry leaves driver and port empty, and the user hears of it when a
        // job is started.
        ut::type_into_combo(dialog, 101, "Nowhere Printer");
        ut::click_button(dialog, IDOK);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(pi.PRINTERTYPE, "Nowhere Printer");
    EXPECT_EQ(pi.DRIVER, "");
    EXPECT_EQ(pi.PORT, "");
    EXPECT_EQ(pi.DRIVERHANDLE, nullptr);

    m_script.answer_message_box(IDOK);
    // The drawing callback must not be called after a failed start, as there would be no device
    // context to hand to it.
    bool drawn = false;
    EXPECT_FALSE(print(pi, [&](HDC) { drawn = true; }));
    EXPECT_FALSE(drawn);
    ASSERT_EQ(m_script.shown().size(), 1u);
    const PromptRecord& box = m_script.last();
    EXPECT_EQ(box.text, "Printer Initialization Failed\n"
                        "The printer \"Nowhere Printer\" is not installed: no driver is named for it.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(box.owner, m_main->HWindow);
    // A failed start must leave the object as if no job had been asked for. If PRINTING or busy()
    // stayed set, later commands would be refused.
    EXPECT_FALSE(PRINTING);
    EXPECT_FALSE(pi.busy());
    EXPECT_TRUE(ut::open_dialogs().empty());
}

TEST_F(PrintingTest, TypedNamesAreKeptWholeUpToTwoHundredFiftyFiveCharacters) {
    TPRINTERINFO pi(m_main.get());
    struct TypedCase {
        std::size_t typed;
        std::size_t kept;
    };
    // Names of up to 255 characters are kept, so 300 typed characters become 255. The rounds use
    // the same object, so a shorter name has to be replaced in full by a longer one.
    for (const TypedCase c : {TypedCase{100, 100}, TypedCase{127, 127}, TypedCase{300, 255}}) {
        SCOPED_TRACE(c.typed);
        // Capturing the loop variable by reference works because the task runs inside the
        // SELECTPRINTER call of the same round.
        in_select_dialog([&](HWND dialog) {
            ut::type_into_combo(dialog, 101, std::string(c.typed, 'x'));
            ut::click_button(dialog, IDOK);
        });
        pi.SELECTPRINTER();
        EXPECT_EQ(pi.PRINTERTYPE, std::string(c.kept, 'x'));
    }
}

TEST_F(PrintingTest, ALongListOfLongNamesIsReadWholeAndALongDefaultPrints) {
    // 30 queues of 60 characters (far more than 1024 bytes of names) and a
    // default of 100 characters, on the stub driver.
    SetPrinterDriverFolder(stub_driver_folder());
    std::string profile = "[devices]\nPDF File=PDF,FILE:\n";
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        char head[16];
        // The head "Queue 07 " has 9 characters, so 51 letters are added to reach 60. Two digits
        // keep the names in number order when they are sorted as text.
        std::snprintf(head, sizeof head, "Queue %02d ", i);
        std::string name = head + std::string(60 - std::strlen(head), 'q');
        names.push_back(name);
        profile += name + "=STUB,LPT1:\n";
    }
    // The prefix has 13 characters, and 87 more make 100. The assertion below guards this sum
    // against a change of the prefix.
    const std::string long_default = "Long default " + std::string(87, 'd');
    ASSERT_EQ(long_default.size(), 100u);
    // The default gets LPT2: while the queues have LPT1:, so the port shows later whether the
    // chosen printer's own entry was read.
    profile += long_default + "=STUB,LPT2:\n[windows]\ndevice=" + long_default + ",STUB,LPT2:\n";
    ASSERT_TRUE(Profile::instance().set_text(profile).ok());

    TPRINTERINFO pi(m_main.get());
    EXPECT_EQ(pi.PRINTERTYPE, long_default);
    EXPECT_EQ(pi.DRIVER, "STUB");
    EXPECT_EQ(pi.PORT, "LPT2:");
    EXPECT_STREQ(pi.SELECTINFO.SELECTION, long_default.c_str());
    std::vector<std::string> expected = names;
    expected.push_back(long_default);
    expected.emplace_back("PDF File");
    // std::sort compares by character code, the order in which the collection keeps its names, so
    // the two lists can be compared entry by entry.
    std::sort(expected.begin(), expected.end());
    ASSERT_NE(pi.SELECTINFO.STRINGS, nullptr);
    EXPECT_EQ(collection_texts(*pi.SELECTINFO.STRINGS), expected);
    ASSERT_TRUE(print(pi, draw_sample_page));
    EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;

    // The dialog lists them all, whole, and a long name chosen there is kept whole.
    std::vector<std::string> listed;
    in_select_dialog([&](HWND dialog) {
        int count = static_cast<int>(SendDlgItemMessage(dialog, 101, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // The buffer is well above the longest name, as CB_GETLBTEXT copies the full text
            // without knowing how much room there is.
            char text[300] = {};
            SendDlgItemMessage(dialog, 101, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            listed.emplace_back(text);
        }
        ut::choose_combo_entry(dialog, 101, 29); // the last 60-character queue
        ut::click_button(dialog, IDOK);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(listed, expected);
    // After sorting, the long default is entry 0 and "PDF File" is entry 1, so the queues begin at
    // 2 and entry 29 is the one numbered 27.
    EXPECT_EQ(pi.PRINTERTYPE, expected[29]);
    EXPECT_EQ(pi.PORT, "LPT1:");
    ASSERT_TRUE(print(pi, draw_sample_page));
    EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
}

TEST_F(PrintingTest, ConfigureWithoutDriverNamesThePrinterAndChangesNothing) {
    // The profile names a driver that the folder does not hold, so the printer has a name and a
    // driver name but no module.
    ASSERT_TRUE(Profile::instance().set_text("[windows]\ndevice=Old Matrix,MATRIX,LPT1:\n").ok());
    TPRINTERINFO pi(m_main.get());
    ASSERT_EQ(pi.DRIVERHANDLE, nullptr);
    m_script.answer_message_box(IDOK);
    pi.DEVICEMODE();
    ASSERT_EQ(m_script.shown().size(), 1u);
    // Only the quoted printer name is looked for, which leaves the rest of the wording free to
    // change.
    EXPECT_NE(m_script.last().text.find("\"Old Matrix\""), std::string::npos) << m_script.last().text;
    EXPECT_EQ(m_script.last().owner, m_main->HWindow);
    EXPECT_EQ(pi.PRINTERTYPE, "Old Matrix");
    EXPECT_EQ(pi.DRIVER, "MATRIX");
    EXPECT_EQ(pi.DRIVERHANDLE, nullptr);
}

TEST_F(PrintingTest, ConfigureDriverWithoutDeviceModeNamesThePrinter) {
    SetPrinterDriverFolder(stub_driver_folder());
    ASSERT_TRUE(Profile::instance().set_text("[windows]\ndevice=Stub Printer,STUB,LPT1:\n").ok());
    TPRINTERINFO pi(m_main.get());
    ASSERT_NE(pi.DRIVERHANDLE, nullptr);
    // The stub loads but offers neither of the two set-up entries, so both pointers are null.
    // DEVICEMODE has to test them and not just the module handle before it calls into the driver.
    EXPECT_EQ(pi.DEVICEMODEVAR, nullptr);
    EXPECT_EQ(pi.EXTDEVICEMODE, nullptr);
    m_script.answer_message_box(IDOK);
    pi.DEVICEMODE();
    ASSERT_EQ(m_script.shown().size(), 1u);
    EXPECT_NE(m_script.last().text.find("\"Stub Printer\""), std::string::npos);
}

TEST_F(PrintingTest, ConfigureShowsTheDriversOwnSetUpThroughThePromptSeam) {
    TPRINTERINFO pi(m_main.get());
    // The driver's own set-up is answered by the same script as the message boxes and recorded in
    // the same list, so no real window waits for a user during the test.
    m_script.answer_printer_setup(IDCANCEL);
    pi.DEVICEMODE();
    ASSERT_EQ(m_script.shown().size(), 1u);
    EXPECT_EQ(m_script.last().kind, PromptKind::PrinterSetup);
    EXPECT_EQ(m_script.last().owner, m_main->HWindow);
    // Cancelled: the settings of the run are as before.
    EXPECT_EQ(PrinterSettings::instance().value("PDF", "PDF File", "folder"), m_folder.string());
    // No paper was ever set, so the value must still be absent. A set-up that wrote its defaults
    // on Cancel would leave one here.
    EXPECT_FALSE(PrinterSettings::instance().value("PDF", "PDF File", "paper").has_value());
}

TEST_F(PrintingTest, SelectingAfterAFailedStartDeletesTheContextLeftFromIt) {
    SetPrinterDriverFolder(stub_driver_folder());
    ASSERT_TRUE(Profile::instance().set_text(k_profile).ok());
    ASSERT_TRUE(Profile::instance()
                    .set_text("[windows]\ndevice=Stub Printer,STUB,LPT1:\n[devices]\n"
                              "Stub Printer=STUB,LPT1:\nOther=STUB,LPT2:\n")
                    .ok());
    TPRINTERINFO pi(m_main.get());
    ASSERT_NE(pi.DRIVERHANDLE, nullptr);
    auto set_results =
        reinterpret_cast<void (*)(int, int, int)>(GetProcAddress(pi.DRIVERHANDLE, "StubSetResults"));
    ASSERT_NE(set_results, nullptr);
    // The first argument is the answer to the start of the document. Zero makes STARTDOC fail
    // after the device context has already been created, which is the state this test needs.
    set_results(0, 1, 1); // the spooler refuses to start
    m_script.answer_message_box(IDOK);
    EXPECT_FALSE(pi.STARTDOC(DOCUMENT_NAME));
    // The handle is copied because the member is set to null later, and the copy is then the only
    // way to ask about the old context.
    HDC left = pi.PRINTDC;
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(DeviceContext::is_live(left));

    in_select_dialog([](HWND dialog) {
        // The list holds "Other" and "Stub Printer" in that order, so entry 0 is a real change of
        // printer, although both use the same driver.
        ut::choose_combo_entry(dialog, 101, 0); // "Other"
        ut::click_button(dialog, IDOK);
    });
    pi.SELECTPRINTER();
    EXPECT_EQ(pi.PRINTERTYPE, "Other");
    EXPECT_EQ(pi.PRINTDC, nullptr);
    // A null PRINTDC would also result from simply forgetting the handle. Asking about the saved
    // one shows that the context was deleted and did not leak.
    EXPECT_FALSE(DeviceContext::is_live(left));
}
