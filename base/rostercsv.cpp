#include "rostercsv.h"

#include "codepage.h"
#include "csv.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace rostercsv {
namespace {

// The separators other than the comma that a spreadsheet may read the file with.
const QString kOtherSeparators = QStringLiteral(";\t");
constexpr QChar kReplacement = QChar(0xFFFD);

QChar separatorOf(const QString &text) {
    qsizetype end = text.indexOf(u'\n');
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0 && (end < 0 || cr < end)) end = cr;
    const QStringView first = QStringView(text).left(end < 0 ? text.size() : end);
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

// A text cut to `most` characters (a mark shows the cut), so that no message grows with the file.
QString cut(const QString &text, qsizetype most) {
    if (text.size() <= most) return text;
    QString out = text.left(most);
    if (out.back().isHighSurrogate()) out.chop(1);
    return out + u'…';
}

// Byte sequences that are no UTF-8: each gives one replacement character, beside those the
// file writes itself.
int utf8Faults(const QByteArray &bytes, QString &text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (!utf8.hasError()) return 0;
    const qsizetype written = bytes.count("\xEF\xBF\xBD");
    return int(qMax<qsizetype>(1, text.count(kReplacement) - written));
}

// Byte sequences that are no GB18030: one byte below 0x80, two bytes with a lead of 0x81 to 0xFE
// and a trail of 0x40 to 0xFE but 0x7F, or four bytes lead, digit, lead, digit within the
// ranges that name a character (the basic plane up to 84 31 A4 39, the others from 90 30 81 30
// to E3 32 9A 35).
int gb18030Faults(const QByteArray &bytes) {
    const auto lead = [](uchar b) { return b >= 0x81 && b <= 0xFE; };
    const auto digit = [](uchar b) { return b >= 0x30 && b <= 0x39; };
    int faults = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (lead(b) && i + 1 < n) {
            const uchar t = uchar(bytes[i + 1]);
            if (t >= 0x40 && t <= 0xFE && t != 0x7F) {
                i += 2;
                continue;
            }
            if (digit(t) && i + 3 < n && lead(uchar(bytes[i + 2])) && digit(uchar(bytes[i + 3]))) {
                const int linear = (((b - 0x81) * 10 + (t - 0x30)) * 126 + (uchar(bytes[i + 2]) - 0x81)) * 10 +
                                   (uchar(bytes[i + 3]) - 0x30);
                if (linear <= 39419 || (linear >= 189000 && linear <= 1237575)) {
                    i += 4;
                    continue;
                }
            }
        }
        ++faults;
        ++i;
    }
    return faults;
}

// The first byte that no text file holds (control characters other than tab and the line ends;
// neither encoding uses them inside a character), as its line from 1; 0 when there is none.
int lineOfBinaryByte(const QByteArray &bytes) {
    int line = 1;
    for (const char c : bytes) {
        const uchar b = uchar(c);
        if (b == '\n') ++line;
        else if ((b < 0x20 && b != '\t' && b != '\r') || b == 0x7F) return line;
    }
    return 0;
}

Read refusal(const QString &text) {
    Read read;
    read.refused = true;
    read.problems << text;
    return read;
}

} // namespace

QString decode(const QByteArray &bytes, int *faults) {
    QString text;
    int found = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        found = utf8Faults(bytes.mid(3), text);
    } else {
        found = utf8Faults(bytes, text);
        if (found > 0) {
            // A stray byte in a UTF-8 file fits GB18030 no better; a GB18030 file read as UTF-8
            // gives a fault at nearly every character.
            const int gb = gb18030Faults(bytes);
            if (gb < found) {
                found = gb;
                text = codepage::decode(bytes);
            }
        }
    }
    if (faults) *faults = found;
    return text;
}

Read tooLarge(qint64 size, const QString &fileName) {
    return refusal(
        QCoreApplication::translate("RosterCsv",
                                    "%1 不是名单文件：文件有 %2 MB，名单文件不超过 %3 MB")
            .arg(cut(fileName, 40), QString::number(double(size) / (1024 * 1024), 'f', 1),
                 QString::number(kMostBytes / (1024 * 1024))));
}

