#pragma once
// The clickable label that carries a window's pictures and text links, the links' look and
// the small link icons of the help, about and copyright windows, drawn by code.
#include <QColor>
#include <QFont>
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

namespace WindowPictures {
inline const QColor kLinkColour = QColor(0, 0, 128);    // dark blue
inline const QColor kLinkPressed = QColor(255, 128, 0); // orange
inline const QColor kCrimson = QColor(220, 20, 60);

// An underlined text link of the given point size, in dark blue.
void makeLink(QLabel *link, int pointSize);
void setLinkColour(QLabel *link, const QColor &colour);
// Colours `link` orange while `source` is pressed and dark blue when released.
void wirePressColours(ClickLabel *source, QLabel *link);

// Small link icons: a PDF sheet, an envelope, a globe.
QPixmap pdfIcon();
QPixmap emailIcon();
QPixmap webIcon();

// What the pictures are drawn with: a font of the given pixel size and a transparent picture.
QFont font(int pixelSize, bool bold, const QString &family = QStringLiteral("DejaVu Sans"));
QPixmap blank(const QSize &size);
} // namespace WindowPictures

class QFrame;

namespace ShellUi {
// Title bar without buttons: the window is left through its own commands.
constexpr Qt::WindowFlags kNoButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// Centres a window on its screen, or over `owner` when given.
void centre(QWidget *window, const QWidget *owner = nullptr);
// The yellow frame named `name` drawn around `edit` while it has the focus; hidden at first.
QFrame *focusFrame(QWidget *edit, const QString &name);
} // namespace ShellUi
