/*
 * Measures the text of laid-out widgets against the room they have and returns each shortfall as a
 * line of text. A window is shown first, since its geometry settles only then; the walk over its
 * children then hands each visible one to the check for its class and compares siblings for
 * overlap. The checks share one list and append to it, so an empty list means that nothing was
 * found. The remaining functions fill edits with sample values and look at single aspects, such as
 * scrolled edits or small list fonts.
 */
#include "WindowFit.h"

#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

namespace WindowFit {

namespace {

// The class comes from the widget itself, the name from the nearest named widget on the way up: an
// unnamed label inside a frame called fraDati reads as QLabel 'fraDati'. The climb stops below the
// window, so the window itself and widgets without a named parent get '?'.
QString nameOf(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            path = p->objectName();
            break;
        }
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()),
                                         path.isEmpty() ? QStringLiteral("?") : path);
}

// horizontalAdvance measures text as one line, so each line is measured apart and the widest
// decides.
int advance(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Widgets whose children are their own business (scroll bars, the edit inside a combo box).
bool isLeaf(const QWidget *w)
{
    // Such a widget is still checked itself; walk just does not go down into it.
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLabel *>(w);
}

// Controls drawn over another on purpose (the focus frame around the focused edit).
bool ignored(const QWidget *w)
{
    // A widget matched here is skipped together with everything inside it, as walk neither checks
    // it nor goes down into it. Qt gives the qt_ prefix to helper widgets of its own.
    return w->objectName().startsWith(QLatin1String("qt_")) ||
           w->objectName().startsWith(QLatin1String("eff")) || qobject_cast<const QSizeGrip *>(w);
}

void checkLabel(const QLabel *l, QStringList &out)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    // The margin lies inside the contents rectangle, so it is taken off all four sides to get the
    // room left for text.
    const QRect r =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // Wrapped text gives way in width and grows in height, so only the height needed at the
    // present width counts.
    if (l->wordWrap()) {
        if (l->heightForWidth(l->width()) > l->height())
            out << QStringLiteral("%1: wrapped text \"%2\" needs %3 px of height, has %4")
                       .arg(nameOf(l), l->text().left(40))
                       .arg(l->heightForWidth(l->width()))
                       .arg(l->height());
        return;
    }
    int need = 0;
    // Measured as plain text, the tags would count as visible letters. Rich text is therefore laid
    // out in a document with the label's font and no margin of its own. For AutoText the choice is
    // made with mightBeRichText, as QLabel does.
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        need = int(doc.idealWidth());
    } else {
        need = advance(l->fontMetrics(), l->text());
    }
    if (need > r.width() || l->fontMetrics().height() > r.height())
        out << QStringLiteral("%1: text \"%2\" needs %3 px, has %4x%5")
                   .arg(nameOf(l), l->text().left(60))
                   .arg(need)
                   .arg(r.width())
                   .arg(r.height());
}

// The caller passes the name to report, because the edit inside a combo box is known by its
// combo's name.
void checkEdit(const QLineEdit *e, const QString &owner, QStringList &out)
{
    const int frame = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins m = e->textMargins();
    // The frame is counted on both sides and 4 px more are held back. With a width of 100, a 1 px
    // frame and no text margins, the room is 100 - 2 - 4 = 94, so a value of 95 px is reported.
    const int room = e->width() - frame - 4 - m.left() - m.right();
    // displayText is what gets painted, so a password edit is measured by its mask characters and
    // not by its value.
    const int need = e->fontMetrics().horizontalAdvance(e->displayText());
    if (need > room)
        out << QStringLiteral("%1: value \"%2\" needs %3 px, has %4")
                   .arg(owner, e->displayText())
                   .arg(need)
                   .arg(room);
    if (e->fontMetrics().height() > e->height() - frame)
        out << QStringLiteral("%1: %2 px high, text needs %3")
                   .arg(owner)
                   .arg(e->height())
                   .arg(e->fontMetrics().height());
}

