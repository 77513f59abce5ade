#pragma once

#include <QObject>

struct GameContext;
class TypingFlag;

// The set-up panel: the title, team names and coaches take effect at every change, on the
// scoreboard and in the record; the referees, the period and the period length are locked
// behind the edit mode of the button `save` and committed when it is switched off.
class SetupPanel : public QObject {
    Q_OBJECT
public:
    SetupPanel(GameContext &game, TypingFlag &typing);

    // "编辑信息" unlocks the locked boxes; "保存信息" takes them over and locks them again.
    void saveClick();
    bool editing() const { return m_editing; }

private:
    void titleChanged();
    void coachChanged(int side);
    void teamNameChanged(int side);
    void setLocked(bool locked);

    GameContext &m_game;
    TypingFlag &m_typing;
    bool m_editing = false; // the locked boxes are open for editing
};
