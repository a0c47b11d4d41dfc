#pragma once
// The windows the program shows by itself, made and wired the one way the program runs them:
// the login window first; the start screen, the password-change window, the area windows with
// their year choosers and the income chart each made the first time it is opened, then kept
// for the whole run. This is the one place that knows them and hands each window the ones it
// leads to; every dialog, picker, list and print window is created by its caller.
#include "common/kit/AreaWindow.h"

class TfrmPassword;

namespace ProgramWindows {

struct Made {
    TfrmPassword *login;       // not shown yet
    WindowFactory startScreen; // makes the start screen on its first call
};

Made build();

} // namespace ProgramWindows