void checkButton(const QAbstractButton *b, QStringList &out)
{
    QString text = b->text();
    // The ampersand marks the shortcut letter and is not drawn, so it must not add to the width.
    text.remove(u'&');
    const int textWidth = text.isEmpty() ? 0 : b->fontMetrics().horizontalAdvance(text);
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width();
    // Caption beside icon, with 4 px between them only when both are there: a 60 px caption and a
    // 16 px icon need 60 + 16 + 4 + 6 = 86. This sum stays for push buttons and for tool button
    // styles not named below.
    int need = textWidth + icon + (icon && textWidth ? 4 : 0) + 6;
    if (auto *t = qobject_cast<const QToolButton *>(b)) {
        // With the caption under the icon the two share the width, so the wider one decides.
        if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            need = std::max(textWidth, icon) + 6;
        else if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            need = icon + 4;
        else if (t->toolButtonStyle() == Qt::ToolButtonTextOnly)
            need = textWidth + 6;
    } else if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
        // The caption stands beside an indicator here, so the sum above is replaced by indicator,
        // spacing and caption. Without a caption the indicator alone has to fit.
        need = b->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        if (textWidth)
            need += b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + textWidth;
    }
    if (need > b->width())
        out << QStringLiteral("%1: caption \"%2\" needs %3 px, has %4")
                   .arg(nameOf(b), text)
                   .arg(need)
                   .arg(b->width());
}

// A list's lines are read at the list's own font (never below 10 points); a line longer than
// the list must be reachable by scrolling sideways.
void checkList(const ListLineView *list, QStringList &out)
{
    if (list->font().pointSize() < 10)
        out << QStringLiteral("%1: list text of %2 points")
                   .arg(nameOf(list))
                   .arg(list->font().pointSize());
    // The scroll bar's maximum is how far the list can move sideways, so it adds to the width that
    // can be read. A viewport of 300, a maximum of 80 and a spacing of 2 give 300 + 80 - 4 - 6 =
    // 370.
    const int room = list->viewport()->width() + list->horizontalScrollBar()->maximum() -
                     2 * list->spacing() - 6;
    for (int i = 0; i < list->count(); ++i) {
        // Blanks at the end of a line can be cut off without losing anything readable.
        const QString line = rightTrimmed(list->line(i));
        const int need = list->fontMetrics().horizontalAdvance(line);
        if (need > room)
            out << QStringLiteral("%1: line %2 \"%3\" needs %4 px, has %5")
                       .arg(nameOf(list))
                       .arg(i + 1)
                       .arg(line)
                       .arg(need)
                       .arg(room);
    }
}

void checkTree(const QTreeWidget *tree, QStringList &out)
{
    int total = 0;
    for (int c = 0; c < tree->columnCount(); ++c) {
        const int width = tree->header()->sectionSize(c);
        total += tree->header()->isSectionHidden(c) ? 0 : width;
        // 8 px are added to each text: a heading of 50 px is reported in a column of 57 and passes
        // in one of 58.
        auto need = [&](const QString &t) { return tree->fontMetrics().horizontalAdvance(t) + 8; };
        if (need(tree->headerItem()->text(c)) > width)
            out << QStringLiteral("%1: column heading \"%2\" needs %3 px, has %4")
                       .arg(nameOf(tree), tree->headerItem()->text(c))
                       .arg(need(tree->headerItem()->text(c)))
                       .arg(width);
        // Top-level items only; the texts of child items are not measured.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString t = tree->topLevelItem(i)->text(c);
            if (need(t) > width)
                out << QStringLiteral("%1: cell \"%2\" needs %3 px, has %4")
                           .arg(nameOf(tree), t)
                           .arg(need(t))
                           .arg(width);
        }
    }
    // The visible columns have to fit side by side, as scrolling sideways is not counted in favour
    // of a tree the way checkList does for its lines.
    if (total > tree->viewport()->width())
        out << QStringLiteral("%1: columns need %2 px, the list shows %3")
                   .arg(nameOf(tree))
                   .arg(total)
                   .arg(tree->viewport()->width());
}

