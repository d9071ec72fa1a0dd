// SamplePlans.h - the sample plans of examples/ as if they had been made in a
// given year. A sample's start years begin at the year it was made
// (examples/make_examples.sh), so a copy moved by the years from its earliest
// start year to the year asked for, the birth year with them, is the same
// plan opened in the year it was made: the same items current, the same
// figures, and no question about items from an earlier year. The copy keeps
// every other byte of the sample.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

namespace sample_plans {

constexpr std::size_t RECORD = 34;
constexpr std::size_t YEAR_AT = 17; // an item's start year, the header's birth year

inline int year_of(const std::string& bytes, std::size_t record) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + record * RECORD + YEAR_AT);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

inline void set_year(std::string& bytes, std::size_t record, int year) {
    const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(year));
    bytes[record * RECORD + YEAR_AT] = static_cast<char>(word & 0xFF);
    bytes[record * RECORD + YEAR_AT + 1] = static_cast<char>(word >> 8);
}

} // namespace sample_plans

// The earliest start year of the items of a plan file's bytes (all records
// but the last, the header); 0 when no item has one.
inline int first_start_year(const std::string& bytes) {
    const std::size_t records = bytes.size() / sample_plans::RECORD;
    int first = 0;
    for (std::size_t r = 0; r + 1 < records; ++r) {
        const int year = sample_plans::year_of(bytes, r);
        if (year != 0 && (first == 0 || year < first)) {
            first = year;
        }
    }
    return first;
}

// Copies the plan file at from to to, moved in time so that its earliest start
// year is year: every start year and the birth year (where one is set) move
// by the same number of years. Answers false when from is no plan with items
// or to cannot be written.
inline bool copy_plan_as_made_in(const std::filesystem::path& from, const std::filesystem::path& to,
                                 int year) {
    std::ifstream in(from, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        return false;
    }
    if (bytes.empty() || bytes.size() % sample_plans::RECORD != 0) {
        return false;
    }
    const int first = first_start_year(bytes);
    if (first == 0) {
        return false;
    }
    const std::size_t records = bytes.size() / sample_plans::RECORD;
    for (std::size_t r = 0; r < records; ++r) {
        const int old_year = sample_plans::year_of(bytes, r);
        if (old_year != 0) {
            sample_plans::set_year(bytes, r, old_year + (year - first));
        }
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

} // namespace test_support
