// FakeVelk.cpp - stand-ins for libvelk.so used to check the program's
// binding: a table whose routines answer marks of their own (so a bound call
// shows it went by ordinal, not by name), a table missing one ordinal, and a
// library whose initialisation fails. Built three times with different
// FAKE_* settings, each as libvelk.so in a folder of its own.
#include <cstdint>
#include <cstdio>

namespace {

struct FakeExport {
    std::uint16_t ordinal;
    const char* name;
    void* address;
};

void unused_routine() {}
std::int16_t year_routine() {
    return 4242;
}
std::int16_t wep_routine(std::int16_t) {
    std::printf("WEP called\n");
    std::fflush(stdout);
    return 1;
}

template <typename Function> void* address_of(Function* function) {
    return reinterpret_cast<void*>(function);
}

FakeExport g_exports[19];
int g_count = 0;

void fill_table() {
    g_count = 0;
    for (std::uint16_t ordinal = 1; ordinal <= 19; ++ordinal) {
        if (ordinal == FAKE_OMIT_ORDINAL) {
            continue;
        }
        void* address = address_of(&unused_routine);
        if (ordinal == 17) {
            address = address_of(&year_routine);
        } else if (ordinal == 19) {
            address = address_of(&wep_routine);
        }
        g_exports[g_count++] = {ordinal, "FAKE", address};
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) const FakeExport* VELK_EXPORT_TABLE(int* count) {
    fill_table();
    *count = g_count;
    return g_exports;
}

__attribute__((visibility("default"))) int VELK_INIT(void) {
    return FAKE_INIT_RESULT;
}

// Named like the real routine but never reached by an ordinal binding.
__attribute__((visibility("default"))) std::int16_t GETCURRENTYEAR(void) {
    return 1111;
}
}
