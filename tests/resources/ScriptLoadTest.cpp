// ScriptLoadTest.cpp - the program's resource script is compiled in, parses,
// and defines exactly the resources the program asks for.
#include "tests/resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// Checks that the resource script loads, that it defines the expected dialogs, menu, bitmaps and
// icon, and that the copy the store uses equals the file in the source tree.
TEST(ProgramScript, IsCompiledInAndParses) {
    ResourceStore::instance().reset();
    auto script = ResourceStore::instance().script();
    ASSERT_TRUE(script.ok()) << script.message();
}

TEST(ProgramScript, DefinesTheNamedResources) {
    const ResourceScript& script = program_script();
    // Sets make the comparison independent of the script's order; missing and extra names both
    // fail, but a repeated name would not show.
    std::set<std::string> dialogs;
    for (const DialogTemplate& dialog : script.dialogs()) {
        dialogs.insert(dialog.name);
    }
    EXPECT_EQ(dialogs, (std::set<std::string>{"Dialog_1", "Dialog_2", "Dialog_3", "Dialog_4", "Dialog_5",
                                              "Dialog_6", "PISELECT", "PIABORT"}));
    // Fatal because front() on an empty list is undefined.
    ASSERT_EQ(script.menus().size(), 1u);
    EXPECT_EQ(script.menus().front().name, "Menu_1");

    std::set<std::string> bitmaps;
    std::set<std::string> icons;
    // Whatever is not a bitmap counts as an icon, so a file of another kind would appear as an
    // unexpected icon name.
    for (const FileResource& file : script.files()) {
        (file.kind == FileResourceKind::Bitmap ? bitmaps : icons).insert(file.name);
    }
    EXPECT_EQ(bitmaps, (std::set<std::string>{"Bitmap_1", "Button_First", "Button_Last", "Button_Forward",
                                              "Button_Back", "Button_Delete"}));
    EXPECT_EQ(icons, (std::set<std::string>{"Icon_1"}));
}

// The compiled-in script is the one in the source tree, not a stale copy.
TEST(ProgramScript, MatchesTheSourceFile) {
    const char* source_dir = std::getenv("QV_SOURCE_DIR");
    // Has to stop the test here, as building a std::string from a null pointer is undefined; the
    // variable must be set in the environment of the test run.
    ASSERT_NE(source_dir, nullptr);
    auto on_disk = read_resource_file(std::string(source_dir) + "/resources/qorvane.rc");
    ASSERT_TRUE(on_disk.ok()) << on_disk.message();
    auto compiled = read_resource_file(ResourceStore::DEFAULT_SCRIPT);
    ASSERT_TRUE(compiled.ok()) << compiled.message();
    EXPECT_EQ(compiled.value(), on_disk.value());
}

} // namespace
