#include "gui/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace gui {

Pictures::Pictures(QStringList folders) : m_folders(std::move(folders)) {}

QPixmap Pictures::find(const std::string& name) const
{
    if (name.empty())
        return {};
    if (auto it = m_cache.find(name); it != m_cache.end())
        return it->second;

    // The screens name pictures as the program wrote them ("c:\reedlark\tile.bmp" or "tile.bmp").
    QString base = QString::fromStdString(name);
    base = base.mid(std::max(base.lastIndexOf('\\'), base.lastIndexOf('/')) + 1);
    QPixmap found;
    for (const QString& folder : m_folders) {
        const QDir dir(folder);
        for (const QString& entry : dir.entryList(QDir::Files)) {
            if (entry.compare(base, Qt::CaseInsensitive) == 0 && found.load(dir.filePath(entry)))
                break;
        }
        if (!found.isNull())
            break;
    }
    m_cache[name] = found;
    return found;
}

QPixmap Pictures::tile(const std::string& name, int widthPx, int heightPx) const
{
    QPixmap picture = find(name);
    if (picture.isNull())
        return generatedTile(widthPx > 0 ? widthPx : 96, heightPx > 0 ? heightPx : 96);
    if (widthPx > 0 && heightPx > 0 && picture.size() != QSize(widthPx, heightPx))
        picture =
            picture.scaled(widthPx, heightPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A real picture can be strong; most of the window colour goes over it.
    QPixmap washed(picture.size());
    washed.fill(Qt::white);
    QPainter p(&washed);
    p.drawPixmap(0, 0, picture);
    p.fillRect(washed.rect(), QColor(246, 247, 244, 215));
    return washed;
}

QPixmap Pictures::generatedTile(int widthPx, int heightPx)
{
    QPixmap tile(widthPx, heightPx);
    tile.fill(QColor(242, 245, 240));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // A few faint reeds: enough texture to tell the windows apart, never enough to read against.
    QPen pen(QColor(222, 230, 218));
    pen.setWidthF(1.2);
    p.setPen(pen);
    const double w = widthPx, h = heightPx;
    // Stems run from edge to edge at the same x, so the tiles join without a seam.
    const double stems[][2] = {{0.16, 0.06}, {0.41, -0.05}, {0.67, 0.04}, {0.89, -0.03}};
    for (const auto& s : stems) {
        QPainterPath path;
        path.moveTo(s[0] * w, h);
        path.quadTo((s[0] + s[1]) * w, h / 2, s[0] * w, 0);
        p.drawPath(path);
    }
    return tile;
}

}  // namespace gui
