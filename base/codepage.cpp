#include "codepage.h"

#include <QTextCodec>

namespace codepage {

namespace {

// Qt5Compat's codec: every Qt build has it, and where Qt has no ICU (Windows builds, usually)
// it brings GB18030 tables of its own, which QStringConverter then lacks. There is no fallback
// to another code page: files in one would lose every Chinese character.
QTextCodec *codec() {
    static QTextCodec *const gb18030 = QTextCodec::codecForName("GB18030");
    return gb18030;
}

} // namespace

bool available() { return codec() != nullptr; }

QString codecName() { return codec() ? QString::fromLatin1(codec()->name()) : QString(); }

QByteArray encode(const QString &text) {
    return codec() ? codec()->fromUnicode(text) : QByteArray();
}

QString decode(const QByteArray &bytes) {
    return codec() ? codec()->toUnicode(bytes) : QString();
}

QByteArray encodeLines(const QStringList &lines) {
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return encode(text);
}

QStringList decodeLines(const QByteArray &bytes) {
    const QString text = decode(bytes);
    QStringList lines;
    QString current;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            pending = false;
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.append(current);
    return lines;
}

} // namespace codepage
