// The least that a Qt program can show: the yardstick for the application's start.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window("Quarn");
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