// A grid's column headings read whole in their columns, and its rows are as high as its text.
void checkGrid(const QTableView *grid, QStringList &out)
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return;
    const QHeaderView *header = grid->horizontalHeader();
    // Headings are drawn in the header's font, which can differ from the grid's.
    const QFontMetrics fm(header->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        const int need = fm.horizontalAdvance(heading) + 8;
        if (need > header->sectionSize(c))
            out << QStringLiteral("%1: column heading \"%2\" needs %3 px, has %4")
                       .arg(nameOf(grid), heading)
                       .arg(need)
                       .arg(header->sectionSize(c));
    }
    // The first row stands for all of them, and an empty grid has none to measure. A font 15 px
    // high asks for rows of at least 17.
    if (model->rowCount() > 0 && grid->rowHeight(0) < grid->fontMetrics().height() + 2)
        out << QStringLiteral("%1: rows %2 px high, text needs %3")
                   .arg(nameOf(grid))
                   .arg(grid->rowHeight(0))
                   .arg(grid->fontMetrics().height() + 2);
}

// Picks the check by class; a widget of another class, such as a plain frame, adds nothing here.
// The casts match subclasses too, so a more derived class that needs a check of its own must be
// tested before its base.
void checkControl(const QWidget *w, QStringList &out)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        checkLabel(l, out);
    else if (auto *e = qobject_cast<const QLineEdit *>(w))
        checkEdit(e, nameOf(e), out);
    else if (auto *c = qobject_cast<const QComboBox *>(w)) {
        // Only an editable combo has a line edit; the value of any other combo is not measured.
        if (c->lineEdit())
            checkEdit(c->lineEdit(), nameOf(c), out);
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        checkButton(b, out);
    else if (auto *list = qobject_cast<const ListLineView *>(w))
        checkList(list, out);
    else if (auto *tree = qobject_cast<const QTreeWidget *>(w))
        checkTree(tree, out);
    else if (auto *grid = qobject_cast<const QTableView *>(w))
        checkGrid(grid, out);
}

// Handles the children of one parent and calls itself for those that are not leaves. `window`
// stays the same all the way down, as the widget against which visibility is judged.
void walk(const QWidget *parent, const QWidget *window, QStringList &out)
{
    QList<const QWidget *> shown;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // isVisibleTo also looks at the parents in between, so controls on a hidden page drop out.
        // Child windows are left out because their geometry is not in the parent's coordinates.
        if (!w || w->isWindow() || !w->isVisibleTo(window) || ignored(w))
            continue;
        shown << w;
        // A child's geometry and its parent's rect use the same coordinates. In a parent 100 px
        // wide, a child at x 90 and 20 px wide ends at 109, past the last column 99, and is
        // reported.
        if (!parent->rect().contains(w->geometry()))
            out << QStringLiteral("%1 at (%2,%3 %4x%5) lies outside %6 (%7x%8)")
                       .arg(nameOf(w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(nameOf(parent))
                       .arg(parent->width())
                       .arg(parent->height());
        checkControl(w, out);
        if (!isLeaf(w))
            walk(w, window, out);
    }
    // Starting j after i compares each pair once and no widget with itself. Only siblings are
    // compared, since a child lies over its parent by nature.
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
            // Widgets that merely touch share no pixel: columns 0 to 49 and 50 to 99 give an empty
            // intersection.
            if (both.width() > 0 && both.height() > 0)
                out << QStringLiteral("%1 overlaps %2").arg(nameOf(shown[i]), nameOf(shown[j]));
        }
}

} // namespace

QSize showAt(QWidget *window, QSize client)
{
    // Read before the state is cleared on the next line. A window set to open maximised is given
    // the size `client` instead of that of the real screen; any other keeps its own size.
    const bool maximised = window->windowState() & Qt::WindowMaximized;
    window->setWindowState(Qt::WindowNoState);
    window->show();
    if (maximised)
        window->resize(client);
    QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    // The first round of events delivers the resize, activate then lays the children out at once,
    // and the second round delivers what that has posted. Measuring earlier could read old
    // geometry.
    if (QLayout *l = window->layout())
        l->activate();
    QApplication::processEvents();
    return window->size();
}

QStringList problems(QWidget *window, QSize client)
{
    QStringList out;
    if (window->width() > client.width() || window->height() > client.height())
        out << QStringLiteral("window %1x%2 exceeds the screen's %3x%4")
                   .arg(window->width())
                   .arg(window->height())
                   .arg(client.width())
                   .arg(client.height());
    // Takes the larger of hint and explicit minimum in each direction: a hint of 900x740 and a
    // minimum of 1000x600 give 1000x740, too high for a client area of 1016x713.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > client.width() || least.height() > client.height())
        out << QStringLiteral("window needs at least %1x%2, the screen gives %3x%4")
                   .arg(least.width())
                   .arg(least.height())
                   .arg(client.width())
                   .arg(client.height());
    walk(window, window, out);
    return out;
}

