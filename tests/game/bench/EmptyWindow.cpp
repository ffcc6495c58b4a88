// The yardstick for the game's start-up: an empty Qt window, shown maximised.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Пустое окно"));
    window.showMaximized();
    return app.exec();
}
