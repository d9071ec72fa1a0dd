// PlanFileResult.h - what a read or a save of a plan file came to, and what
// the user is to be told of it. The plan files show nothing themselves.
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
    // The message box the caller shows the user (an exclamation with OK):
    // empty when all went well.
    std::string message;
    std::string caption;

    [[nodiscard]] bool ok() const { return status == PlanFileStatus::Ok; }
};
