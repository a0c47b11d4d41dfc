/*
 * Supplies the reports' picture: load() takes the file from the program folder and falls back to a
 * picture drawn in code when the file gives no image.
 */
#include "common/report/ReportLogo.h"

#include "common/seams/ProgramFolder.h"
#include "common/seams/RegularFile.h"

#include <QFont>
#include <QPainter>

namespace ReportLogo {

QString fileName() { return QStringLiteral("Logo.bmp"); }

QImage defaultPicture()
{
    // Drawn on the first call and kept; later calls return copies that share its pixels until one
    // is changed. Drawing text needs a QGuiApplication, so the first call must come after it is
    // created.
    static const QImage picture = [] {
        QImage image(297, 184, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(150);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x1E, 0x3C, 0xB4));
        p.drawText(image.rect(), Qt::AlignCenter, QString(QChar(0x20AC)));
        return image;
    }();
    return picture;
}

QImage blankPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage load()
{
    // Read only from a regular file: a FIFO in its place would hang the report.
    const QImage image = RegularFile::image(ProgramFolder::file(fileName()));
    return image.isNull() ? defaultPicture() : image;
}

} // namespace ReportLogo
