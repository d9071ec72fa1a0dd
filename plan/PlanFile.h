// PlanFile.h - the plan file: a plain sequence of 34-byte plan records, the
// items first and one header record last, recognised by its sentinel PERCHG.
// READFILE and WRITEFILE move a plan between a file and the working plan.
#pragma once

#include "plan/FileLayer.h"
#include "plan/PlanFileResult.h"
#include "plan/Real6.h"
#include "plan/WorkingPlan.h"

#include <cstdint>
#include <string>

// The header's PERCHG: the six-byte real nearest -999.12.
inline constexpr Real6 HEADER_SENTINEL{{0x8A, 0x7B, 0x14, 0xAE, 0xC7, 0xF9}};

// How far, in units of the fraction's last place, a PERCHG may lie from the
// sentinel and still mark a header record: other software truncates -999.12
// instead of rounding it (8A 7A 14 AE C7 F9), or reaches it by another chain
// of decimal arithmetic. 16 units are about 3e-8, while the nearest value an
// item can carry (its percentage is typed into five characters) is -999.
constexpr std::uint64_t SENTINEL_TOLERANCE = 16;

// Whether a PERCHG marks a header record: same exponent and sign as the
// sentinel, fraction within SENTINEL_TOLERANCE of its fraction.
[[nodiscard]] bool is_header_sentinel(const Real6& perchg);

// Caption of the messages about plan files that cannot be read or saved.
inline constexpr const char* FILE_ERROR_CAPTION = "File Error";

// READFILE: reads the plan file at path into the plan. The whole file is read
// and checked first; only a good file replaces the plan, all of it: every
// slot (slot 100 too) is reset to the template item and the name and birth
// year are cleared, then the item records go to slots 1, 2, ... in the order
// of the file and header records to PWNAME and BIRTHYEAR (the last one wins;
// a header takes no slot wherever it stands). READCOUNT = records read,
// SESSIONCOUNT = items read, CURRECORD = the first free slot kept within
// 1..100, ISDIRTY = false.
// Refused with a message naming the file and the reason (caption
// FILE_ERROR_CAPTION), plan untouched: a file that cannot be opened or read,
// is not a regular file, is empty, is not a whole number of records, or
// holds more than 100 items.
PlanFileResult READFILE(WorkingPlan& plan, const std::string& path, FileLayer& files = system_file_layer());

// WRITEFILE: saves the plan to the file at path: the items of slots 1 to
// SESSIONCOUNT not marked deleted (exact test), then the header record built
// in CURREC on the last slot. With no slots in use: NothingToSave with
// "Nothing to save. Operation ignored." (caption "OOPS"), no file touched;
// the window then greys the plan commands.
// The target is the file path names once symbolic links are followed (the
// links stay as they are). The records go to a new file beside the target,
// which takes the permission bits and, where the process may, the owner and
// group of the file it replaces (a file that did not exist: 0600 less the
// umask), are flushed to disk, and the new file is renamed over the target;
// ISDIRTY is cleared only then. A failure (Failed, with a message, caption
// FILE_ERROR_CAPTION) leaves the previous file whole and ISDIRTY as it was:
// a target that is read-only (no write bit, or not writable by the process)
// is not replaced, and a folder that allows no new file beside a writable
// target is said to be the cause.
PlanFileResult WRITEFILE(WorkingPlan& plan, const std::string& path, FileLayer& files = system_file_layer());