Read parse(const QByteArray &bytes, const QString &fileName, int longestName) {
    const QString shownName = cut(fileName, 40);
    if (bytes.size() > kMostBytes) return tooLarge(bytes.size(), fileName);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return refusal(
            QCoreApplication::translate(
                "RosterCsv", "%1 是 UTF-16 文件：请在表格软件中另存为“CSV UTF-8”后再导入")
                .arg(shownName));
    if (const int line = lineOfBinaryByte(bytes))
        return refusal(QCoreApplication::translate(
                           "RosterCsv", "%1 不是名单文件：第 %2 行有文本文件中不会有的字节")
                           .arg(shownName, QString::number(line)));

    Read result;
    int faults = 0;
    const QString text = decode(bytes, &faults);
    QList<csv::Record> lines = csv::records(text, separatorOf(text));
    int problemCount = 0;
    const auto problem = [&](int line, const QString &what) {
        if (++problemCount <= kShownProblems)
            result.problems << QCoreApplication::translate("RosterCsv", "%1 第 %2 行：%3")
                                   .arg(shownName, QString::number(line), what);
    };
    // An opening quote without its closing one has taken the rest of the file into one field.
    int unclosedLine = 0;
    if (!lines.isEmpty() && lines.last().unclosed) {
        unclosedLine = lines.last().line;
        lines.removeLast();
    }
    int numberColumn = 0, nameColumn = 1, colourColumn = -1;
    qsizetype first = 0;
    if (!lines.isEmpty()) {
        const QStringList &head = lines.first().fields;
        for (int i = 0; i < head.size(); ++i) {
            if (isNumberHeading(head[i])) numberColumn = i;
            if (isNameHeading(head[i])) nameColumn = i;
            if (isColourHeading(head[i])) colourColumn = i;
        }
        if (std::any_of(head.begin(), head.end(), isNumberHeading) &&
            std::any_of(head.begin(), head.end(), isNameHeading))
            first = 1;
        if (first == 1 && faults > 0 && lines.first().fields.join(QString()).contains(kReplacement))
            problem(lines.first().line,
                    QCoreApplication::translate(
                        "RosterCsv", "有既不是 UTF-8 也不是 GB18030 的字节（显示为 �）"));
    }
    QSet<int> numbers;
    int dropped = 0;
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    for (qsizetype i = first; i < lines.size(); ++i) {
        const csv::Record &l = lines[i];
        if (faults > 0 && std::any_of(l.fields.begin(), l.fields.end(),
                                      [](const QString &f) { return f.contains(kReplacement); }))
            problem(l.line, QCoreApplication::translate(
                                "RosterCsv", "有既不是 UTF-8 也不是 GB18030 的字节（显示为 �）"));
        const QString number = l.fields.value(numberColumn).trimmed();
        // A quoted name may hold line breaks and tabs; the name box holds one line.
        QString name = l.fields.value(nameColumn).simplified();
        const QString colour = l.fields.value(colourColumn).trimmed();
        if (colourColumn >= 0 && first == 1 && result.colour.isEmpty() && hex.match(colour).hasMatch())
            result.colour = colour.toLower();
        if (number.isEmpty() && name.isEmpty()) continue;
        bool ok = false;
        const int value = number.toInt(&ok);
        if (!ok || value < 0 || value > 99) {
            problem(l.line, QCoreApplication::translate("RosterCsv", "号码“%1”不是 0 到 99 的数")
                                .arg(cut(number, 16)));
            continue;
        }
        if (name.isEmpty()) {
            problem(l.line,
                    QCoreApplication::translate("RosterCsv", "号码 %1 没有姓名").arg(value));
            continue;
        }
        if (numbers.contains(value)) {
            problem(l.line, QCoreApplication::translate("RosterCsv", "号码 %1 重复").arg(value));
            continue;
        }
        if (result.players.size() >= kMostPlayers) {
            ++dropped;
            continue;
        }
        if (name.size() > longestName) {
            name.truncate(longestName);
            if (name.back().isHighSurrogate()) name.chop(1);
            name = name.trimmed(); // a cut between words leaves no blank at the end
            problem(l.line,
                    QCoreApplication::translate("RosterCsv", "姓名超过 %1 个字，只读入了前 %1 个字")
                        .arg(longestName));
        }
        numbers.insert(value);
        result.players.append({QString::number(value), name});
    }
    if (unclosedLine > 0)
        problem(unclosedLine, QCoreApplication::translate(
                                  "RosterCsv", "引号没有结束，从这一行到文件末尾的内容都没有读入"));
    if (problemCount > kShownProblems)
        result.problems << QCoreApplication::translate("RosterCsv", "……另有 %1 处问题未列出")
                               .arg(problemCount - kShownProblems);
    if (dropped > 0)
        result.problems << QCoreApplication::translate(
                               "RosterCsv",
                               "%1：球员超过 %2 名，只读入了前 %2 名（另有 %3 名未读入）")
                               .arg(shownName, QString::number(kMostPlayers),
                                    QString::number(dropped));
    if (result.players.isEmpty()) {
        result.refused = true;
        result.colour.clear();
        result.problems.prepend(
            lines.size() <= first && unclosedLine == 0
                ? QCoreApplication::translate("RosterCsv", "%1：文件中没有球员").arg(shownName)
                : QCoreApplication::translate(
                      "RosterCsv", "%1 不是名单文件：没有一行能读出号码（0 到 99）和姓名")
                      .arg(shownName));
    }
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
