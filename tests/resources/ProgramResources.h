// ProgramResources.h - test helpers: the program's compiled-in resource
// script, and lookups that fail the test when a name is missing.
#pragma once

#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ResourceScript.h"
#include "platform/resources/ResourceStore.h"

#include <gtest/gtest.h>

#include <string>

// The script the program loads on first use (the compiled-in default).
inline const ResourceScript& program_script() {
    auto script = ResourceStore::instance().script();
    if (!script.ok()) {
        ADD_FAILURE() << script.message();
        static const ResourceScript empty;
        return empty;
    }
    return *script.value();
}

inline const DialogTemplate& program_dialog(const std::string& name) {
    auto dialog = program_script().dialog(name);
    if (!dialog.ok()) {
        ADD_FAILURE() << dialog.message();
        static const DialogTemplate none;
        return none;
    }
    return *dialog.value();
}
