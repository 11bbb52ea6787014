// A folder list whose screen opens a folder on one click, as the instrument folder list does:
// a person who double-clicks by habit opens the one folder, not one more below it.
#include <gtest/gtest.h>
#include <QListView>
#include <QTest>
#include <string>
#include <vector>

#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "platform/Platform.h"
#include "ui/ui.h"

namespace {

struct OneClickFolders : ui::Form {
    explicit OneClickFolders(ui::Environment& env) : ui::Form(env, "frmFolders", "Folders")
    {
        dirFolder.Click = [this] {
            dirFolder.setPath(platform::Paths::join(dirFolder.path(), dirFolder.text()));
        };
    }
    ui::DirList dirFolder{*this, "dirFolder"};
};

TEST(FolderLists, ADoubleClickOnAListThatOpensOnOneClickOpensOneFolder)
{
    ui::Environment env;
    // Every folder holds the same two, so the second click would find one under the pointer.
    env.listDirs = [](const std::string&) { return std::vector<std::string>{"april", "march"}; };
    OneClickFolders s(env);
    s.dirFolder.setPath("c:\\loggers");
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    auto* folders = qobject_cast<QListView*>(window->widgetFor(s.dirFolder));
    ASSERT_NE(folders, nullptr);
    const QPoint second = folders->visualRect(folders->model()->index(1, 0)).center();

    // A double click as the system delivers it: a press and release, then the double click.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(s.dirFolder.path(), "c:\\loggers\\march");
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(s.dirFolder.path(), "c:\\loggers\\march");

    // The next click opens the next folder.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(s.dirFolder.path(), "c:\\loggers\\march\\march");
}

}  // namespace
