#pragma once
// Rows spread over pages of which one shows at a time, walked from the keyboard as one list:
// Tab on the last control of a page shows the next page with the focus on its first row's
// first field; Shift+Tab there goes back to the previous page's last control; PageDown and
// PageUp turn the page, keeping the focus in the same place of the row it moves to.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class RowPager : public QObject
{
    Q_OBJECT
public:
    // `pages` in order, as children of `window`; `show(i)` makes page i (from 0) the only one
    // shown. The pager lives as long as the window.
    RowPager(QWidget *window, const QList<QWidget *> &pages, std::function<void(int)> show);

    // The page shown, from 0, or -1.
    int shownPage() const;
    // Turns to page `page` (clamped), the focus moving to the same place of the new page when
    // it was on the page before.
    void turnTo(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of a page that Tab reaches, in tab order.
    QList<QWidget *> controls(int page) const;
    // Where Tab enters a page: its first control that is not a button (the first row's first
    // field), or its first control.
    QWidget *entry(int page) const;
    int pageOf(const QWidget *w) const;
    // Shows `page` and gives the focus to the control `target` names once it shows.
    void showWithFocus(int page, const std::function<QWidget *()> &target, Qt::FocusReason reason);

    QList<QPointer<QWidget>> m_pages;
    std::function<void(int)> m_show;
};
