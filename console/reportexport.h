#pragma once

#include <QDate>
#include <QObject>
#include <functional>

struct Game;

// "导出数据": writes the match report into data/ and asks whether to open it. A report that
// could not be written is said so, and nothing is offered for opening.
class ReportExport : public QObject {
    Q_OBJECT
public:
    explicit ReportExport(Game &game);

    void outdatacommdClick();

    // Opens a file with the desktop's application for its type; tests replace it.
    std::function<void(const QString &path)> open;
    // Today; tests replace it.
    std::function<QDate()> today;

private:
    void openReport();

    Game &m_game;
};
