#pragma once
// A search window that hands the record chosen by a double-click back to the window that
// opened it. The picker writes nothing anywhere: the caller copies what it needs with its own
// table (ListTarget::copy) or loads the whole record into itself (CardWindow::loadChosen).
#include "common/seams/DialogRunner.h"
#include "common/windows/ListTarget.h"
#include "common/windows/ListWindow.h"

#include <memory>
#include <optional>

// A record chosen in a list, with its 1-based number in its archive.
struct ChosenRecord {
    Record record;
    int number = 0;
};

class PickerWindow : public ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

    // The record of the line double-clicked; nothing when the window closed without a choice.
    const std::optional<ChosenRecord> &chosen() const { return m_chosen; }

    // Opens a Picker owned by `owner`, runs it modally and returns its choice.
    template <class Picker, class... Args>
    static std::optional<ChosenRecord> pick(QWidget *owner, Args &&...args)
    {
        auto picker = std::make_unique<Picker>(std::forward<Args>(args)..., owner);
        DialogRunner::exec(picker.get());
        return picker->chosen();
    }

protected:
    void loadChosen(const Record &rec, int number) override
    {
        m_chosen = ChosenRecord{rec, number};
    }

private:
    std::optional<ChosenRecord> m_chosen;
};
