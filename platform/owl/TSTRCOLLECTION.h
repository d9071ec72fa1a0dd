// TSTRCOLLECTION.h - a sorted collection of texts (Windows-1252), kept in
// byte order without duplicates; it owns copies of its texts.
#pragma once

#include <string>
#include <vector>

class TSTRCOLLECTION {
public:
    // Inserts a copy at its sorted place; answers its index, or -1 when an
    // equal text is already there.
    int INSERT(const char* text);
    int COUNT() const { return static_cast<int>(m_items.size()); }
    // The text at index, or null outside the collection.
    const char* AT(int index) const;
    // The index of an equal text, or -1.
    int INDEXOF(const char* text) const;
    void FREEALL() { m_items.clear(); }

private:
    std::vector<std::string> m_items;
};

using PSTRCOLLECTION = TSTRCOLLECTION*;
