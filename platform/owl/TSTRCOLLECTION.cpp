// TSTRCOLLECTION.cpp - the sorted string collection.
#include "platform/owl/TSTRCOLLECTION.h"

#include <algorithm>

// Keeps texts sorted so that both insertion and lookup can use a binary search. A null text is
// treated as an empty one. An insertion shifts the indexes of the texts after it, so an index
// holds only until the collection changes.
int TSTRCOLLECTION::INSERT(const char* text) {
    std::string s = text == nullptr ? std::string() : std::string(text);
    auto it = std::lower_bound(m_items.begin(), m_items.end(), s);
    if (it != m_items.end() && *it == s) {
        return -1;
    }
    it = m_items.insert(it, std::move(s));
    return static_cast<int>(it - m_items.begin());
}

const char* TSTRCOLLECTION::AT(int index) const {
    if (index < 0 || index >= COUNT()) {
        return nullptr;
    }
    // The pointer belongs to the collection; do not keep it across an INSERT or FREEALL.
    return m_items[static_cast<std::size_t>(index)].c_str();
}

int TSTRCOLLECTION::INDEXOF(const char* text) const {
    std::string s = text == nullptr ? std::string() : std::string(text);
    auto it = std::lower_bound(m_items.begin(), m_items.end(), s);
    return (it != m_items.end() && *it == s) ? static_cast<int>(it - m_items.begin()) : -1;
}
