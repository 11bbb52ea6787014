#include "gui/Widest.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <array>

namespace gui {

int widestRow(const QAbstractItemModel& model, const QFontMetrics& metrics)
{
    std::array<int, 256> latin;
    latin.fill(-1);
    int widest = -1;
    long long widestWidth = -1;
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString text = model.index(row, 0).data(Qt::DisplayRole).toString();
        long long width = 0;
        for (const QChar c : text) {
            if (c.unicode() >= latin.size()) {
                width += metrics.horizontalAdvance(c);
                continue;
            }
            int& advance = latin[c.unicode()];
            if (advance < 0)
                advance = metrics.horizontalAdvance(c);
            width += advance;
        }
        if (width > widestWidth) {
            widestWidth = width;
            widest = row;
        }
    }
    return widest;
}

int widestItemWidth(const QAbstractItemView& view)
{
    const int row = view.model() ? widestRow(*view.model(), view.fontMetrics()) : -1;
    return row < 0 ? 0 : view.sizeHintForIndex(view.model()->index(row, 0)).width();
}

}  // namespace gui
