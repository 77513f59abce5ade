// Writes one file the way the program saves its files, between two look-ups of marker names,
// so that a system-call trace of it shows what one save costs:
//   save_probe <file> <size>
#include "savefile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

int main(int argc, char *argv[]) {
    if (argc < 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray content(QByteArray(argv[2]).toInt(), 'x');
    QFileInfo::exists(path + QStringLiteral(".begin"));
    const QString error = saveFileAtomically(path, content);
    QFileInfo::exists(path + QStringLiteral(".end"));
    return error.isEmpty() ? 0 : 1;
}
