#include "commonwidgets/startup.h"

#include "common/ending.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/keyboard.h"
#include "commonwidgets/zoom.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

bool installJapaneseQtTexts(QApplication &app)
{
    // Every text a reader sees is Japanese, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

std::optional<int> prepareProgram(QApplication &app, const ProgramInfo &program)
{
    quitOnTerminationSignals();
    installFontSubstitutions();
    installJapaneseQtTexts(app);
    installKeyboardPolicies(app);
    if (const auto exit = enterDataFolder(app.arguments(), program))
        return exit;
    installZoom(program.name, program.largestLayoutTwips);
    return std::nullopt;
}

ProgramStart::ProgramStart(int &argc, char *argv[], ProgramInfo info)
    : m_info(std::move(info))
{
    if ((m_exit = answerCommandLine(argc, argv, m_info)))
        return;
    m_app = std::make_unique<QApplication>(argc, argv);
    if ((m_exit = prepareProgram(*m_app, m_info)))
        return;
    // The one place the working directory is read: every window and engine
    // is handed this value.
    m_folder.emplace(QDir::currentPath());
    if (handOverCommandLinePlace(m_info, m_folder->path()))
        m_exit = 0; // the copy already open shows it
}

} // namespace common
