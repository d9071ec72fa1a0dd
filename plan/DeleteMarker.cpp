// DeleteMarker.cpp - deletion-marker tests.
#include "plan/DeleteMarker.h"

#include <cstring>

static_assert(DELETE_MARKER.size() == 14);

bool is_deleted_exact(const QRVREC& item) {
    return std::memcmp(item.ITEMNAME, DELETE_MARKER.data(), DELETE_MARKER.size()) == 0;
}

bool is_deleted_ignore_case(const QRVREC& item) {
    // The marker is plain ASCII, so ASCII case folding is the whole test: no
    // other Windows-1252 character folds onto one of its letters.
    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < DELETE_MARKER.size(); ++i) {
        if (fold(item.ITEMNAME[i]) != fold(DELETE_MARKER[i])) {
            return false;
        }
    }
    return true;
}

bool is_deleted(const QRVREC& item, MarkerRule rule) {
    switch (rule) {
    case MarkerRule::Exact:
        return is_deleted_exact(item);
    case MarkerRule::IgnoreCase:
        return is_deleted_ignore_case(item);
    case MarkerRule::None:
        return false;
    }
    return false;
}

void mark_deleted(QRVREC& item) {
    set_name_text(item.ITEMNAME, DELETE_MARKER);
}
