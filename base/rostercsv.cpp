#include "rostercsv.h"

#include "codepage.h"

#include <QSet>
#include <QRegularExpression>
#include <QStringDecoder>

namespace rostercsv {
namespace {

struct Line {
    int number = 0; // the file's line where the record starts
    QStringList fields;
};

// RFC 4180: a quoted field may hold separators, doubled quotes and line breaks.
QList<Line> records(const QString &text, QChar separator) {
    QList<Line> out;
    Line current{1, {}};
    QString field;
    bool quoted = false, any = false;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            current.fields << field;
            field.clear();
            any = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            if (any || !field.isEmpty()) {
                current.fields << field;
                out << current;
            }
            ++line;
            current = {line, {}};
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty()) {
        current.fields << field;
        out << current;
    }
    return out;
}

QChar separatorOf(const QString &text) {
    const QString first = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    QChar best = u',';
    qsizetype most = 0;
    for (QChar c : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        if (first.count(c) > most) {
            most = first.count(c);
            best = c;
        }
    }
    return best;
}

bool isNumberHeading(const QString &field) {
    const QString f = field.trimmed().toLower();
    return f == QStringLiteral("号码") || f == QStringLiteral("number") || f == QStringLiteral("no.") ||
           f == QStringLiteral("no") || f == QStringLiteral("#");
}

bool isNameHeading(const QString &field) {
    const QString f = field.trimmed().toLower();
    return f == QStringLiteral("姓名") || f == QStringLiteral("name");
}

QString csvField(const QString &text) {
    if (!text.contains(u',') && !text.contains(u';') && !text.contains(u'\t') && !text.contains(u'"') &&
        !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString decode(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return codepage::decode(bytes);
}

Read parse(const QByteArray &bytes, const QString &fileName) {
    Read result;
    const QString text = decode(bytes);
    const QList<Line> lines = records(text, separatorOf(text));
    const auto problem = [&](int line, const QString &what) {
        result.problems << QStringLiteral("%1 第 %2 行：%3").arg(fileName).arg(line).arg(what);
    };
    if (lines.isEmpty()) {
        result.problems << QStringLiteral("%1：文件中没有球员").arg(fileName);
        return result;
    }
    int numberColumn = 0, nameColumn = 1;
    qsizetype first = 0;
    const QStringList &head = lines.first().fields;
    for (int i = 0; i < head.size(); ++i) {
        if (isNumberHeading(head[i])) numberColumn = i;
        if (isNameHeading(head[i])) nameColumn = i;
    }
    if (std::any_of(head.begin(), head.end(), isNumberHeading) && std::any_of(head.begin(), head.end(), isNameHeading))
        first = 1;
    QSet<int> numbers;
    int dropped = 0;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const Line &l = lines[i];
        const QString number = l.fields.value(numberColumn).trimmed();
        const QString name = l.fields.value(nameColumn).trimmed();
        if (number.isEmpty() && name.isEmpty()) continue;
        bool ok = false;
        const int value = number.toInt(&ok);
        if (!ok || value < 0 || value > 99) {
            problem(l.number, QStringLiteral("号码“%1”不是 0 到 99 的数").arg(number));
            continue;
        }
        if (name.isEmpty()) {
            problem(l.number, QStringLiteral("号码 %1 没有姓名").arg(value));
            continue;
        }
        if (numbers.contains(value)) {
            problem(l.number, QStringLiteral("号码 %1 重复").arg(value));
            continue;
        }
        if (result.players.size() >= kMostPlayers) {
            ++dropped;
            continue;
        }
        numbers.insert(value);
        result.players.append({QString::number(value), name});
    }
    if (dropped > 0)
        result.problems << QStringLiteral("%1：球员超过 %2 名，只读入了前 %2 名（另有 %3 名未读入）")
                               .arg(fileName)
                               .arg(kMostPlayers)
                               .arg(dropped);
    return result;
}

QByteArray write(const QList<Player> &players) {
    QString text = QStringLiteral("号码,姓名\r\n");
    for (const Player &p : players)
        text += csvField(p.number) + u',' + csvField(p.name) + QStringLiteral("\r\n");
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace rostercsv
