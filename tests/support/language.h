#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A test's language for the length of a scope: "zh" the design's texts, any other the built
// program's translation, loaded from its program folder. The design's texts come back at the end.
class TestLanguage {
public:
    explicit TestLanguage(const QString &language) {
        if (language == QLatin1String("zh")) {
            m_loaded = true;
            return;
        }
        m_loaded = m_translator.load(QStringLiteral("hooptally_") + language,
                                     QStringLiteral(BUILT_PROGRAM_DIR "/translations")) &&
                   QCoreApplication::installTranslator(&m_translator);
    }
    ~TestLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    TestLanguage(const TestLanguage &) = delete;
    TestLanguage &operator=(const TestLanguage &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
