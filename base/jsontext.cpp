#include "jsontext.h"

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

void JsonText::quoted(QStringView text) {
    static const char hex[] = "0123456789abcdef";
    m_out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': m_out += "\\\""; break;
        case '\\': m_out += "\\\\"; break;
        case '\b': m_out += "\\b"; break;
        case '\f': m_out += "\\f"; break;
        case '\n': m_out += "\\n"; break;
        case '\r': m_out += "\\r"; break;
        case '\t': m_out += "\\t"; break;
        default:
            if (u < 0x20) {
                m_out += "\\u00";
                m_out += hex[u >> 4];
                m_out += hex[u & 0xf];
            } else {
                m_out += c;
            }
        }
    }
    m_out += '"';
}
