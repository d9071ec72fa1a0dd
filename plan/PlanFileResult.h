// PlanFileResult.h - what a read or a save of a plan file came to.
#pragma once

#include <string>

enum class PlanFileStatus {
    Ok,            // read or saved
    NothingToSave, // a save with no slots in use: nothing written
    Refused,       // a file that could not be read or is no plan file: the plan is as it was
    Failed,        // a save that did not reach the disk: the previous file is whole
};

struct [[nodiscard]] PlanFileResult {
    PlanFileStatus status = PlanFileStatus::Ok;
    std::string message; // the text shown to the user, empty when all went well

    [[nodiscard]] bool ok() const { return status == PlanFileStatus::Ok; }
};
