// ExportTable.cpp - the frame of the support library: its export table by
// ordinal (the interface to the program; a rebuilt library keeps every
// number), its initialisation on load and WEP, called when it is unloaded.
#include "velkdll/VELKDLL.h"
#include "velkdll/VelkApi.h"

namespace {

template <typename Function> void* address_of(Function* function) {
    return reinterpret_cast<void*>(function);
}

constexpr int EXPORT_COUNT = 19;

// Ordinals 1..19. Never renumber: the program binds by these numbers only.
// Kept in a function so that the table is ready whenever it is asked for,
// whatever the order of initialisation.
const VelkExport* exports() {
    static const VelkExport table[EXPORT_COUNT] = {
        {1, "SETCHECKS", address_of(&SETCHECKS)},
        {2, "SETRADIOS", address_of(&SETRADIOS)},
        {3, "GETCHECKS", address_of(&GETCHECKS)},
        {4, "SETTEXT", address_of(&SETTEXT)},
        {5, "GETTEXT", address_of(&GETTEXT)},
        {6, "SETCOMBO", address_of(&SETCOMBO)},
        {7, "GETCOMBO", address_of(&GETCOMBO)},
        {8, "SETCOLOR", address_of(&SETCOLOR)},
        {9, "DISPLAYREALINT", address_of(&DISPLAYREALINT)},
        {10, "DISPLAYREAL", address_of(&DISPLAYREAL)},
        {11, "DISPLAYINT", address_of(&DISPLAYINT)},
        {12, "DRAWPLOT", address_of(&DRAWPLOT)},
        {13, "HISTOGRAM", address_of(&HISTOGRAM)},
        {14, "DRAWBAR", address_of(&DRAWBAR)},
        {15, "DISPLAYDATE", address_of(&DISPLAYDATE)},
        {16, "DATESTRING", address_of(&DATESTRING)},
        {17, "GETCURRENTYEAR", address_of(&GETCURRENTYEAR)},
        {18, "DISPLAYTIME", address_of(&DISPLAYTIME)},
        {19, "WEP", address_of(&WEP)},
    };
    return table;
}

// The table is whole: ordinals 1..count in order, each with a routine.
bool table_is_whole() {
    const VelkExport* table = exports();
    for (int i = 0; i < EXPORT_COUNT; ++i) {
        if (table[i].ordinal != i + 1 || table[i].address == nullptr || table[i].name == nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" {

VELK_API const VelkExport* VELK_EXPORT_TABLE(int* count) {
    if (count != nullptr) {
        *count = EXPORT_COUNT;
    }
    return exports();
}

// The library keeps no state that needs setting up (the platform has no
// per-library local heap), so initialisation only checks that the export
// table the loader will bind from is whole.
VELK_API int VELK_INIT(void) {
    return table_is_whole() ? 1 : 0;
}

// No exit procedures of its own to run.
VELK_API std::int16_t WEP(std::int16_t /*exit_code*/) {
    return 1;
}

} // extern "C"
