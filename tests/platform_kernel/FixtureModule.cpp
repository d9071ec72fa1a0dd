// FixtureModule.cpp - a module for the loader's tests: two entries by name
// and an export table by ordinal.
#include "platform/kernel/Module.h"

extern "C" {

int fixture_answer() {
    return 42;
}
int fixture_double(int value) {
    return 2 * value;
}

const ModuleExport* FIXTURE_EXPORT_TABLE(int* count) {
    static const ModuleExport table[] = {
        {1, "fixture_answer", reinterpret_cast<void*>(&fixture_answer)},
        {7, "fixture_double", reinterpret_cast<void*>(&fixture_double)},
    };
    *count = 2;
    return table;
}
}
