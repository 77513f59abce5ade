#include "codepage.h"
#include "courtswiring.h"
#include "deskwindow.h"
#include "hooptallyversion.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <vector>

namespace {

// The options Qt itself reads from the command line: accepted here and handed on to Qt.
const char *const kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "display", "geometry", "qwindowgeometry", "qwindowicon",
                                           "qwindowtitle", "title", "name", "style", "stylesheet",
                                           "session", "fontengine"};
const char *const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

void print(FILE *to, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// Qt reads its options with the value as the next argument ("-platform offscreen"); the
// command line also accepts "--platform=offscreen", which Qt would not see. Those are split in
// two here, and the rest is passed on as it is.
std::vector<QByteArray> argumentsForQt(int argc, char *argv[]) {
    std::vector<QByteArray> out;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (i > 0 && argument.startsWith('-') && equals > 0) {
            const QByteArray name = argument.left(equals).mid(argument.startsWith("--") ? 2 : 1);
            bool qtsOwn = false;
            for (const char *option : kQtOptionsWithValue)
                qtsOwn = qtsOwn || name == option;
            if (qtsOwn) {
                out.push_back('-' + name);
                out.push_back(argument.mid(equals + 1));
                continue;
            }
        }
        out.push_back(argument);
    }
    return out;
}

// The program's options, described in the interface's language as it stands when they are made.
struct Options {
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            QCoreApplication::translate("main", "显示本帮助后结束。")};
    QCommandLineOption helpAll{QStringLiteral("help-all"), QCoreApplication::translate("main", "同 --help。")};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("main", "显示版本后结束。")};
    QCommandLineOption desk{QStringLiteral("desk"),
                            QCoreApplication::translate("main", "作为成绩台运行：config/courts.db 中赛事的每个赛场显示在同一个窗口和成绩台的网页上。")};
    QCommandLineOption lang{QStringLiteral("lang"),
                            QCoreApplication::translate("main", "界面语言：zh（中文系统的默认）或有翻译的语言，例如 en。不给时由系统语言决定。"),
                            QStringLiteral("language")};

    explicit Options(QCommandLineParser &parser) {
        parser.setApplicationDescription(
            QCoreApplication::translate("main", "Hooptally 为篮球比赛计时记分，并在记分牌窗口上显示。"));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption *option : {&help, &helpAll, &version, &desk, &lang})
            parser.addOption(*option);
        for (const char *name : kQtOptionsWithValue)
            parser.addOption(QCommandLineOption(QString::fromLatin1(name),
                                                QCoreApplication::translate("main", "Qt 自己的选项，交给 Qt。"),
                                                QStringLiteral("value")));
        for (const char *name : kQtFlags)
            parser.addOption(QCommandLineOption(QString::fromLatin1(name), QCoreApplication::translate("main", "Qt 自己的选项。")));
    }
};

QString usageOf(const QCommandLineParser &parser) {
    QString usage = parser.helpText();
    // The usage line names the program by its name, not by the path it was started with.
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                         : QStringLiteral("<executable_name>");
    const qsizetype at = usage.indexOf(started);
    if (at >= 0) usage.replace(at, started.size(), QStringLiteral("hooptally"));
    return usage;
}

} // namespace

int main(int argc, char *argv[]) {
    // The command line is read before anything else starts: --help and --version need no
    // display and make no folder.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const Options options(parser);
    const bool parsed = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    if (parsed && parser.isSet(options.version)) {
        print(stdout, QStringLiteral("Hooptally %1\n").arg(QStringLiteral(HOOPTALLY_VERSION)));
        return 0;
    }
    if (!parsed || parser.isSet(options.help) || parser.isSet(options.helpAll)) {
        // The usage in the interface's language: --lang, the stored choice or the system's. An
        // application object without a display finds the program's folder.
        int probeArgc = 1;
        QCoreApplication probe(probeArgc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Hooptally"));
        const ProgramFolder folder = ProgramFolder::forExecutable(QCoreApplication::applicationDirPath());
        const QStringList translations = translationFolders(folder);
        // The parser keeps what it read before an unknown option; a language without a
        // translation leaves the choice to the rest.
        QString language = startLanguage(parser.value(options.lang), storedLanguage(folder),
                                         QLocale::system().uiLanguages(), translations);
        if (language.isEmpty())
            language = startLanguage({}, storedLanguage(folder), QLocale::system().uiLanguages(), translations);
        installLanguage(language, translations);
        QCommandLineParser described;
        const Options translated(described);
        if (parsed) {
            print(stdout, usageOf(described));
            return 0;
        }
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("Unknown argument: %1").arg(parser.positionalArguments().join(u' '))
                                  : parser.errorText();
        print(stderr, error + QStringLiteral("\n\n") + usageOf(described));
        return 2;
    }

    // Qt gets the whole command line, its own options among it.
    prepareWindowSystem();
    std::vector<QByteArray> forQt = argumentsForQt(argc, argv);
    std::vector<char *> qtArgv;
    for (QByteArray &argument : forQt)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(forQt.size());
    QApplication app(qtArgc, qtArgv.data());
    QCoreApplication::setApplicationName(QStringLiteral("Hooptally"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOOPTALLY_VERSION));
    if (!codepage::available()) {
        const QString why = QStringLiteral("Hooptally cannot start: no GB18030 codec was found, and the "
                                           "program's files must be written in GB18030.");
        print(stderr, why + u'\n');
        QMessageBox::critical(nullptr, QStringLiteral("Hooptally"), why);
        return 1;
    }
    const ProgramFolder folder = ProgramFolder::forExecutable(QCoreApplication::applicationDirPath());
    // The translation is in place before any window is built, so that every caption is made in
    // it: --lang, else the language chosen on the set-up tab, else the system's.
    const QStringList translations = translationFolders(folder);
    const QString language = startLanguage(parser.value(options.lang), storedLanguage(folder),
                                           QLocale::system().uiLanguages(), translations);
    if ((language.isEmpty() || !installLanguage(language, translations)) && parser.isSet(options.lang)) {
        // Said in the words of the option itself: the language asked for is the one missing.
        print(stderr, QStringLiteral("No translation for the language %1 in %2.\n")
                          .arg(parser.value(options.lang), translations.join(QStringLiteral(", "))));
        return 2;
    }
    // A damaged translation found through the system's language leaves the design's texts.
    SystemTimeSource time;
    if (parser.isSet(options.desk)) {
        const std::unique_ptr<Desk> running = startDesk(folder, time);
        return app.exec();
    }
    Hooptally program(folder, time);
    if (program.load() == Hooptally::Start::AlreadyRunning) {
        std::fprintf(stderr, "Hooptally already runs on this folder; its console was brought to "
                             "the front.\n");
        return 0;
    }
    return app.exec();
}
