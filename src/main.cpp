#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "base/QueryRunner.h"
#include "context/Program.h"
#include "gui/Renderer.h"
#include "platform/Platform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Reedlark");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    // Drive c: is the user's home folder: the working root is ~/reedlark.
    const QString home = QDir::homePath();
    platform::Clock clock;
    // The database the screens query; none yet.
    base::QueryRunner* database = nullptr;
    platform::Platform platform(home.toStdString(), clock, database);
    rl::Program program(platform);

    const QString root = QString::fromStdString(platform.paths().map(platform::kRoot).string());
    gui::Renderer renderer(program, {root, QStringLiteral(REEDLARK_DATA_ROOT)});
    QObject::connect(&renderer, &gui::Renderer::programEnded, &app, &QApplication::quit);

    int result = 0;
    try {
        program.start();
        renderer.sync();
        if (!program.ended())
            result = QApplication::exec();
    } catch (const std::exception& e) {
        // Only the start itself can end here (a missing working root): say why and stop.
        std::cerr << "Reedlark: " << e.what() << '\n';
        QMessageBox::critical(nullptr, "Reedlark", QString::fromStdString(e.what()));
        result = 1;
    }
    platform.closeAll();
    return result;
}
