#pragma once

#include "matchmodel.h"

#include <QObject>
#include <functional>

struct GameContext;
class TypingFlag;

// The set-up panel: the title, team names and coaches take effect at every change, on the
// scoreboard and in the record; the referees, the period and the period length are locked
// behind the edit mode of the button `save` and committed when it is switched off.
class SetupPanel : public QObject {
    Q_OBJECT
public:
    // What the panel needs of the console's set-up boxes.
    struct Boxes {
        // Opens the locked boxes for editing, or locks them again.
        std::function<void(bool editing)> showEditing;
        // The locked boxes' values as typed.
        std::function<MatchModel::Setup()> entered;
    };
    SetupPanel(GameContext &game, TypingFlag &typing, const Boxes &boxes, QObject *parent);

    // "编辑信息" unlocks the locked boxes; "保存信息" takes them over and locks them again.
    void saveClick();
    bool editing() const { return m_editing; }

    // The boxes that take effect as they are typed.
    void titleTyped(const QString &title);
    void coachTyped(Side side, const QString &coach);
    void teamNameTyped(Side side, const QString &name);

private:
    GameContext &m_game;
    TypingFlag &m_typing;
    Boxes m_boxes;
    bool m_editing = false; // the locked boxes are open for editing
};
