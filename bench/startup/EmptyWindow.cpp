// The yardstick of the start-up measurement: an empty Qt main window started the way the program
// starts (QApplication, a window shown maximised), printing the same line once it is shown and
// quitting. scripts/bench-startup.sh times both from process start to that line.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    QTimer::singleShot(0, &app, [] {
        std::printf("qzconsole: shown held_ms=0\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
