#include "common/seams/DialogRunner.h"

#include <QDialog>

namespace {
std::function<int(QDialog *)> &runner()
{
    static std::function<int(QDialog *)> r;
    return r;
}
} // namespace

namespace DialogRunner {

int exec(QDialog *dialog)
{
    // A copy: a runner may hand the dialogs it opens to another runner while it runs.
    const auto r = runner();
    if (r)
        return r(dialog);
    return dialog->exec();
}

void setRunner(std::function<int(QDialog *)> r) { runner() = std::move(r); }

} // namespace DialogRunner
