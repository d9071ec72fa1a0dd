// TAPPLICATION.h - the application object: it makes the main window
// (INITMAINWINDOW), shows it, and runs the message loop until the main
// window is destroyed; RUN then answers the exit code, 0.
#pragma once

#include <string>

class TWINDOWSOBJECT;
class TDIALOG;

class TAPPLICATION {
public:
    explicit TAPPLICATION(const char* name);
    virtual ~TAPPLICATION();
    TAPPLICATION(const TAPPLICATION&) = delete;
    TAPPLICATION& operator=(const TAPPLICATION&) = delete;

    std::string Name;
    TWINDOWSOBJECT* MainWindow = nullptr;
    int Status = 0;

    // Sets MainWindow to a new window object; the default makes a TWINDOW
    // titled with the application's name.
    virtual void INITMAINWINDOW();
    // INITMAINWINDOW, then makes and shows the main window (Status < 0 when
    // it cannot be made).
    virtual void INITINSTANCE();
    // INITINSTANCE unless a main window exists, then the message loop.
    virtual int RUN();
    virtual int MESSAGELOOP();
    virtual bool CANCLOSE();

    // Makes an object's window (a window or a modeless dialog); the object
    // then belongs to the framework and is freed with its window. Answers
    // null (and frees the object) when the window cannot be made.
    TWINDOWSOBJECT* MAKEWINDOW(TWINDOWSOBJECT* object);
    // Runs a dialog modally, frees it and answers how it ended.
    int EXECDIALOG(TDIALOG* dialog);
};

// The application object of the program (set by its constructor).
extern TAPPLICATION* APPLICATION;
