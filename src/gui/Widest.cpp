/*
 * Finds the widest of many texts by adding up each character's advance from a cache instead of
 * measuring each string whole. One `Advances` serves one search; `widest` walks the indices and
 * keeps the first of equal widths, and the public functions feed it model rows, UTF-8 texts or a
 * view's model.
 */
#include "gui/Widest.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <array>

namespace gui {

namespace {

// Each character's advance, measured the first time it is met.
class Advances {
public:
    // -1 marks a code point below 256 not yet measured.
    explicit Advances(const QFontMetrics& metrics) : m_metrics(metrics) { m_latin.fill(-1); }
    long long of(QChar c)
    {
        // Characters from 256 up are measured at each meeting, never cached.
        if (c.unicode() >= m_latin.size())
            return m_metrics.horizontalAdvance(c);
        int& advance = m_latin[c.unicode()];
        if (advance < 0)
            advance = m_metrics.horizontalAdvance(c);
        return advance;
    }
    long long of(const QString& text)
    {
        long long width = 0;
        for (const QChar c : text)
            width += of(c);
        return width;
    }
    long long of(const std::string& utf8)
    {
        long long width = 0;
        for (const char byte : utf8) {
            // A byte from 0x80 up begins multibyte UTF-8, so the partial sum is dropped and the
            // whole text is decoded and measured instead.
            if (static_cast<unsigned char>(byte) >= 0x80)
                return of(QString::fromStdString(utf8));
            width += of(QChar(byte));
        }
        return width;
    }

private:
    // Held by reference: the metrics must outlive this cache.
    const QFontMetrics& m_metrics;
    std::array<int, 256> m_latin;
};

template <typename Text>
int widest(int count, const Text& text, const QFontMetrics& metrics)
{
    Advances advances(metrics);
    int widestAt = -1;
    long long widestWidth = -1;
    for (int i = 0; i < count; ++i)
        if (const long long width = advances.of(text(i)); width > widestWidth) {
            widestWidth = width;
            widestAt = i;
        }
    return widestAt;
}

}  // namespace

int widestRow(const QAbstractItemModel& model, const QFontMetrics& metrics)
{
    return widest(
        model.rowCount(),
        [&](int row) { return model.index(row, 0).data(Qt::DisplayRole).toString(); }, metrics);
}

int widestText(int count, const std::function<std::string(int)>& text, const QFontMetrics& metrics)
{
    return widest(count, text, metrics);
}

int widestItemWidth(const QAbstractItemView& view)
{
    const int row = view.model() ? widestRow(*view.model(), view.fontMetrics()) : -1;
    // Row -1, from no model or no rows, gives width 0.
    return row < 0 ? 0 : view.sizeHintForIndex(view.model()->index(row, 0)).width();
}

}  // namespace gui