void shoot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    // Makes missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(dir);
    window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

QStringList cutListLines(QWidget *window)
{
    QApplication::processEvents();
    auto *list = window->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    // A missing or empty list is returned as a fault, or a test that expects no cut lines would
    // pass without having looked at one.
    if (!list)
        return {QStringLiteral("no list")};
    if (list->count() == 0)
        return {QStringLiteral("empty list")};
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
        QString line = list->line(i);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // The few pixels checkList holds back are not taken off here. With a viewport of 300, no
        // scrolling and no spacing, a line of 297 px passes here while checkList, with room for
        // 294, reports it.
        if (list->fontMetrics().horizontalAdvance(line) >
            list->viewport()->width() + list->horizontalScrollBar()->maximum())
            cut << line;
    }
    return cut;
}

namespace {

const QString kFirm = QStringLiteral("Termoidraulica Rossi & Figli Srl");
const QString kTown = QStringLiteral("Castelnuovo di Garfagnana"); // 25 letters
const QString kStreet = QStringLiteral("Via Giuseppe Garibaldi 125/B int. 4");

// The edit a control's value is typed into (a line edit, or an editable combo's).
const QLineEdit *editOf(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e;
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->lineEdit();
    // Reached for a null `w` as well, since qobject_cast of null gives null; cutValues relies on
    // this for a control that is not found.
    return nullptr;
}

QString ownerName(const QLineEdit *e)
{
    // The edit inside a combo box does not carry the form's name for the control, so the combo's
    // name is used.
    const QWidget *owner =
        qobject_cast<const QComboBox *>(e->parentWidget()) ? e->parentWidget() : e;
    return owner->objectName();
}

} // namespace

// Looks for each key as a case-sensitive part of the name, from the top of the table, and returns
// the value of the first that matches. A name that holds none of them gets the firm's name.
QString realisticValue(const QString &name)
{
    // The order matters: a longer key must stand before a shorter one it contains. txtPercIva
    // contains PercIva, Iva and Perc and gets "22"; with Iva first it would get the eleven digits
    // of a VAT number. The same goes for TelCli and Tel, ScadeCarta and Carta, TotFattura and
    // Fattura.
    static const QList<std::pair<const char *, QString>> byName{
        {"PercIva", QStringLiteral("22")},
        {"Iban", QStringLiteral("IT60X0542811101000000123456")},
        {"CodFisc", QStringLiteral("RSSMRA80A01H501U")},
        {"PartitaIva", QStringLiteral("01234567890")},
        {"Prezzo", QStringLiteral("1700,00")},
        {"Pagamento", QStringLiteral("Bonifico bancario a 30 giorni")},
        {"Banca", QStringLiteral("Banca Popolare di Lucca")},
        {"Iva", QStringLiteral("01234567890")},
        {"Prov", QStringLiteral("LU")},
        {"Cap", QStringLiteral("55032")},
        {"Comune", kTown},
        {"Citta", kTown},
        {"Via", kStreet},
        {"Indirizzo", kStreet},
        {"Email", QStringLiteral("amministrazione@rossiefigli.it")},
        {"TelCli", QStringLiteral("0543 712345 / 347 9876543")},
        {"Tel", QStringLiteral("0583 644123")},
        {"Fax", QStringLiteral("0583 644124")},
        {"Recapit", QStringLiteral("335 1234567")},
        {"ScadeCarta", QStringLiteral("12/2031")},
        {"Carta", QStringLiteral("4111111111111111")},
        {"Data", QStringLiteral("31/12/2031")},
        {"Sesso", QStringLiteral("M")},
        {"Anno", QStringLiteral("2019")},
        {"Preavviso", QStringLiteral("30")},
        {"Matricola", QStringLiteral("SN-2019-0045871-AB")},
        {"Giacenza", QStringLiteral("1700")},
        {"Sottoscorta", QStringLiteral("25")},
        {"Costo", QStringLiteral("1700,00")},
        {"Valore", QStringLiteral("999999,99")},
        {"Perc", QStringLiteral("22")},
        {"NumFatt", QStringLiteral("1234/2031")},
        {"NumScheda", QStringLiteral("1234")},
        {"NumContratto", QStringLiteral("1234")},
        {"TotFattura", QStringLiteral("1700,00")},
        {"Fattura", QStringLiteral("Fattura n. 1234/2031")},
        {"Totale", QStringLiteral("1700,00")},
        {"ImpCanone", QStringLiteral("425,00")},
        {"Periodicita", QStringLiteral("Trimestrale")},
        {"Durata", QStringLiteral("Biennale")},
        {"Stato", QStringLiteral("Non riparabile")},
        {"Ora", QStringLiteral("08:30")},
        {"Codice", QStringLiteral("CALD-COND-24KW")},
        {"Avviso", QStringLiteral("15")},
    };
    for (const auto &[key, value] : byName)
        if (name.contains(QLatin1String(key)))
            return value;
    return kFirm;
}

