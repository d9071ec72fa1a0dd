// PlanFileFixture.h - shared helpers of the plan-file tests: a scratch folder,
// file bytes in and out, plans built from items.
#pragma once

#include "plan/PlanFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Starts from a zeroed record, so fields and bytes that are not set here have a known value and
// records can be compared byte by byte. The years are cut to 16 bits.
inline QRVREC make_item(const char* name, int start_year, int num_years, double amount, double perchg,
                        bool income) {
    QRVREC r{};
    set_name_text(r.ITEMNAME, name);
    r.STARTYEAR = static_cast<std::int16_t>(start_year);
    r.NUMYEARS = static_cast<std::int16_t>(num_years);
    r.STARTAMT = Real6::from_double(amount);
    r.PERCHG = Real6::from_double(perchg);
    r.IN_EXCODE = income ? 1 : 0;
    return r;
}

// The record in memory is the record on disk: 17 bytes of name, 2 for each of the two years, 6 for
// each of the two reals and 1 for IN_EXCODE make 34. Padding or a moved field would break every
// test that compares bytes.
inline Bytes record_bytes(const QRVREC& r) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
    return Bytes(b, b + sizeof r);
}

// A header is an ordinary record with other meanings: the plan's name in ITEMNAME, the birth year
// in STARTYEAR, and the sentinel in PERCHG, which marks it.
inline QRVREC header_record(const char* name, int birth_year, Real6 sentinel = HEADER_SENTINEL) {
    QRVREC r = make_item(name, birth_year, 0, 0.0, 0.0, false);
    r.PERCHG = sentinel;
    return r;
}

inline Bytes file_of(const std::vector<QRVREC>& records) {
    Bytes out;
    for (const QRVREC& r : records) {
        const Bytes b = record_bytes(r);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// A plan at start-up in 2026 with the given items in slots 1 to n.
inline std::unique_ptr<WorkingPlan> plan_with(const std::vector<QRVREC>& items) {
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, 2026);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // List index 0 goes to slot 1; slot 0 is left as start_working_plan made it. The tests use
        // slots up to 100, so pass no more than 100 items.
        plan->DATALIST[i + 1] = items[i];
    }
    plan->SESSIONCOUNT = static_cast<std::int16_t>(items.size());
    // The slot after the last item: three items give 4, an empty list gives 1.
    plan->CURRECORD = static_cast<std::int16_t>(items.size() + 1);
    return plan;
}

class PlanFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvplan-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string, so the path is taken from
        // pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may have taken the write permission from the folder, and without it remove_all
        // could not delete what is inside. Errors go to a variable, so cleaning up does not throw.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    static void write_bytes(const std::string& file, const Bytes& data) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A failed ASSERT leaves only this helper; the calling test runs on and is marked as
        // failed.
        ASSERT_TRUE(out.good());
    }

    // A file that cannot be opened gives an empty result, the same as an empty file.
    static Bytes read_bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Names in the scratch folder, to see that no temporary file is left behind.
    std::vector<std::string> folder_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
            names.push_back(entry.path().filename().string());
        }
        // The system lists a folder in no fixed order; sorting lets two listings be compared with
        // ==.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_dir;
};

// Everything of a plan that reading or saving may change.
inline void expect_same_plan(const WorkingPlan& a, const WorkingPlan& b) {
    // Compares raw bytes, so slots beyond the item count and bytes behind a name's terminator must
    // match as well.
    EXPECT_EQ(std::memcmp(a.DATALIST.data(), b.DATALIST.data(), sizeof a.DATALIST), 0) << "DATALIST differs";
    EXPECT_EQ(std::memcmp(&a.CURREC, &b.CURREC, sizeof a.CURREC), 0) << "CURREC differs";
    EXPECT_EQ(std::memcmp(a.PWNAME, b.PWNAME, sizeof a.PWNAME), 0) << "PWNAME differs";
    EXPECT_EQ(a.BIRTHYEAR, b.BIRTHYEAR);
    EXPECT_EQ(a.SESSIONCOUNT, b.SESSIONCOUNT);
    EXPECT_EQ(a.CURRECORD, b.CURRECORD);
    EXPECT_EQ(a.READCOUNT, b.READCOUNT);
    EXPECT_EQ(a.ISDIRTY, b.ISDIRTY);
    EXPECT_EQ(a.ISNEWFILE, b.ISNEWFILE);
}
