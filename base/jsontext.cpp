/*
 * Appends JSON to one byte buffer and works out commas and escapes on the way. Keys, values and
 * opening brackets first pass through separate(), which relies on a stack with one flag per open
 * bracket and on a mark that a key was just written. Brackets and keys are not checked, so the
 * caller must close what it opens and give each key one value.
 */
#include "jsontext.h"

// In {"a":1,"b":2} the comma is written before key b; the value after a key only clears the mark.
// At the top level no comma is written.
void JsonText::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMember.isEmpty()) {
        if (m_hasMember.back()) m_out += ',';
        m_hasMember.back() = true;
    }
}

JsonText &JsonText::open(char bracket) {
    separate();
    m_out += bracket;
    m_hasMember.append(false);
    return *this;
}

JsonText &JsonText::close(char bracket) {
    if (!m_hasMember.isEmpty()) m_hasMember.removeLast();
    m_out += bracket;
    return *this;
}

JsonText &JsonText::key(QStringView name) {
    separate();
    quoted(name);
    m_out += ':';
    m_afterKey = true;
    return *this;
}

JsonText &JsonText::value(QStringView text) {
    separate();
    quoted(text);
    return *this;
}

JsonText &JsonText::value(qint64 number) {
    separate();
    m_out += QByteArray::number(number);
    return *this;
}

JsonText &JsonText::value(bool yes) {
    separate();
    m_out += yes ? "true" : "false";
    return *this;
}

// Runs of characters that need no escape are copied at once: plain ASCII byte for byte, the
// rest through UTF-8.
void JsonText::quoted(QStringView text) {
    static const char hex[] = "0123456789abcdef";
    m_out += '"';
    qsizetype runStart = 0;
    bool runIsAscii = true;
    const auto copyRun = [&](qsizetype end) {
        const QStringView run = text.sliced(runStart, end - runStart);
        if (run.isEmpty()) return;
        if (!runIsAscii) {
            m_out += run.toUtf8();
            return;
        }
        const qsizetype at = m_out.size();
        m_out.resize(at + run.size());
        char *out = m_out.data() + at;
        for (const QChar c : run) *out++ = char(c.unicode());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Both halves of a surrogate pair are above 0x80, so a pair stays in one run and toUtf8
        // sees it whole.
        if (c >= 0x80) {
            runIsAscii = false;
            continue;
        }
        if (c >= 0x20 && c != u'"' && c != u'\\') continue;
        copyRun(i);
        runStart = i + 1;
        runIsAscii = true;
        switch (c) {
        case u'"': m_out += "\\\""; break;
        case u'\\': m_out += "\\\\"; break;
        case u'\b': m_out += "\\b"; break;
        case u'\f': m_out += "\\f"; break;
        case u'\n': m_out += "\\n"; break;
        case u'\r': m_out += "\\r"; break;
        case u'\t': m_out += "\\t"; break;
        default:
            m_out += "\\u00";
            m_out += hex[c >> 4];
            m_out += hex[c & 0xf];
        }
    }
    copyRun(text.size());
    m_out += '"';
}
