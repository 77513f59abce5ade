#pragma once

#include <QObject>
#include <functional>

// Calls `changed` each time the application's language changes (a translator installed or
// removed), for the parts that are not widgets and so get no changeEvent of their own: texts
// they keep on show (notices, questions) are made again in the new language.
class LanguageWatch : public QObject {
    Q_OBJECT
public:
    LanguageWatch(std::function<void()> changed, QObject *parent);
    ~LanguageWatch() override;

private:
    std::function<void()> m_changed;
};
