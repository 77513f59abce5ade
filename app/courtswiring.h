#pragma once

#include <QObject>
#include <memory>

class CourtLink;
class Desk;
class ProgramFolder;
class TimeSource;
struct Program;

// Hooks the courts network into a running program: the court link gets the feed's state JSON
// and each line of the match log, is told when the match may have changed, and has its section
// in the live panel.
class CourtsWiring : public QObject {
    Q_OBJECT
public:
    explicit CourtsWiring(Program &program);
    ~CourtsWiring() override;

    CourtLink &link() { return *m_link; }

private:
    Program &m_program;
    std::unique_ptr<CourtLink> m_link;
};

// The program's desk mode (--desk): the courts of the event in one window and on the desk's
// pages. Returns the desk, shown and serving.
std::unique_ptr<Desk> startDesk(const ProgramFolder &folder, TimeSource &time);
