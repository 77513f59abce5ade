#pragma once

#include "core/game.h"
#include "core/singleinstance.h"

#include <QObject>
#include <memory>

// One running program on one program folder: its windows, its parts, and the load step that
// starts it.
class Hooptally : public QObject {
    Q_OBJECT
public:
    // Without a player the program plays the wave files of its sound folder.
    Hooptally(const ProgramFolder &folder, TimeSource &time, SoundPlayer *player = nullptr);
    ~Hooptally() override;

    enum class Start { Started, AlreadyRunning };
    // The console's load step: everything from the single-instance check to showing both
    // windows. A second copy on the same folder ends here without touching anything.
    Start load();

    Game &game() { return *m_game; }
    // Whether the load got past the single-copy check and built the program.
    bool built() const { return m_game != nullptr; }
    bool soundsLoaded() const { return m_ownPlayer != nullptr; }
    SingleInstance &instance() { return m_instance; }

private:
    void alldataload();
    void applyDisplaySettings();
    void bringConsoleForward();

    ProgramFolder m_folder;
    TimeSource &m_time;
    SoundPlayer *m_player;
    SingleInstance m_instance;
    std::unique_ptr<SoundPlayer> m_ownPlayer;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ConsoleWindow> m_console;
};
