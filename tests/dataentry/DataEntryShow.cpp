// DataEntryShow.cpp - opens the data-entry dialog on a small plan and runs
// until it is closed, for a look at the dialog on a real display. Not a
// test. With the argument "--add" it first chooses an expense item and types
// an amount, so the fields show typed texts.
#include "dataentry/DATADIALOG.h"
#include "dataentry/DataEntry.h"
#include "dataentry/DataEntryIds.h"
#include "plan/WorkingPlan.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/user/UserTesting.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    TAPPLICATION app("Data entry");
    WorkingPlan& plan = working_plan();
    start_working_plan(plan, 1994);
    const struct {
        const char* name;
        double amount;
        double change;
        bool income;
    } items[] = {
        {"Pension", 1250, 3, true}, {"Social Security", 845.5, 2.5, true}, {"Food", 400, -12.5, false}};
    for (const auto& it : items) {
        ++plan.SESSIONCOUNT;
        QRVREC& r = plan.DATALIST[static_cast<std::size_t>(plan.SESSIONCOUNT)];
        set_name_text(r.ITEMNAME, it.name);
        r.STARTYEAR = 1995;
        r.NUMYEARS = 20;
        r.STARTAMT = Real6::from_double(it.amount);
        r.PERCHG = Real6::from_double(it.change);
        r.IN_EXCODE = it.income ? 1 : 0;
    }
    plan.CURRECORD = 2;
    DIALOGREC record{};
    DATADIALOG* dialog = open_data_entry(nullptr, &record);
    if (dialog == nullptr) {
        std::fprintf(stderr, "dataentry_show: the dialog could not be made\n");
        return 1;
    }
    HWND window = dialog->HWindow;
    if (argc > 1 && std::string(argv[1]) == "--add") {
        user_testing::click_button(window, ID_RB2);
        user_testing::choose_combo_entry(window, ID_DROPDOWNE, 3);
    }
    while (IsWindow(window)) {
        user_testing::process_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
