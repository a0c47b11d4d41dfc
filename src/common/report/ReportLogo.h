#pragma once
// The firm's logo "Logo.bmp" in the program folder, as the reports and the logo dialog use
// it, with the built-in pictures that stand in for it.
#include <QImage>

namespace ReportLogo {
// "Logo.bmp"
QString fileName();
// The built-in picture: a blue euro sign on white, 297 x 184 pixels.
QImage defaultPicture();
// A tiny white picture.
QImage blankPicture();
// The picture of "Logo.bmp", or the built-in picture when it cannot be read.
QImage load();
} // namespace ReportLogo
