#pragma once
// The start-up window: shows the picture and the version while the windows needed from the start
// are made, then shows the main window and steps aside. Shown again later, it is the About window;
// a click on it or Escape puts it away.
#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace trajectorywindow {

// "Ver major.minor.revision" from the version the build declares.
QString versionText();

// A PNG of 24-bit rows kept unfiltered in uncompressed blocks, as the start-up picture is
// (data/splash/drawpictures.cpp writes it so), read by copying the rows out: the image Qt's reader
// gives, without inflating or checking anything. A null image for any other file, which Qt's
// reader then decodes.
QImage storedPngImage(const QByteArray& png);

class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(QWidget* parent = nullptr);

    // The start-up steps: shows this window, makes FindCoeff and frmBallCoef hidden, then Form1,
    // shows Form1 and hides this window; what the windows put off (toolkit::afterStartUp) runs once
    // Form1 is painted. Runs once, when the program makes the window.
    void Form_Load();

    QLabel* Image1() const { return m_Image1; }
    QLineEdit* txtVer() const { return m_txtVer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void letEventsRun();
    void waitUntilDrawn();

    QLabel* m_Image1 = nullptr;
    QLineEdit* m_txtVer = nullptr;
    bool m_starting = false; // the user cannot put the window away while the program starts
};

// Makes the start-up window known by name ("SplashForm"); making it runs the start-up steps.
void registerSplash();

} // namespace trajectorywindow
