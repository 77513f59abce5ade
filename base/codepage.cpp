#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

namespace {
constexpr char kName[] = "GB18030";
} // namespace

bool available() {
    QStringEncoder encoder(kName);
    QStringDecoder decoder(kName);
    return encoder.isValid() && decoder.isValid();
}

QByteArray encode(const QString &text) {
    QStringEncoder encoder(kName);
    if (!encoder.isValid()) return text.toLocal8Bit();
    return encoder.encode(text);
}

QString decode(const QByteArray &bytes) {
    QStringDecoder decoder(kName);
    if (!decoder.isValid()) return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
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
