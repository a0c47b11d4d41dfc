#pragma once
// How windows run the dialogs they open: modally in the program, through a
// recorder in tests, so that a command that opens a window can be driven without blocking.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace DialogRunner {
// Shows the dialog modally (or hands it to the test runner) and returns its result.
int exec(QDialog *dialog);
// nullptr restores QDialog::exec.
void setRunner(std::function<int(QDialog *)> runner);
} // namespace DialogRunner
