/*
 * Takes a category from one text field and hands it, exactly as typed, to the inventory window.
 * Enter in the field only moves the focus to the button; pressing the button shows the waiting
 * label, and the click opens the inventory and hides the label again. Each time the program shows
 * the window, the field starts empty and focused, so an earlier category is not carried over.
 */
#include "warehouse/TfrmMenuRiepilogo.h"

#include "common/core/Caption.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/Controls.h"
#include "common/kit/KeyNavigation.h"
#include "warehouse/TfrmRiepilogo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using Controls::imageButton;
} // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    KeyNavigation::closeOnEscape(this);
    setWindowTitle(Caption::of(QStringLiteral("Inventario Merce")));
    // The panel stays centred however the window is sized.
    auto *central = new QWidget(this);
    auto *outer = new QHBoxLayout(central);
    auto *panel = new QWidget(central);
    panel->setMinimumWidth(520);
    panel->setMaximumWidth(620);
    outer->addStretch();
    outer->addWidget(panel);
    outer->addStretch();
    auto *v = new QVBoxLayout(panel);
    v->addStretch();
    v->addWidget(Controls::label(
        panel, QStringLiteral("lblApri"),
        QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."),
        true));
    auto *row = new QHBoxLayout;
    m_txtTipologia = new QLineEdit(panel);
    m_txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    // Key presses in the field reach eventFilter through this; without it Enter would not move on
    // to the button.
    m_txtTipologia->installEventFilter(this);
    auto *visualizza =
        Controls::button(panel, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    // Kept for eventFilter, which only gives it the focus, so a plain QWidget pointer is enough.
    m_btnVisualizza = visualizza;
    row->addWidget(m_txtTipologia, 1);
    row->addWidget(visualizza);
    v->addLayout(row);
    v->addWidget(Controls::label(panel, QStringLiteral("lblInformazioni"),
                                 QStringLiteral("Per ottenere l'inventario di tutti gli articoli "
                                                "in magazzino, premere il pulsante Visualizza "
                                                "senza indicare alcuna tipologia."),
                                 true));
    m_lblAttendere =
        new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), panel);
    m_lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    m_lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
    // The hidden label keeps its space in the layout, so the fields around it do not jump when it
    // appears, and adjustSize below already counts its row.
    QSizePolicy keep = m_lblAttendere->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_lblAttendere->setSizePolicy(keep);
    m_lblAttendere->hide();
    v->addWidget(m_lblAttendere);
    auto *bottom = new QHBoxLayout;
    auto *guida = imageButton(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"));
    auto *esci = imageButton(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"));
    bottom->addWidget(guida);
    bottom->addStretch();
    bottom->addWidget(esci);
    v->addLayout(bottom);
    v->addStretch();
    setCentralWidget(central);

    // A button emits pressed before clicked, so the label can be painted while the button is still
    // down, before the click handler starts loading.
    connect(visualizza, &QPushButton::pressed, m_lblAttendere, &QWidget::show);
    connect(visualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(guida, &QToolButton::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
    // A small window around its few fields, not a maximised one with a form floating in it.
    adjustSize();
}

void TfrmMenuRiepilogo::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the text being typed is kept then.
    if (event->spontaneous())
        return;
    m_txtTipologia->clear();
    m_txtTipologia->setFocus();
}

bool TfrmMenuRiepilogo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtTipologia && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
        // tested. Returning true ends the key press here; other keys go on to the base class and
        // the field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_btnVisualizza->setFocus();
            return true;
        }
    }
    return AreaWindow::eventFilter(watched, event);
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // Shown again because this slot is public and can run without a button press before it; the
    // label is hidden once open returns.
    m_lblAttendere->show();
    CardDialogs::open<TfrmRiepilogo>(this, m_txtTipologia->text());
    m_lblAttendere->hide();
}

void TfrmMenuRiepilogo::imgGuidaClick()
{
    CardDialogs::help(this, TfrmRiepilogo::helpTitle(), TfrmRiepilogo::helpText());
}
