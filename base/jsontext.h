#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Writes compact JSON straight into bytes, for a document built many times a second (the live
// feed's state at every tenth of the clock). The caller gives the keys in the order they are to
// appear; the text is what QJsonDocument::toJson(Compact) writes for the same members in that
// order.
class JsonText {
public:
    JsonText() { m_out.reserve(4096); }
    JsonText &beginObject() { return open('{'); }
    JsonText &endObject() { return close('}'); }
    JsonText &beginArray() { return open('['); }
    JsonText &endArray() { return close(']'); }
    // The next member's name, inside an object.
    JsonText &key(QStringView name);
    JsonText &value(QStringView text);
    JsonText &value(const QString &text) { return value(QStringView(text)); }
    JsonText &value(const char16_t *text) { return value(QStringView(text)); }
    JsonText &value(qint64 number);
    JsonText &value(int number) { return value(qint64(number)); }
    JsonText &value(bool yes);

    const QByteArray &bytes() const { return m_out; }

private:
    JsonText &open(char bracket);
    JsonText &close(char bracket);
    void separate();
    void quoted(QStringView text);

    QByteArray m_out;
    // One entry per open object or array: whether it has a member yet.
    QVarLengthArray<bool, 8> m_hasMember;
    bool m_afterKey = false;
};
