// ViewState.h - the painter's program-wide state: the view selector, the
// output flag, the chart-text face, the font record and the held font.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdint>

// Values of REPORTSELECTED.
enum class View : std::int16_t {
    Nothing = 0,
    Report1 = 1,
    Report2 = 2,
    Report3 = 3,
    Report4 = 4,
    ListIncomes = 5,
    ListExpenses = 6,
    ListAll = 7,
};

// Length of the FONTNAME field: 16 characters and the terminator.
constexpr int FONTNAME_SIZE = 17;

struct ViewState {
    std::int16_t REPORTSELECTED = 0; // 0 nothing, 1..4 reports, 5..7 item lists
    bool VIDEO = true;               // true for the screen, false for a printer page
    char FONTNAME[FONTNAME_SIZE] = "System";
    LOGFONT FONTINFO{};
    HFONT OLDFONT = nullptr; // the font selected before the held painter font
    HFONT NEWFONT = nullptr; // the held painter font, null when none is held
};

// The program's view state.
extern ViewState VIEW;

// Back to the start-up state ("System", nothing selected, screen output).
void reset_view_state();

// Sets VIEW.VIDEO for the life of the guard and puts the value it had back at
// its end: a printer page is drawn with VIDEO false, the screen with true.
class ScopedVideo {
public:
    explicit ScopedVideo(bool video) : m_saved(VIEW.VIDEO) { VIEW.VIDEO = video; }
    ~ScopedVideo() { VIEW.VIDEO = m_saved; }
    ScopedVideo(const ScopedVideo&) = delete;
    ScopedVideo& operator=(const ScopedVideo&) = delete;
    ScopedVideo(ScopedVideo&&) = delete;
    ScopedVideo& operator=(ScopedVideo&&) = delete;

private:
    bool m_saved;
};

// Sets FONTNAME (cut to 16 characters).
void set_font_name(const char* face);
