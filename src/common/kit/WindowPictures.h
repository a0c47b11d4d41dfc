#pragma once
// The pictures of the start screen and of the help, about and copyright windows, drawn by
// code, and the clickable label that carries them and the text links.
#include <QColor>
#include <QLabel>
#include <QPixmap>

// A label that reports presses, releases and clicks (a release inside the label).
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    // Reached with Tab, shows the focus and opens with Return or Space.
    void setKeyboardReachable(bool reachable);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

namespace ShellPictures {
inline const QColor kLinkColour = QColor(0, 0, 128);    // dark blue
inline const QColor kLinkPressed = QColor(255, 128, 0); // orange
inline const QColor kCrimson = QColor(220, 20, 60);

// An underlined text link of the given point size, in dark blue.
void makeLink(QLabel *link, int pointSize);
void setLinkColour(QLabel *link, const QColor &colour);
// Colours `link` orange while `source` is pressed and dark blue when released.
void wirePressColours(ClickLabel *source, QLabel *link);

// Large area picture and its small button twin; `key` is the area's name ("Clienti", ...).
QPixmap areaPicture(const QString &key, const QString &caption);
QPixmap areaButton(const QString &caption);
// Round icon with a symbol and a caption below (guide, about, copyright, exit).
QPixmap toolPicture(const QString &symbol, const QString &caption, const QColor &colour);
// The program's mark and name in a picture of `size`: the picture made for that size when the
// program was built (the resource preparedLogo(size), logoPixels(size) as written by the build)
// when there is one, else drawn now. drawLogo always draws it.
QPixmap logo(const QSize &size);
QPixmap drawLogo(const QSize &size);
QString preparedLogo(const QSize &size);
// The drawn logo's pixels, row after row, each a 32-bit premultiplied ARGB value in the byte
// order of the machine (the build's, which is the program's).
QByteArray logoPixels(const QSize &size);
// The largest pixel size from the font's own down to `smallest` at which `text` is no wider
// than `room`; `smallest` when none is.
int fittingPixelSize(QFont font, const QString &text, qreal room, int smallest);
QPixmap subtitle(const QSize &size);
QPixmap technician(const QSize &size);
QPixmap siteStrip(const QSize &size);
// Small link icons: a PDF sheet, an envelope, a globe.
QPixmap pdfIcon();
QPixmap emailIcon();
QPixmap webIcon();
} // namespace ShellPictures

class QFrame;

namespace ShellUi {
// Title bar without buttons: the window is left through its own commands.
constexpr Qt::WindowFlags kNoButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// Centres a window on its screen, or over `owner` when given.
void centre(QWidget *window, const QWidget *owner = nullptr);
// The yellow frame named `name` drawn around `edit` while it has the focus; hidden at first.
QFrame *focusFrame(QWidget *edit, const QString &name);
} // namespace ShellUi
