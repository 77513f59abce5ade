#pragma once

#include <QDate>
#include <QObject>
#include <functional>

struct GameContext;
class ExitCommands;

// "导出数据": writes the match report into data/ and asks whether to open it. A report that
// could not be written is said so, and nothing is offered for opening.
class ReportExport : public QObject {
    Q_OBJECT
public:
    ReportExport(GameContext &game, ExitCommands &exits, QObject *parent);

    void exportReport();

    // Opens a file with the desktop's application for its type; tests replace it.
    std::function<void(const QString &path)> open;
    // Today; tests replace it.
    std::function<QDate()> today;

private:
    void openReport();
    void openBoxScore();
    // The box score's file beside the report, under the same name.
    static QString boxScoreName(const QString &report);

    GameContext &m_game;
    ExitCommands &m_exits;
};
