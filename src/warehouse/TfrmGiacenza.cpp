#include "warehouse/TfrmGiacenza.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/seams/Messages.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

const QString TfrmGiacenza::kAdd = QStringLiteral("Quantità da aggiungere:");
const QString TfrmGiacenza::kSubtract = QStringLiteral("Quantità da sottrarre:");

namespace {

// A key that would type into an edit already holding more than 15 characters empties it
// first.
class OverflowFilter : public QObject
{
public:
    explicit OverflowFilter(QLineEdit *edit) : QObject(edit), m_edit(edit) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            if (m_edit->text().size() > 15)
                m_edit->clear();
            return false;
        }
    }

private:
    QLineEdit *m_edit;
};

QLineEdit *quantityEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    CardInput::apply(edit, CardInput::Digits);
    edit->installEventFilter(new OverflowFilter(edit)); // runs before the key filter
    CardInput::normaliseOnLeave(edit, CardInput::wholeText);
    return edit;
}

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *parent, const QString &mode, const QString &stock,
                           QWidget *target)
    : TfrmGiacenza(parent)
{
    m_target = target;
    lblAggiunta->setText(mode);
    txtGiacenza->setText(stock);
    txtAggiunta->setText(QStringLiteral("0"));
    txtTotale->setText(stock);
}

TfrmGiacenza::TfrmGiacenza(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(364, 339);

    auto *grid = new QGridLayout(this);
    auto *lblGiacenza = new QLabel(QStringLiteral("Giacenza attuale:"), this);
    lblGiacenza->setObjectName(QStringLiteral("lblGiacenza"));
    txtGiacenza = quantityEdit(this, QStringLiteral("txtGiacenza"));
    lblAggiunta = new QLabel(kAdd, this);
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    txtAggiunta = quantityEdit(this, QStringLiteral("txtAggiunta"));
    // The quantity is at most as long as the stock it changes: a longer paste is not taken.
    txtAggiunta->setMaxLength(15);
    auto *btnTotale = new QPushButton(QStringLiteral("Calcola totale"), this);
    btnTotale->setObjectName(QStringLiteral("btnTotale"));
    txtTotale = new QLineEdit(this);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    txtTotale->setReadOnly(true);
    auto *btnAggiorna = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnAggiorna->setObjectName(QStringLiteral("btnAggiorna"));
    auto *btnChiudi = new QPushButton(QStringLiteral("Annulla"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    for (QPushButton *b : {btnTotale, btnAggiorna, btnChiudi})
        b->setAutoDefault(false);

    auto *lblTotale = new QLabel(QStringLiteral("Giacenza risultante:"), this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblGiacenza->setBuddy(txtGiacenza);
    lblAggiunta->setBuddy(txtAggiunta);
    lblTotale->setBuddy(txtTotale);

    // Each caption beside its field, the result under the command that computes it.
    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 1);
    grid->addWidget(lblTotale, 3, 0);
    grid->addWidget(txtTotale, 3, 1);
    grid->setRowStretch(4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAggiorna);
    buttons->addWidget(btnChiudi);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // The user comes to type the quantity: the dialog opens in it.
    setTabOrder(txtAggiunta, btnTotale);
    txtAggiunta->setFocus();
    CardInput::enterMovesTo(txtGiacenza, txtAggiunta);
    CardInput::enterMovesTo(txtAggiunta, btnTotale);
    connect(btnTotale, &QPushButton::clicked, this, [this] { btnTotaleClick(); });
    connect(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

bool TfrmGiacenza::btnTotaleClick()
{
    for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
        if (Text::trim(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    // A stock or quantity that is not a number is refused with the focus on it: nothing is
    // computed and nothing is applied.
    if (!CardInput::numbersValid({txtGiacenza, txtAggiunta}))
        return false;
    const auto g = Numbers::fromText(Text::trim(txtGiacenza->text()));
    const auto q = Numbers::fromText(Text::trim(txtAggiunta->text()));
    if (!g || !q) {
        Msg::warning(Numbers::kTooLargeMessage);
        (g ? txtAggiunta : txtGiacenza)->setFocus();
        return false;
    }
    const QString mode = Text::trim(lblAggiunta->text());
    if (mode != kAdd && mode != kSubtract)
        return true;
    const QString total = Numbers::toText(mode == kAdd ? *g + *q : *g - *q);
    // A total too large to write, or longer than the stock field it goes into (which would cut
    // it), is refused with that field's limit; nothing is left in exponent form. The user
    // changes the quantity.
    const QLineEdit *target = CardInput::lineEditOf(m_target);
    if (total.isEmpty() || (target && total.size() > target->maxLength())) {
        Msg::warning(!target           ? Numbers::kTooLargeMessage
                     : total.isEmpty() ? CardInput::tooLargeFor(m_target)
                                       : Numbers::tooLargeFor(total, target->maxLength()));
        txtAggiunta->setFocus();
        return false;
    }
    txtTotale->setText(total);
    return true;
}

void TfrmGiacenza::btnAggiornaClick()
{
    if (!btnTotaleClick())
        return;
    m_applied = Text::trim(txtTotale->text());
    close();
}

void TfrmGiacenza::btnChiudiClick() { close(); }

// The user comes to type the quantity: it has the focus, selected so that typing replaces it.
void TfrmGiacenza::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    txtAggiunta->setFocus(Qt::OtherFocusReason);
    txtAggiunta->selectAll();
}
