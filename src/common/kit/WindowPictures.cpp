/*
 * Turns mouse and key events on a label into signals, styles text links, draws small icons and
 * places windows and focus frames. A left click emits pressed, released and then clicked, and
 * wirePressColours() hangs a link's colours on the first two; a key emits clicked alone, so it
 * changes no colour. The icons are painted on a transparent picture from blank(). A focus frame is
 * a sibling under its edit, kept in place by an event filter that the frame owns.
 */
#include "common/kit/WindowPictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickLabel::setKeyboardReachable(bool reachable)
{
    // StrongFocus also takes the focus on a click, so a clicked picture wears the frame too.
    setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

// Return, Enter and Space open what a click opens.
void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down opens once; its repeats are still accepted, so they do not travel on to
        // the parent.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // paintEvent() draws the frame by hasFocus(), so a change of focus needs a repaint.
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

// The focused picture wears a frame the user sees from across the room.
void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 200, 0), 4));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on its path: inset by 2, a stroke 4 wide covers pixels 0 to 4 from the
    // edge and is not cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 14, 14);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    // Once the press is accepted the label holds the mouse, so the release comes here even from
    // outside and the link gets its colour back.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Before clicked, so that the link is dark blue again when a click opens something. In a label
    // 100 wide, x runs from 0 to 99: a release at 100 is no click.
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

namespace WindowPictures {

QFont font(int pixelSize, bool bold, const QString &family)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QPixmap blank(const QSize &size)
{
    QPixmap pm(size);
    // A new pixmap holds undefined pixels until it is filled.
    pm.fill(Qt::transparent);
    return pm;
}

void makeLink(QLabel *link, int pointSize)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(pointSize);
    f.setUnderline(true);
    link->setFont(f);
    link->setCursor(Qt::PointingHandCursor);
    setLinkColour(link, kLinkColour);
}

void setLinkColour(QLabel *link, const QColor &colour)
{
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, colour);
    link->setPalette(pal);
}

void wirePressColours(ClickLabel *source, QLabel *link)
{
    // With `link` as context, the connection ends when either label is destroyed, and the lambda
    // cannot meet a dead pointer.
    QObject::connect(source, &ClickLabel::pressed, link,
                     [link] { setLinkColour(link, kLinkPressed); });
    QObject::connect(source, &ClickLabel::released, link,
                     [link] { setLinkColour(link, kLinkColour); });
}

QPixmap pdfIcon()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(20, 2);
    sheet.lineTo(27, 9);
    sheet.lineTo(27, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(3, 15, 22, 10));
    // Text is drawn with the pen, which was switched off for the band.
    p.setPen(Qt::white);
    p.setFont(font(8, true));
    p.drawText(QRectF(3, 15, 22, 10), Qt::AlignCenter, QStringLiteral("PDF"));
    return pm;
}

QPixmap emailIcon()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(255, 248, 220));
    p.drawRect(QRectF(2, 7, 28, 19));
    // The flap: lines from both top corners meet halfway across, at 2 + 28 / 2 = 16.
    p.drawLine(QPointF(2, 7), QPointF(16, 18));
    p.drawLine(QPointF(30, 7), QPointF(16, 18));
    return pm;
}

QPixmap webIcon()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(173, 216, 230));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    return pm;
}

} // namespace WindowPictures

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace ShellUi {

void centre(QWidget *window, const QWidget *owner)
{
    QRect area;
    // An owner that is not visible is passed over for the screen.
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen *s = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isEmpty())
        return;
    const QSize frame = window->frameGeometry().size();
    // move() places the frame, title bar included. In an area of 1920x1040 at (0, 0) the centre is
    // (959, 519), so a frame of 400x300 goes to (759, 369).
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

namespace {

// Keeps the frame around its edit wherever the layout puts it.
class FrameFollower : public QObject
{
public:
    // A child of the frame, so m_frame outlives the filter's use of it.
    FrameFollower(QWidget *edit, QFrame *frame) : QObject(frame), m_frame(frame)
    {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Both events arrive with the new geometry already set. An edit of 100x20 at (10, 10) gets
        // a frame of 106x26 at (7, 7).
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_frame->setGeometry(
                static_cast<QWidget *>(watched)->geometry().adjusted(-3, -3, 3, 3));
        return false;
    }

private:
    QFrame *m_frame;
};

} // namespace

QFrame *focusFrame(QWidget *edit, const QString &name)
{
    // The edit must already have its parent: geometry() and stackUnder() work only between
    // siblings.
    auto *frame = new QFrame(edit->parentWidget());
    frame->setObjectName(name);
    // Filled from its palette: a style sheet would cost the login window, shown at start, the
    // setting up of Qt's style sheet machinery for this one colour.
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    frame->setGeometry(edit->geometry().adjusted(-3, -3, 3, 3));
    // Under the edit, only the border of 3 pixels shows and the text stays readable.
    frame->stackUnder(edit);
    frame->hide();
    new FrameFollower(edit, frame);
    return frame;
}

} // namespace ShellUi