void fillRealistic(QWidget *window)
{
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        // findChildren also finds the edits inside combo boxes; there the combo bears the name and
        // is the control to fill.
        QWidget *owner = qobject_cast<QComboBox *>(e->parentWidget()) ? e->parentWidget() : e;
        const QString name = owner->objectName();
        if (!name.startsWith(QLatin1String("txt")) || !e->isEnabled() || e->isReadOnly())
            continue;
        // Cut to what a user could type: an edit that takes 5 characters gets "Caste" for a town.
        FormBinder::setControlText(owner, realisticValue(name).left(e->maxLength()));
    }
}

QStringList notFromStart(QWidget *window)
{
    window->grab(); // the edits scroll their text when they are painted
    QStringList out;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (!e->isVisibleTo(window) || e->text().isEmpty())
            continue;
        // The first character is under the left edge: nothing scrolled out at the left.
        const int left =
            (e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0) +
            e->textMargins().left() + 3;
        // Asks which character lies just inside the left edge, at half height. With a 1 px frame
        // and no margin the point is at x 4; the answer is 0 for unscrolled text and higher once
        // letters have moved out at the left.
        const int shown = e->cursorPositionAt(QPoint(left, e->height() / 2));
        // The cursor counts on its own: a short text that shows whole is still reported when the
        // cursor stands at its end.
        if (e->cursorPosition() != 0 || shown != 0)
            out << QStringLiteral("%1 shows \"%2\" from character %3 (cursor at %4)")
                       .arg(ownerName(e), e->displayText().left(30))
                       .arg(shown)
                       .arg(e->cursorPosition());
    }
    return out;
}

QStringList cutValues(QWidget *window, const QStringList &names)
{
    QStringList out;
    for (const QString &name : names) {
        auto *w = window->findChild<QWidget *>(name);
        const QLineEdit *e = editOf(w);
        if (!e) {
            // Also covers a control that exists but has no edit, so a misspelt name cannot pass
            // for a value that fits.
            out << QStringLiteral("no edit '%1'").arg(name);
            continue;
        }
        checkEdit(e, name, out);
    }
    return out;
}

QStringList smallListFonts(QWidget *window, qreal points)
{
    QStringList out;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // Header views are item views too; those without a name are left out here.
        if (!view->isVisibleTo(window) || view->objectName().isEmpty())
            continue;
        // Starts with the view's own font, so an empty list is judged as well. Lists add the font
        // each row sets for itself; for other views only their own font counts.
        QList<QFont> fonts{view->font()};
        if (qobject_cast<const QListView *>(view) && view->model())
            for (int i = 0; i < view->model()->rowCount(); ++i) {
                const QVariant font = view->model()->index(i, 0).data(Qt::FontRole);
                if (font.isValid()) // else the list's font
                    fonts << font.value<QFont>();
            }
        for (const QFont &f : fonts) {
            // QFontInfo tells the font really used and gives its size in points even when it was
            // set in pixels, where QFont itself would give -1.
            const qreal size = QFontInfo(f).pointSizeF();
            if (size < points) {
                out << QStringLiteral("%1 '%2': text of %3 points")
                           .arg(QString::fromLatin1(view->metaObject()->className()),
                                view->objectName())
                           .arg(size);
                // One line per view is enough, however many of its rows are too small.
                break;
            }
        }
    }
    return out;
}

} // namespace WindowFit
