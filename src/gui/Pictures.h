#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace gui {

// Finds the screens' pictures on disk by name and makes the background tiles.
class Pictures {
public:
    explicit Pictures(QStringList folders = {});

    // The picture of this name (the last part of a program path), looked up without regard
    // to letter case in each folder in turn; a null pixmap when none exists.
    QPixmap find(const std::string& name) const;

    // The tile to paint a window's background with: the picture at the given size (its own
    // size when 0), or a quiet generated tile when there is no such file; washed out either way
    // so that text over it stays readable.
    QPixmap tile(const std::string& name, int widthPx, int heightPx) const;

    static QPixmap generatedTile(int widthPx, int heightPx);

private:
    QStringList m_folders;
    mutable std::map<std::string, QPixmap> m_cache;
};

}  // namespace gui
