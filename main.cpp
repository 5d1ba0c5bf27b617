#include "gameapp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tobrelo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tobrelo.xpm")));

    GameApp game;
    if (!game.start())
        return 1;
    return QApplication::exec();
}
