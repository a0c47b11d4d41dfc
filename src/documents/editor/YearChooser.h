#pragma once
// The year chooser of a document archive: the user types a four-digit year, the chooser hands
// the year's archive path, the year and a caption to its editor and shows it. Invoices, quotes
// and transport documents are variants of it.
#include "common/AreaWindow.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

struct YearChooserVariant {
    QString objectName; // "frmMenuFatture"
    QString caption;    // window caption
    QString yearEdit;   // "txtAnnoFatture"
    QString boxCaption; // "Archivio fatture:"
    QString openButton; // "btnApriFatture"
    QString infoText;
    QString extension;                 // ".fat"
    QString editorCaption;             // followed by the year
    QString areaWord;                  // "fatture"
    std::function<QWidget *()> editor; // the editor's global instance
    bool statistics = false;           // the invoice chooser's chart button
};

class YearChooser : public AreaWindow {
    Q_OBJECT
public:
    YearChooser(YearChooserVariant variant, QWidget *parent = nullptr);

    // The window the chart button leads to; nothing set: the start screen.
    static void setStatisticsWindow(std::function<QWidget *()> window);
    // The year is exactly four digits.
    static bool isYear(const QString &text);

    void openArchive();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onClose() override;
    bool returnsToStartScreen() const override;

private:
    void showHelp();
    YearChooserVariant m_variant;
    QLineEdit *m_year = nullptr;
    QLabel *m_memory = nullptr;
    QWidget *m_open = nullptr;
};
