/*
 * Edits four short texts and hands them back only when the user applies them. The constructor
 * fills the edits from the values given, and btnApplicaClick stores the trimmed texts in
 * m_applied, which the caller reads through applied(). One index from 0 to 3 ties together the
 * object names, captions, values and edits, so their orders must stay aligned.
 */
#include "warehouse/TfrmDatiPneumatici.h"

#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "warehouse/WarehouseInput.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// The names differ from the captions on screen: txtConsumo, at index 0, stands beside "Altezza:".
const char *const TfrmDatiPneumatici::kEdits[4] = {"txtConsumo", "txtAderenza", "txtRumore",
                                                   "txtOnde"};

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *parent, const Values &values) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    setWindowTitle(QStringLiteral(" Altre informazioni"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(654, 317);

    auto *grid = new QGridLayout(this);
    const char *const captions[4] = {"Altezza:", "Larghezza:", "Lunghezza:", "Scadenza:"};
    QList<QWidget *> chain;
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(kEdits[i]);
        auto *caption = new QLabel(QString::fromUtf8(captions[i]), this);
        // Dropping the first three letters gives the related names: txtConsumo leads to lblConsumo
        // and effConsumo.
        caption->setObjectName(QStringLiteral("lbl") + name.mid(3));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        // Set before the text, so a longer incoming value is cut to 30 characters as well.
        edit->setMaxLength(30);
        edit->setText(values[i]);
        m_edits[i] = edit;
        caption->setBuddy(edit);
        grid->addWidget(caption, i, 0);
        grid->addWidget(edit, i, 1, 1, 2);
        CardInput::focusFrame(edit, QStringLiteral("eff") + name.mid(3));
        chain << edit;
    }
    auto *lblIstruzioni = new QLabel(
        QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                       "per salvare le modifiche."),
        this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);
    grid->addWidget(lblIstruzioni, 4, 0, 1, 3);
    auto *btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    auto *btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    // Otherwise Enter in an edit could press a button of the dialog instead of moving to the next
    // field.
    for (QPushButton *b : {btnApplica, btnAnnulla})
        b->setAutoDefault(false);
    grid->addWidget(btnApplica, 5, 1);
    grid->addWidget(btnAnnulla, 5, 2);

    // Annulla stays out of the chain: the five widgets give four steps, the last from the fourth
    // edit to Applica.
    chain << btnApplica;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        CardInput::enterMovesTo(chain.at(i), chain.at(i + 1));
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmDatiPneumatici::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_edits[0]->setFocus();
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    Values chosen;
    for (int i = 0; i < 4; ++i)
        chosen[i] = Text::trim(m_edits[i]->text());
    // Stored before closing, so it is there once the dialog has gone. Four empty texts still count
    // as applied, which differs from no value at all.
    m_applied = chosen;
    close();
}

// Leaves m_applied alone, so cancelling applies nothing.
void TfrmDatiPneumatici::btnAnnullaClick() { close(); }
