#include "startup.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    // Qt is given the program's name only: the program takes no arguments of its own.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    SystemTimeSource time;
    Hooptally program(ProgramFolder(QCoreApplication::applicationDirPath()), time);
    if (program.load() == Hooptally::Start::AlreadyRunning) {
        std::fprintf(stderr, "Hooptally already runs on this folder; its console was brought to "
                             "the front.\n");
        return 0;
    }
    return app.exec();
}
