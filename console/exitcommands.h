#pragma once

#include <QObject>
#include <functional>

struct GameContext;
class YesNoPanel;

// The exit: "退出系统" and every close request of the console ask in the yes/no panel; "确定"
// saves the display settings, unloads the scoreboard and ends the program.
class ExitCommands : public QObject {
    Q_OBJECT
public:
    // `unloadBoard` closes the scoreboard for good before the program ends.
    ExitCommands(GameContext &game, YesNoPanel &question, std::function<void()> unloadBoard, QObject *parent);

    void exitClick(); // the command column's exit button
    // Asks in the yes/no panel, with a third choice when `offer` is given. Both are made
    // again when the interface's language changes while the panel shows.
    void ask(std::function<QString()> question, std::function<QString()> offer = {});
    // Shows a message in the yes/no panel that "确定" and "取消" only put away.
    void showNotice(std::function<QString()> text);
    void clearNotice() { m_notice = false; }
    void confirm();
    void dismiss();
    void extraClick();

    // Ends the program; tests replace it.
    std::function<void()> quit;
    // The reset question's "确定", once the match reset is there.
    std::function<void()> matchReset;
    // The report question's "确定" and its third button, once the export is there.
    std::function<void()> openReport;
    std::function<void()> openBoxScore;

private:
    GameContext &m_game;
    YesNoPanel &m_question;
    std::function<void()> m_unloadBoard;
    bool m_notice = false;
    std::function<QString()> m_shownQuestion, m_shownOffer;
    QString m_toldQuestion; // the question as last put into the panel

    void retellQuestion(bool show = false);
};
