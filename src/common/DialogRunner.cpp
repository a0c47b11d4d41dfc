/*
 * Runs a dialog modally, unless a function has been installed to take its place; that function's
 * return value then becomes the result.
 */
#include "common/DialogRunner.h"

#include <QDialog>

namespace {
std::function<int(QDialog *)> &runner() {
    static std::function<int(QDialog *)> r;
    return r;
}
} // namespace

namespace DialogRunner {

int exec(QDialog *dialog) {
    if (runner())
        return runner()(dialog);
    return dialog->exec();
}

void setRunner(std::function<int(QDialog *)> r) { runner() = std::move(r); }

} // namespace DialogRunner
