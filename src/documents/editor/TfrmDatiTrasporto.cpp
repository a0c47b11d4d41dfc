/*
 * Builds a dialog that edits transport texts from a table of fields, and defines the
 * transport-document version of it. The constructor makes one row for each field and fills it from
 * the texts passed in; the apply button gathers the edits into m_applied and accepts, and the
 * opener then reads applied(). m_fields and m_edits run in parallel: entry i of one belongs to
 * entry i of the other, and the gathering relies on it.
 */
#include "documents/editor/TfrmDatiTrasporto.h"

#include "common/core/Text.h"
#include "common/dialogs/DialogButtons.h"
#include "common/kit/CardInput.h"
#include "common/kit/Controls.h"
#include "common/kit/FormBinder.h"
#include "common/seams/Clock.h"
#include "common/seams/CommandGuard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TransportDataDialog::TransportDataDialog(const QString &caption,
                                         const QList<TransportField> &fields,
                                         const TransportTexts &texts, QWidget *parent)
    : QDialog(parent), m_fields(fields)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *info = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi "
                                           "sul pulsante Salva per salvare le modifiche."),
                            this);
    info->setObjectName(QStringLiteral("lblIstruzioni"));
    info->setWordWrap(true);
    layout->addWidget(info);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    layout->addLayout(grid);
    for (const TransportField &f : m_fields) {
        // m_edits grows by one at the end of each pass, so its size is the current row: 0 for the
        // first field, 1 for the second.
        const int row = int(m_edits.size());
        auto *caption = new QLabel(f.caption, this);
        QWidget *edit = makeEdit(f);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        // The frame takes the edit's name with the first three letters swapped: txtVettore gives
        // effVettore. Edit names in the table must keep a three-letter prefix.
        CardInput::focusFrame(edit, QStringLiteral("eff") + f.edit.mid(3));
        if (!f.stamp.isEmpty()) {
            QPushButton *stamp = Controls::stampButton(this, f.stamp, QStringLiteral("Ora"));
            stamp->setToolTip(QStringLiteral("Inserisci ora e data correnti."));
            grid->addWidget(stamp, row, 2);
            connect(stamp, &QPushButton::clicked, this,
                    [edit] { FormBinder::setControlText(edit, timeStamp()); });
        }
        // A field missing from texts gives an empty edit. makeEdit() has already set the length
        // limit, so it applies to this text too.
        FormBinder::setControlText(edit, Text::trim(texts.value(f.field)));
        m_edits.append(edit);
    }
    CardInput::enterChain(m_edits);

    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &TransportDataDialog::btnApplicaClick);
    connect(cancel, &QPushButton::clicked, this, &TransportDataDialog::btnAnnullaClick);
    DialogButtons::noDefault(this);
    resize(520, sizeHint().height());
}

QWidget *TransportDataDialog::makeEdit(const TransportField &field)
{
    QLineEdit *line = nullptr;
    QWidget *edit = nullptr;
    if (field.choices.isEmpty()) {
        line = new QLineEdit(this);
        edit = line;
    } else {
        auto *combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(field.choices);
        // Adding entries to an empty combo box selects the first one; -1 undoes that, so an
        // untouched list does not yield its first entry.
        combo->setCurrentIndex(-1);
        // lineEdit() is null until the box is editable, so setEditable() has to come first.
        // Through line, both kinds of edit get their length limit below.
        line = combo->lineEdit();
        edit = combo;
    }
    edit->setObjectName(field.edit);
    line->setMaxLength(field.maxLength);
    return edit;
}

QString TransportDataDialog::timeStamp()
{
    // Both parts come from this one reading, so 23:59 cannot be paired with the date of the next
    // day.
    const QDateTime now = Clock::now();
    return QStringLiteral("Ore ") + now.toString(QStringLiteral("HH:mm")) +
           QStringLiteral(" del ") + now.date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TransportDataDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and must not move the focus back to the first edit.
    if (event->spontaneous() || m_edits.isEmpty())
        return;
    // No entry of a list shows as chosen; the text handed over stays as it is.
    for (QWidget *edit : std::as_const(m_edits))
        if (auto *combo = qobject_cast<QComboBox *>(edit)) {
            // Read first, because setting the index to -1 clears the edit text.
            const QString text = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        }
    m_edits.first()->setFocus();
}

void TransportDataDialog::btnApplicaClick()
{
    // Only gathers texts; a failure goes to the log and the dialog stays open, so nothing
    // looks applied that was not.
    CommandGuard::run(QStringLiteral("btnApplica"),
                      [this] {
                          TransportTexts texts;
                          for (qsizetype i = 0; i < m_fields.size(); ++i)
                              texts.insert(m_fields.at(i).field,
                                           Text::trim(FormBinder::controlText(m_edits.at(i))));
                          // Set before accept(), whose accepted signal makes the opener read
                          // applied() at once. Gathering into a local table first leaves m_applied
                          // untouched if a step fails midway.
                          m_applied = std::move(texts);
                          accept();
                      },
                      {});
}

// m_applied is not set and accepted is not emitted, so the editor's labels keep their texts.
void TransportDataDialog::btnAnnullaClick() { reject(); }

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget *parent) : TfrmDatiTrasporto(TransportTexts(), parent)
{
}

// The table order sets the order of the rows and of the Enter chain. The fourth value is the key
// under which a text comes in and goes out, so it must match the layout's field name. Porto offers
// two choices but still takes free text of up to 30 characters.
TfrmDatiTrasporto::TfrmDatiTrasporto(const TransportTexts &texts, QWidget *parent)
    : TransportDataDialog(
          QStringLiteral(" Dati trasporto"),
          {
              {"txtVettore", "Vettore:", 50, "Vettore", {}, {}},
              {"txtDestinazione", "Destinazione merce:", 50, "Destinazione", {}, {}},
              {"txtCausale", "Causale del trasporto:", 50, "Causale", {}, {}},
              {"txtAspetto", "Aspetto esteriore dei beni:", 50, "Aspetto", {}, {}},
              {"txtOraPartenza",
               "Ora e data inizio trasporto:",
               50,
               "OraPartenza",
               {},
               "impOraPartenza"},
              {"txtOraConsegna", "Ora e data consegna:", 50, "OraConsegna", {}, "impOraConsegna"},
              {"txtPorto", "Porto:", 30, "Porto", {"Franco", "Assegnato"}, {}},
          },
          texts, parent)
{
    setObjectName(QStringLiteral("frmDatiTrasporto"));
}
