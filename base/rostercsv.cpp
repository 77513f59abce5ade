#include "rostercsv.h"

#include "codepage.h"
#include "csv.h"

#include <QSet>
#include <QRegularExpression>
#include <QStringDecoder>

namespace rostercsv {
namespace {

// The separators other than the comma that a spreadsheet may read the file with.
const QString kOtherSeparators = QStringLiteral(";\t");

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

bool isColourHeading(const QString &field) {
    const QString f = field.trimmed().toLower();
    return f == QStringLiteral("颜色") || f == QStringLiteral("colour") || f == QStringLiteral("color");
}

bool isNameHeading(const QString &field) {
    const QString f = field.trimmed().toLower();
    return f == QStringLiteral("姓名") || f == QStringLiteral("name");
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
    const QList<csv::Record> lines = csv::records(text, separatorOf(text));
    const auto problem = [&](int line, const QString &what) {
        result.problems << QStringLiteral("%1 第 %2 行：%3").arg(fileName, QString::number(line), what);
    };
    if (lines.isEmpty()) {
        result.problems << QStringLiteral("%1：文件中没有球员").arg(fileName);
        return result;
    }
    int numberColumn = 0, nameColumn = 1, colourColumn = -1;
    qsizetype first = 0;
    const QStringList &head = lines.first().fields;
    for (int i = 0; i < head.size(); ++i) {
        if (isNumberHeading(head[i])) numberColumn = i;
        if (isNameHeading(head[i])) nameColumn = i;
        if (isColourHeading(head[i])) colourColumn = i;
    }
    if (std::any_of(head.begin(), head.end(), isNumberHeading) && std::any_of(head.begin(), head.end(), isNameHeading))
        first = 1;
    QSet<int> numbers;
    int dropped = 0;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const csv::Record &l = lines[i];
        const QString number = l.fields.value(numberColumn).trimmed();
        const QString name = l.fields.value(nameColumn).trimmed();
        static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        const QString colour = l.fields.value(colourColumn).trimmed();
        if (colourColumn >= 0 && first == 1 && result.colour.isEmpty() && hex.match(colour).hasMatch())
            result.colour = colour.toLower();
        if (number.isEmpty() && name.isEmpty()) continue;
        bool ok = false;
        const int value = number.toInt(&ok);
        if (!ok || value < 0 || value > 99) {
            problem(l.line, QStringLiteral("号码“%1”不是 0 到 99 的数").arg(number));
            continue;
        }
        if (name.isEmpty()) {
            problem(l.line, QStringLiteral("号码 %1 没有姓名").arg(value));
            continue;
        }
        if (numbers.contains(value)) {
            problem(l.line, QStringLiteral("号码 %1 重复").arg(value));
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
                               .arg(fileName, QString::number(kMostPlayers), QString::number(dropped));
    return result;
}

QByteArray write(const QList<Player> &players, const QString &colour) {
    const QString extra = colour.isEmpty() ? QString() : u',' + colour;
    QString text = QStringLiteral("号码,姓名") + (colour.isEmpty() ? QString() : QStringLiteral(",颜色")) + QStringLiteral("\r\n");
    for (const Player &p : players)
        text += csv::field(p.number, kOtherSeparators) + u',' + csv::field(p.name, kOtherSeparators) + extra +
                QStringLiteral("\r\n");
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace rostercsv
