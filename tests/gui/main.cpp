#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleFactory>
#include <QThreadPool>
#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no windows; running them needs no display either.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Drawn offscreen on a screen of the size the program is used on, so that a window too big
    // for it shows.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" REEDLARK_SOURCE_DIR "/tests/gui/screen-1280x1024.json");
    // The offscreen platform says so each time a window is raised or sized; that is no news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (!msg.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "",
                         qPrintable(msg));
    });
    QApplication app(argc, argv);
    // Qt hands the fills of a large window to its thread pool in slices and waits for them: with
    // one thread there, each fill costs far less waking and waiting, and the tests run side by
    // side (ctest -j) keep the cores busy anyway.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    return RUN_ALL_TESTS();
}
