// ModuleTest.cpp - loading modules by file name from one folder only, and
// finding their entries by name and by ordinal.
#include "platform/kernel/Module.h"
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Loads the fixture module from this one folder and calls its functions, found by name or through
// its export table. Module reports failures as a result with a message; the flat calls in the last
// test return null and leave the text in GetLastModuleError(). The refusals are told apart by
// their wording: a name that is not plain, a file that is not found, and a file that is there but
// cannot be loaded.
constexpr const char* FOLDER = QV_FIXTURE_MODULE_DIR;

TEST(Modules, LoadByFileNameAndFindEntriesByName) {
    auto loaded = Module::load(FOLDER, "FIXTURE.DRV");
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const Module& module = *loaded.value();
    EXPECT_EQ(module.path(), std::string(FOLDER) + "/FIXTURE.DRV");
    auto entry = module.entry("fixture_answer");
    ASSERT_TRUE(entry.ok());
    // The entry comes back without a type, so the cast must name the function's real signature; a
    // wrong one would compile and fail at the call.
    EXPECT_EQ(reinterpret_cast<int (*)()>(entry.value())(), 42);
    auto missing = module.entry("no_such_entry");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("no_such_entry"), std::string::npos);
}

TEST(Modules, FindEntriesByOrdinalThroughTheExportTable) {
    auto loaded = Module::load(FOLDER, "FIXTURE.DRV");
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const Module& module = *loaded.value();
    // Ordinal 7 belongs to the second of two rows, so the table has to be searched for the number
    // and not indexed by it.
    auto by_ordinal = module.entry_by_ordinal("FIXTURE_EXPORT_TABLE", 7);
    auto by_name = module.entry("fixture_double");
    ASSERT_TRUE(by_ordinal.ok()) << by_ordinal.message();
    ASSERT_TRUE(by_name.ok());
    // Both ways must reach the same address, not merely functions that give the same answer.
    EXPECT_EQ(by_ordinal.value(), by_name.value());
    EXPECT_EQ(reinterpret_cast<int (*)(int)>(by_ordinal.value())(21), 42);

    auto table = module.export_table("FIXTURE_EXPORT_TABLE");
    ASSERT_TRUE(table.ok());
    ASSERT_EQ(table.value().size(), 2u);
    EXPECT_EQ(table.value()[0].ordinal, 1);
    EXPECT_STREQ(table.value()[0].name, "fixture_answer");

    // 3 lies between the ordinals 1 and 7 but has no row; a gap is an error and does not yield a
    // neighbour.
    auto missing = module.entry_by_ordinal("FIXTURE_EXPORT_TABLE", 3);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("ordinal 3"), std::string::npos);
    EXPECT_FALSE(module.entry_by_ordinal("NO_TABLE", 1).ok());
}

struct RefusedName {
    const char* name;
    const char* file_name;
};

class RefusedModuleName : public ::testing::TestWithParam<RefusedName> {};

TEST_P(RefusedModuleName, IsNeverLoaded) {
    auto loaded = Module::load(FOLDER, GetParam().file_name);
    ASSERT_FALSE(loaded.ok());
    // The wording shows that the name itself was refused. "../modules/FIXTURE.DRV" may well lead
    // to the real fixture, so a "not found" here would mean that the path had been tried.
    EXPECT_NE(loaded.message().find("not a plain file name"), std::string::npos) << loaded.message();
    // The flat call must refuse the same names, with null and a text for the error.
    EXPECT_EQ(LoadLibraryFrom(FOLDER, GetParam().file_name), nullptr);
    EXPECT_STRNE(GetLastModuleError(), "");
}

