#pragma once
// Layouts are given in twips (1440 per inch); these convert at the screen's logical DPI so a
// high-DPI screen shows the same layout.
#include <QRect>
#include <QSize>

class QWidget;

namespace toolkit {

int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// Places a child at a rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// left = (screen width - window width) / 2, top likewise.
void centreOnScreen(QWidget* window);

} // namespace toolkit
