/*
 * Turns the pages of a window with Page Up and Page Down, and carries Tab and Shift+Tab over from
 * the end of one page to the next. The shown page is read from the widgets each time, and the
 * change itself is left to the callback given at construction. Both ways of turning choose the new
 * control by its place in the tab order, and share one routine when the focus has to move along.
 */
#include "common/kit/RowPager.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

RowPager::RowPager(QWidget *window, const QList<QWidget *> &pages, std::function<void(int)> show)
    : QObject(window), m_show(std::move(show))
{
    for (QWidget *page : pages) {
        m_pages.append(page);
        // Only the controls that exist now are watched; one added to a page later does not turn
        // pages with Tab.
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->focusPolicy() & Qt::TabFocus)
                w->installEventFilter(this);
    }
    auto *down = new QShortcut(QKeySequence(Qt::Key_PageDown), window);
    connect(down, &QShortcut::activated, this, [this] { turnTo(shownPage() + 1); });
    auto *up = new QShortcut(QKeySequence(Qt::Key_PageUp), window);
    connect(up, &QShortcut::activated, this, [this] { turnTo(shownPage() - 1); });
}

int RowPager::shownPage() const
{
    // isHidden() asks for the page's own state, so a page counts as shown even while its window is
    // not visible.
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i) && !m_pages.at(i)->isHidden())
            return i;
    return -1;
}

QList<QWidget *> RowPager::controls(int page) const
{
    QList<QWidget *> out;
    QWidget *root = m_pages.value(page);
    if (!root)
        return out;
    // The focus chain runs through the page's controls in tab order.
    for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        // The chain runs through the whole window, other pages included.
        if (!root->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden() &&
            !out.contains(w))
            out.append(w);
    }
    return out;
}

QWidget *RowPager::entry(int page) const
{
    const QList<QWidget *> all = controls(page);
    for (QWidget *w : all)
        if (!qobject_cast<QAbstractButton *>(w))
            return w;
    return all.value(0);
}

int RowPager::pageOf(const QWidget *w) const
{
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i) && m_pages.at(i)->isAncestorOf(w))
            return i;
    return -1;
}

void RowPager::turnTo(int page)
{
    const int from = shownPage();
    // Page Down on the last of three pages asks for 3, gets 2 again and stops below.
    page = std::clamp(page, 0, int(m_pages.size()) - 1);
    if (page == from || from < 0)
        return;
    QWidget *focus = m_pages.at(from)->focusWidget();
    // focusWidget() also names a control that merely had the focus last, hence hasFocus().
    const int at = focus && focus->hasFocus() ? int(controls(from).indexOf(focus)) : -1;
    if (at < 0) {
        m_show(page);
        return;
    }
    showWithFocus(
        page, [this, page, at] { return controls(page).value(at); }, Qt::OtherFocusReason);
}

void RowPager::showWithFocus(int page, const std::function<QWidget *()> &target,
                             Qt::FocusReason reason)
{
    // The focus waits on the window while the pages change: hiding the page that holds it
    // would otherwise pass it on to whatever control follows, which would be entered and left.
    if (QWidget *window = m_pages.at(page)->window())
        window->setFocus(reason);
    // The target is asked for only after the change, which may enable or hide controls; if it is
    // null, the focus stays on the window.
    m_show(page);
    if (QWidget *w = target())
        w->setFocus(reason);
}

bool RowPager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
        return false;
    auto *w = static_cast<QWidget *>(watched);
    const int page = pageOf(w);
    if (page < 0 || page != shownPage())
        return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    if (!back && page + 1 < m_pages.size() &&
        controls(page).value(controls(page).size() - 1) == w) {
        showWithFocus(
            page + 1, [this, page] { return entry(page + 1); }, Qt::TabFocusReason);
        // The key is consumed, or Qt would move the focus one control further.
        return true;
    }
    if (back && page > 0 && entry(page) == w) {
        showWithFocus(
            page - 1,
            [this, page] { return controls(page - 1).value(controls(page - 1).size() - 1); },
            Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