// The rule is stricter than the file system needs: a backslash is an ordinary character in a Linux
// file name, and "FIX..TURE.DRV" could not leave the folder, yet both are refused.
INSTANTIATE_TEST_SUITE_P(Names, RefusedModuleName,
                         ::testing::Values(RefusedName{"ParentFolder", "../modules/FIXTURE.DRV"},
                                           RefusedName{"AbsolutePath", "/usr/lib/x86_64-linux-gnu/libm.so.6"},
                                           RefusedName{"SubFolder", "sub/FIXTURE.DRV"},
                                           RefusedName{"Backslash", "..\\FIXTURE.DRV"},
                                           RefusedName{"DotDotInside", "FIX..TURE.DRV"},
                                           RefusedName{"DotDot", ".."}, RefusedName{"Dot", "."},
                                           RefusedName{"Empty", ""}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Modules, NoSearchPathIsUsed) {
    // A system library that dlopen would find on its search path is not in our folder.
    auto loaded = Module::load(FOLDER, "libm.so.6");
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.message().find("not found"), std::string::npos) << loaded.message();
}

TEST(Modules, TheFolderMustBeAbsolute) {
    // The file name is good in both calls, so the refusal is due to the folder. A relative one
    // would depend on the directory the program was started in.
    EXPECT_FALSE(Module::load("modules", "FIXTURE.DRV").ok());
    EXPECT_FALSE(Module::load("", "FIXTURE.DRV").ok());
}

TEST(Modules, AFileThatIsNoModuleIsAnError) {
    std::string folder = ::testing::TempDir();
    // The temporary folder may end with a slash; it is removed because the file name is added with
    // its own.
    if (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    { std::ofstream(folder + "/NOTAMOD.DRV") << "not a module\n"; }
    auto loaded = Module::load(folder, "NOTAMOD.DRV");
    ASSERT_FALSE(loaded.ok());
    // The file exists and its name is plain, so the failure comes from the loading step itself.
    EXPECT_NE(loaded.message().find("cannot be loaded"), std::string::npos) << loaded.message();
}

TEST(Modules, PresenceIsAskedOfTheOneFolderOnly) {
    EXPECT_TRUE(Module::is_present(FOLDER, "FIXTURE.DRV"));
    // A slash at the end of the folder makes no difference.
    EXPECT_TRUE(Module::is_present(std::string(FOLDER) + "/", "FIXTURE.DRV"));
    EXPECT_FALSE(Module::is_present(FOLDER, "MISSING.DRV"));
    EXPECT_FALSE(Module::is_present(FOLDER, "libm.so.6")); // no search path
    // Names and folders that load() refuses count as not present, so asking first and loading
    // afterwards agree.
    EXPECT_FALSE(Module::is_present(FOLDER, "../modules/FIXTURE.DRV"));
    EXPECT_FALSE(Module::is_present("modules", "FIXTURE.DRV"));
    EXPECT_FALSE(Module::is_present(FOLDER, "")); // the folder itself is no module
}

TEST(ModuleCalls, TheFlatFormLoadsFindsAndFrees) {
    HMODULE module = LoadLibraryFrom(FOLDER, "FIXTURE.DRV");
    ASSERT_NE(module, nullptr) << GetLastModuleError();
    // A successful load leaves the error text empty, so text found later belongs to a later call.
    EXPECT_STREQ(GetLastModuleError(), "");
    FARPROC answer = GetProcAddress(module, "fixture_answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(GetProcAddressByOrdinal(module, "FIXTURE_EXPORT_TABLE", 1), answer);
    EXPECT_EQ(GetProcAddress(module, "missing"), nullptr);
    // Read straight after the failed lookup, before another call can change the text.
    EXPECT_STRNE(GetLastModuleError(), "");
    // 70000 is beyond 16 bits and has no row in the table; the answer is null like for other
    // unknown ordinals.
    EXPECT_EQ(GetProcAddressByOrdinal(module, "FIXTURE_EXPORT_TABLE", 70000), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "fixture_answer"), nullptr);
    FreeLibrary(module);
    // Freeing null must do nothing, so callers need not check a failed load before freeing.
    FreeLibrary(nullptr);
}

} // namespace
