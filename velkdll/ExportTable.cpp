// ExportTable.cpp - the frame of the support library: its export table by
// ordinal (the interface to the program; a rebuilt library keeps every
// number), its initialisation on load and WEP, called when it is unloaded.
#include "velkdll/VELKDLL.h"
#include "velkdll/VelkApi.h"

#include <iterator>

namespace {

template <typename Function> void* address_of(Function* function) {
    return reinterpret_cast<void*>(function);
}

// The ordinals of Exports.def, in its order.
constexpr std::uint16_t ORDINALS[] = {
#define VELK_EXPORT(ordinal, name, imported) ordinal,
#include "velkdll/Exports.def"
};
constexpr int EXPORT_COUNT = static_cast<int>(std::size(ORDINALS));

// The rows of Exports.def, in ordinal order. Kept in a function so that the
// table is ready whenever it is asked for, whatever the order of
// initialisation.
const VelkExport* exports() {
    static const VelkExport table[EXPORT_COUNT] = {
#define VELK_EXPORT(ordinal, name, imported) {ordinal, #name, address_of(&(name))},
#include "velkdll/Exports.def"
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
