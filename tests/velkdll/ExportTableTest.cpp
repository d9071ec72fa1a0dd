// ExportTableTest.cpp - the support library as a loaded module: every named
// routine is reached alike by ordinal and by name, the ordinals are the fixed
// ones, initialisation succeeds, and WEP answers 1 on unloading.
#include "velkdll/VELKDLL.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <set>
#include <string>

namespace {

// The interface, written out independently of the library's own table.
struct Expected {
    std::uint16_t ordinal;
    const char* name;
};
// Callers bind by number, so these pairs must stay fixed. A renumbered or renamed entry in the
// library fails against this list.
constexpr Expected EXPECTED[] = {
    {1, "SETCHECKS"},       {2, "SETRADIOS"},    {3, "GETCHECKS"},    {4, "SETTEXT"},
    {5, "GETTEXT"},         {6, "SETCOMBO"},     {7, "GETCOMBO"},     {8, "SETCOLOR"},
    {9, "DISPLAYREALINT"},  {10, "DISPLAYREAL"}, {11, "DISPLAYINT"},  {12, "DRAWPLOT"},
    {13, "HISTOGRAM"},      {14, "DRAWBAR"},     {15, "DISPLAYDATE"}, {16, "DATESTRING"},
    {17, "GETCURRENTYEAR"}, {18, "DISPLAYTIME"}, {19, "WEP"},
};

class LoadedLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every function reference at load time, so an undefined one fails here
        // and not in the middle of a test. RTLD_LOCAL keeps the library's symbols out of the
        // global scope.
        m_handle = dlopen(VELK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
    }
    void TearDown() override {
        // TearDown still runs when the assertion in SetUp fails, and the handle is null then.
        if (m_handle != nullptr) {
            dlclose(m_handle);
        }
    }
    // The cast is unchecked: T must match the routine's real signature. A missing name gives null,
    // which callers test before calling.
    template <typename T> T symbol(const char* name) { return reinterpret_cast<T>(dlsym(m_handle, name)); }
    const VelkExport* table(int* count) {
        auto table_function = symbol<const VelkExport* (*)(int*)>("VELK_EXPORT_TABLE");
        EXPECT_NE(table_function, nullptr);
        return table_function != nullptr ? table_function(count) : nullptr;
    }
    void* m_handle = nullptr;
};

TEST_F(LoadedLibrary, EveryOrdinalReachesTheRoutineOfItsName) {
    int count = 0;
    const VelkExport* exports = table(&count);
    ASSERT_NE(exports, nullptr);
    ASSERT_EQ(count, 19);
    for (const Expected& expected : EXPECTED) {
        SCOPED_TRACE(expected.name);
        const VelkExport* entry = nullptr;
        // The search doesn't stop at the first hit, so a duplicate ordinal is noticed. With the
        // count fixed at 19 and one match for each expected ordinal, no extra entry can hide in
        // the table.
        int matches = 0;
        for (int i = 0; i < count; ++i) {
            if (exports[i].ordinal == expected.ordinal) {
                entry = &exports[i];
                ++matches;
            }
        }
        ASSERT_EQ(matches, 1) << "ordinal " << expected.ordinal;
        EXPECT_STREQ(entry->name, expected.name);
        void* by_name = dlsym(m_handle, expected.name);
        ASSERT_NE(by_name, nullptr);
        // Both routes must lead to the same address, not merely to routines that behave alike.
        EXPECT_EQ(entry->address, by_name);
    }
}

TEST_F(LoadedLibrary, InitialisesAndWepAnswersOne) {
    auto init = symbol<int (*)()>("VELK_INIT");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init(), 1);
    auto wep = symbol<std::int16_t (*)(std::int16_t)>("WEP");
    ASSERT_NE(wep, nullptr);
    // The answer must not depend on the argument.
    EXPECT_EQ(wep(0), 1);
    EXPECT_EQ(wep(1), 1);
}

TEST_F(LoadedLibrary, ExportsNothingOfItsInternals) {
    EXPECT_EQ(dlsym(m_handle, "LIMITIDS"), nullptr);
    // The mangled C++ name is looked up as well, since a helper exported without C linkage would
    // not be found under its plain name.
    EXPECT_EQ(dlsym(m_handle, "_ZN12_GLOBAL__N_18LIMITIDSEtRt"), nullptr);
}

// Works without the fixture so that the result of dlclose can be checked. WEP is called here
// without VELK_INIT before it, so its answer must not rely on initialisation.
TEST(LibraryLifetime, LoadsAndUnloadsWithoutAnyCall) {
    void* handle = dlopen(VELK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto wep = reinterpret_cast<std::int16_t (*)(std::int16_t)>(dlsym(handle, "WEP"));
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(wep(0), 1);
    EXPECT_EQ(dlclose(handle), 0);
}

} // namespace
