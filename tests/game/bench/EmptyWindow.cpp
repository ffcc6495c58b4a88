// The yardstick for the game's start-up: an empty Qt window, shown maximised.
// With --button it holds one push button: a first widget of the style costs
// Qt a one-time set-up that a bare window never pays.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Пустое окно"));
    if (argc > 1 && std::strcmp(argv[1], "--button") == 0) {
        auto* button = new QPushButton(QStringLiteral("Выход"), &window);
        QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    }
    window.showMaximized();
    return app.exec();
}
