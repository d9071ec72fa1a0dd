// BenchFiles.h - a scratch folder and full 100-item plans for the
// benchmarks: one in slot order, one whose names and years are shuffled.
#pragma once

#include "plan/WorkingPlan.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvbench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_dir = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_dir, ignored);
    }
    // A copy would have a second destructor removing the same folder.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    [[nodiscard]] std::string path(const std::string& name) const { return (m_dir / name).string(); }

private:
    std::filesystem::path m_dir;
};

inline std::unique_ptr<WorkingPlan> hundred_item_plan() {
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, 2026);
    // Items occupy slots from 1 up. Item 25 starts in 2031, runs 30 years, begins at 625.0 with a
    // change of 2.5, and has IN_EXCODE 1.
    for (int i = 1; i <= MAXFILESIZE; ++i) {
        QRVREC& r = plan->DATALIST[static_cast<std::size_t>(i)];
        set_name_text(r.ITEMNAME, (std::string("Item ").append(std::to_string(i))).c_str());
        r.STARTYEAR = static_cast<std::int16_t>(2026 + i % 20);
        r.NUMYEARS = static_cast<std::int16_t>(5 + i % 30);
        r.STARTAMT = Real6::from_double(25.0 * i);
        r.PERCHG = Real6::from_double(0.1 * (i % 50));
        r.IN_EXCODE = static_cast<std::uint8_t>(i % 2);
    }
    // The slots are filled directly, so the count has to be set by hand; a plan with count 0 is
    // treated as empty.
    plan->SESSIONCOUNT = MAXFILESIZE;
    set_name_text(plan->PWNAME, "Bench Person");
    plan->BIRTHYEAR = 1970;
    return plan;
}

// A full plan whose names, years and amounts are shuffled across the slots,
// for the sort and the reports.
inline void fill_shuffled_plan(WorkingPlan& plan) {
    start_working_plan(plan, 2026);
    set_name_text(plan.PWNAME, "Bench Earner");
    plan.BIRTHYEAR = 1970;
    for (int k = 1; k <= MAXFILESIZE; ++k) {
        QRVREC& item = plan.DATALIST[static_cast<std::size_t>(k)];
        // 101 is prime, so the products leave different remainders for slots 1 to 100 and no name
        // repeats: slots 1, 2 and 3 get 37, 74 and 10.
        set_name_text(item.ITEMNAME, "Item " + std::to_string((k * 37) % 101));
        // Every third slot gets 0, the others 1.
        item.IN_EXCODE = static_cast<std::uint8_t>(k % 3 != 0);
        item.STARTYEAR = static_cast<std::int16_t>(2026 + (k * 7) % 25);
        item.NUMYEARS = static_cast<std::int16_t>(5 + (k * 11) % 40);
        item.STARTAMT = Real6::from_double(100.0 + (k * 53) % 900);
        // Runs from -2.0 to 4.0, so falling and constant amounts occur too.
        item.PERCHG = Real6::from_double((k % 7) - 2.0);
    }
    plan.SESSIONCOUNT = MAXFILESIZE;
}
