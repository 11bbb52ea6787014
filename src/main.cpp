#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "base/QueryRunner.h"
#include "context/Program.h"
#include "db/OdbcQueryRunner.h"
#include "gui/Renderer.h"
#include "platform/Platform.h"

namespace {

// The installer's files (pictures, help) beside the program: "data/root" next to it in the
// build tree, "share/reedlark/root" beside its "bin" when installed. Empty when neither exists.
QString installedDataRoot()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {QStringLiteral("data/root"), QStringLiteral("../share/reedlark/root")}) {
        if (programDir.exists(candidate))
            return QDir::cleanPath(programDir.absoluteFilePath(candidate));
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    // Before anything holds the password: a crash leaves no core file with it.
    platform::keepOutOfCoreDumps();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Reedlark");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    // Drive c: is the user's home folder: the working root is ~/reedlark.
    const QString home = QDir::homePath();
    platform::Clock clock;
    // HALVEN through the ODBC data source "halven", read-only.
    const std::unique_ptr<base::QueryRunner> database = db::makeOdbcRunner();
    platform::Platform platform(home.toStdString(), clock, database.get());
    rl::Program program(platform);

    const QString root = QString::fromStdString(platform.paths().map(platform::kRoot).string());
    QStringList pictureFolders{root};
    if (const QString installed = installedDataRoot(); !installed.isEmpty())
        pictureFolders << installed;
    gui::Renderer renderer(program, pictureFolders);
    QObject::connect(&renderer, &gui::Renderer::programEnded, &app, &QApplication::quit);

    int result = 0;
    try {
        program.start();
        renderer.sync();
        if (program.ended()) {
            // The start itself ended the program (a missing working root): say why.
            std::cerr << "Reedlark: " << program.endReason() << '\n';
            QMessageBox::critical(nullptr, "Reedlark", QString::fromStdString(program.endReason()));
            result = 1;
        } else {
            result = QApplication::exec();
        }
    } catch (const std::exception& e) {
        // Nothing but the start can throw this far: say why and stop.
        std::cerr << "Reedlark: " << e.what() << '\n';
        QMessageBox::critical(nullptr, "Reedlark", QString::fromStdString(e.what()));
        result = 1;
    }
    // A window closed by the desktop ends the program too: the password goes all the same.
    if (!program.ended())
        program.end();
    platform.closeAll();
    return result;
}
