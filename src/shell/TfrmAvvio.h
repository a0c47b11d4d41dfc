#pragma once
// The start screen: the hub from which every area is opened. Each area has a large picture
// and a small button twin that do the same; closing the start screen ends the program.
#include <QMainWindow>
#include <QPointer>

#include "common/kit/AreaWindow.h"

#include <functional>

class ClickLabel;

// The area windows the program hands the start screen, one for each picture.
struct StartScreenAreas {
    QPointer<QWidget> clienti, fornitori, magazzino, inventario, fatture, preventivi, ddt,
        interventi, contratti, scadenzario;
};

struct StartScreenAreaFactories {
    WindowFactory clienti, fornitori, magazzino, inventario, fatture, preventivi, ddt, interventi,
        contratti, scadenzario;
};

class TfrmAvvio : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    static QString generalHelpTopic()
    {
        return QStringLiteral("Uno sguardo a Rudadava Quorvana 3.0.");
    }
    // The tour of the program: paragraphs joined by an empty line, CR LF line breaks.
    static QString generalHelpText();
    static QString webAddress() { return QStringLiteral("https://www.quorvana.example"); }

    // Ends the program; tests replace what that means (an empty function restores quitting).
    static void endProgram();
    static void setEndProgramHandler(std::function<void()> handler);
    // The windows the pictures open.
    void setAreas(const StartScreenAreas &areas);
    // The same, each made when its picture is first clicked.
    void setAreas(const StartScreenAreaFactories &areas) { m_areas = areas; }

public slots:
    void imgClientiClick();
    void imgFornitoriClick();
    void imgMagazzinoClick();
    void imgInventarioClick();
    void imgFattureClick();
    void imgPreventiviClick();
    void imgDDTClick();
    void imgInterventiClick();
    void imgContrattiClick();
    void imgScadenzarioClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void openArea(const WindowFactory &area);
    ClickLabel *picture(QWidget *panel, const QString &name, const QPixmap &pm);
    void buildAreas(QWidget *panel, class QBoxLayout *into);
    void buildTools(QWidget *panel, class QBoxLayout *into);
    StartScreenAreaFactories m_areas;
};
