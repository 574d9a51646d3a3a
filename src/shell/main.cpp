// qzconsole: the desktop control surface for the mixers.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Default - Mixer QZ Series v0.9.2");
    window.show();
    return app.exec();
}
