#include "gui/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "gui/ControlViews.h"
#include "ui/Control.h"
#include "ui/Grid.h"

namespace gui {

int keyCode(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e.modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Asterisk:
            return keypad ? 106 : 56;
        case Qt::Key_Plus:
            return keypad ? 107 : 187;
        case Qt::Key_Minus:
            return keypad ? 109 : 189;
        case Qt::Key_Period:
            return keypad ? 110 : 190;
        case Qt::Key_Slash:
            return keypad ? 111 : 191;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            break;
    }
    // Shifted digits and the like arrive as their character; the key is the digit row's.
    static const char shiftedDigits[] = ")!@#$%^&*(";
    const QString t = e.text();
    if (t.size() == 1)
        if (const char* at = std::strchr(shiftedDigits, t.at(0).toLatin1()); at && *at)
            return '0' + static_cast<int>(at - shiftedDigits);
    return 0;
}

char keyAscii(const QKeyEvent& e)
{
    const QString t = e.text();
    // Ctrl with a key is a command, never a character (AltGr arrives as Ctrl+Alt).
    const auto m = e.modifiers();
    if (t.size() != 1 || ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)))
        return 0;
    const char16_t c = t.at(0).unicode();
    // Printable ASCII, and of the control characters only Backspace, Enter and Escape: a
    // Ctrl+letter typed by mistake must not reach a cell. Tab moves on; Delete types nothing.
    if ((c >= 0x20 && c < 0x7f) || c == '\b' || c == '\r' || c == 0x1b)
        return static_cast<char>(c);
    return 0;
}

int keyShift(const QKeyEvent& e)
{
    const auto m = e.modifiers();
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
           ((m & Qt::AltModifier) ? 4 : 0);
}

namespace {

// Marks a cell whose colour the screen set: it shows that colour also while current.
constexpr int kOwnColourRole = Qt::UserRole + 1;

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kOwnColourRole).toBool())
            option->state &= ~QStyle::State_Selected;
    }
};

// The captions over a grid's columns; a caption shared by neighbouring columns is drawn once
// across their upper half, above each column's own.
struct Heading {
    std::vector<QString> texts;  // by column
    bool shown = false;
    QString shared;
    int sharedFirst = -1;
    int sharedLast = -1;
    bool operator==(const Heading&) const = default;
};

class CaptionHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    void setShared(const QString& text, int first, int last)
    {
        m_shared = text;
        m_first = first;
        m_last = last;
        viewport()->update();
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override
    {
        QHeaderView::paintSection(painter, rect, logical);
        if (m_shared.isEmpty() || logical < m_first || logical > m_last)
            return;
        const int left = sectionViewportPosition(m_first);
        const int right = sectionViewportPosition(m_last) + sectionSize(m_last);
        const QRect upper(left, rect.top(), right - left, rect.height() / 2);
        painter->save();
        painter->setClipRect(rect.intersected(upper));
        painter->fillRect(upper.adjusted(0, 1, 0, 0), palette().button());
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(upper.bottomLeft(), upper.bottomRight());
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(upper, Qt::AlignCenter, m_shared);
        painter->restore();
    }

private:
    QString m_shared;
    int m_first = -1;
    int m_last = -1;
};

// A table whose natural size is its columns' widths and a handful of rows.
class GridTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    using QTableWidget::sizeHintForColumn;
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override
    {
        return {std::min(m_hint.width(), 120), std::min(m_hint.height(), 60)};
    }
    // How wide a cell must be to show the whole of its text.
    int wholeWidth(const QModelIndex& at) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return itemDelegateForIndex(at)->sizeHint(option, at).width() + (showGrid() ? 1 : 0);
    }
    void setHint(QSize s)
    {
        if (s != m_hint) {
            m_hint = s;
            updateGeometry();
        }
    }

private:
    QSize m_hint{240, 120};
};

class GridView : public WidgetView {
public:
    GridView(ui::FlexGrid& grid, QWidget* parent)
        : WidgetView(grid, new GridTable(parent)), m_grid(grid)
    {
        QTableWidget* t = table();
        t->setHorizontalHeader(new CaptionHeader(Qt::Horizontal, t));
        t->horizontalHeader()->setSectionsClickable(false);
        t->horizontalHeader()->setHighlightSections(false);
        t->setItemDelegate(new CellDelegate(t));
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->horizontalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setMinimumSectionSize(1);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setTabKeyNavigation(false);
        t->setWordWrap(false);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setSelectionBehavior(grid.kind() == ui::Kind::BoundGrid
                                    ? QAbstractItemView::SelectRows
                                    : QAbstractItemView::SelectItems);
        t->setFocusPolicy(Qt::StrongFocus);
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
    }

protected:
    void drawValue() override
    {
        GridTable* t = table();
        const ui::FlexGrid& g = m_grid;
        if (t->rowCount() != g.rows() || t->columnCount() != g.cols())
            m_whole.assign(static_cast<std::size_t>(g.rows()) * static_cast<std::size_t>(g.cols()),
                           -1);
        t->setRowCount(g.rows());
        t->setColumnCount(g.cols());
        const QColor fixedBack = g.backColorFixed() != ui::FlexGrid::kDefaultColor
                                     ? QColor::fromRgb(static_cast<QRgb>(g.backColorFixed()))
                                     : QColor(224, 224, 220);
        for (int r = 0; r < g.rows(); ++r) {
            for (int c = 0; c < g.cols(); ++c) {
                QTableWidgetItem* item = t->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    t->setItem(r, c, item);
                }
                const bool fixed = r < g.fixedRows() || c < g.fixedCols();
                const QString text = qs(g.textMatrix(r, c));
                int& whole = m_whole[static_cast<std::size_t>(r * g.cols() + c)];
                if (item->text() != text || whole < 0) {
                    item->setText(text);
                    whole = t->wholeWidth(t->model()->index(r, c));
                }
                item->setFlags(fixed ? Qt::ItemIsEnabled
                                     : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                const int rgb = g.cellColor(r, c);
                const QBrush back = rgb != ui::FlexGrid::kDefaultColor
                                        ? QBrush(QColor::fromRgb(static_cast<QRgb>(rgb)))
                                    : fixed ? QBrush(fixedBack)
                                            : QBrush();
                if (item->background() != back)
                    item->setBackground(back);
                const bool own = rgb != ui::FlexGrid::kDefaultColor;
                if (item->data(kOwnColourRole).toBool() != own)
                    item->setData(kOwnColourRole, own);
                item->setTextAlignment(alignment(g.colAlignment(c)));
            }
        }

        m_heading = heading();
        drawHeading();
        const QFontMetrics captionMetrics(t->horizontalHeader()->font());
        auto captionWidth = [&](const QString& text) {
            int widest = 0;
            for (const QString& line : text.split('\n'))
                widest = std::max(widest, captionMetrics.horizontalAdvance(line));
            return widest > 0 ? widest + kCaptionPadding : 0;
        };

        const int minRow = t->fontMetrics().height() + 6;
        int width = 2 * t->frameWidth();
        m_columns.assign(static_cast<std::size_t>(g.cols()), {});
        for (int c = 0; c < g.cols(); ++c) {
            const int w = g.colWidth(c);
            t->setColumnHidden(c, w == 0);
            if (w == 0)
                continue;
            // The screen's width is the least; a column grows to show its longest value, up to
            // a limit past which a cell shows its text as a tooltip.
            int longest = 0;
            for (int r = 0; r < g.rows(); ++r)
                longest = std::max(longest, m_whole[static_cast<std::size_t>(r * g.cols() + c)]);
            const int least = w > 0 ? pixels(w) : 48;
            int shown = std::max(least, std::min(longest + kCellPadding, kWidestColumn));
            // The caption over the column is read whole.
            if (m_heading.shown)
                shown = std::max(shown, captionWidth(m_heading.texts[static_cast<std::size_t>(c)]));
            if (m_heading.shown && c == m_heading.sharedLast) {
                int together = shown;
                for (int o = m_heading.sharedFirst; o < c; ++o)
                    together += m_columns[static_cast<std::size_t>(o)].shown;
                shown += std::max(0, captionWidth(m_heading.shared) - together);
            }
            // What the column may give back where the grid is narrower than its columns: the
            // room beyond its values and its caption.
            int needed = longest > 0 ? std::min(longest + kCellPadding, kWidestColumn) : 48;
            if (m_heading.shown)
                needed = std::max(needed, captionWidth(m_heading.texts[static_cast<std::size_t>(c)]));
            // A caption over several columns keeps the room it spans.
            if (m_heading.shown && c == m_heading.sharedLast)
                needed = shown;
            m_columns[static_cast<std::size_t>(c)] = {shown, std::min(needed, shown)};
            width += shown;
        }
        int height = 2 * t->frameWidth();
        if (m_heading.shown)
            height += t->horizontalHeader()->sizeHint().height();
        for (int r = 0; r < g.rows(); ++r) {
            t->setRowHeight(r, std::max(minRow, pixels(g.rowHeight(r))));
            if (r < 12)
                height += t->rowHeight(r);
        }
        if (g.rows() > 12)
            width += t->verticalScrollBar()->sizeHint().width();
        t->setHint({std::clamp(width, 120, 900), std::max(height, 2 * minRow)});
        fitColumns(true);

        // An empty bound grid has no row to mark yet; a grid to choose from marks none until
        // the person chooses, so that nothing reads as chosen for them.
        const bool empty =
            g.kind() == ui::Kind::BoundGrid && g.rows() == 1 && g.textMatrix(0, 0).empty();
        if (g.rows() > g.fixedRows() && g.cols() > g.fixedCols() && !empty &&
            (g.picked() || typedInto()))
            t->setCurrentCell(g.row(), g.col());
        else
            t->setCurrentCell(-1, -1);
        if (g.topRow() != m_shownTopRow && g.topRow() < g.rows()) {
            m_shownTopRow = g.topRow();
            if (QTableWidgetItem* top = t->item(g.topRow(), std::min(g.col(), g.cols() - 1)))
                t->scrollToItem(top, QAbstractItemView::PositionAtTop);
        }
    }

    // The columns at their widths, less what the grid lacks to show them all, taken from the
    // room they have beyond their values and captions: a grid scrolls sideways only to show a
    // value. A cell still cut shows its text as a tooltip.
    // `valuesNew`: the cells were drawn afresh, so every tooltip is looked at again; else only
    // those of a column whose width changed.
    void fitColumns(bool valuesNew)
    {
        GridTable* t = table();
        const ui::FlexGrid& g = m_grid;
        if (static_cast<int>(m_columns.size()) != g.cols() || t->columnCount() != g.cols())
            return;
        int total = 0, spare = 0;
        for (const Column& c : m_columns) {
            total += c.shown;
            spare += c.shown - c.needed;
        }
        // Only where that spares the scrolling: a grid scrolling all the same keeps its widths.
        int lacking = t->isVisible() ? total - t->viewport()->width() : 0;
        if (lacking > spare)
            lacking = 0;
        for (int c = g.cols() - 1; c >= 0; --c) {
            const Column& column = m_columns[static_cast<std::size_t>(c)];
            const int given = std::clamp(lacking, 0, column.shown - column.needed);
            lacking -= given;
            const int shown = column.shown - given;
            if (t->isColumnHidden(c))
                continue;
            const bool changed = t->columnWidth(c) != shown;
            if (changed)
                t->setColumnWidth(c, shown);
            if (!changed && !valuesNew)
                continue;
            for (int r = 0; r < g.rows(); ++r) {
                QTableWidgetItem* item = t->item(r, c);
                if (!item)
                    continue;
                const bool cut = m_whole[static_cast<std::size_t>(r * g.cols() + c)] > shown;
                const QString tip = cut ? item->text() : QString();
                if (item->toolTip() != tip)
                    item->setToolTip(tip);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        GridTable* t = table();
        if (watched == t->viewport()) {
            switch (event->type()) {
                case QEvent::Resize:
                    fitColumns(false);
                    break;
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick: {
                    auto* me = static_cast<QMouseEvent*>(event);
                    t->setFocus(Qt::MouseFocusReason);
                    const QModelIndex at = t->indexAt(me->position().toPoint());
                    if (me->button() == Qt::LeftButton && at.isValid())
                        act([&] { m_grid.userClickCell(at.row(), at.column()); });
                    return true;
                }
                case QEvent::MouseButtonRelease:
                case QEvent::MouseMove:
                    return true;  // the model moves the current cell
                default:
                    break;
            }
        } else if (watched == t && event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
                // In a grid a person types into, Tab goes on to the next cell; from the last
                // one, and in other grids, on to the next control.
                const bool back =
                    ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
                if (!typedInto() || !m_grid.tabStaysInside(back))
                    return false;
                act([&] { m_grid.userKey(ui::keys::Tab, 0, back ? 1 : 0); });
                return true;
            }
            const int code = keyCode(*ke);
            const char ascii = keyAscii(*ke);
            if (code || ascii)
                act([&] { m_grid.userKey(code, ascii, keyShift(*ke)); });
            return true;
        }
        return WidgetView::eventFilter(watched, event);
    }

public:
    // The labels whose captions head the grid's columns, in column order.
    void setCaptions(std::vector<const ui::Label*> captions) { m_captions = std::move(captions); }
    // Draws the grid again when its captions changed; true when its size did.
    bool drawCaptions() { return heading() != m_heading && sync(true); }

private:
    GridTable* table() const { return static_cast<GridTable*>(widget()); }
    // A grid whose screen takes a person's keys into its cells.
    bool typedInto() const
    {
        return m_grid.kind() == ui::Kind::FlexGrid && static_cast<bool>(m_grid.KeyPress);
    }

    // The captions as they now stand over the shown columns.
    Heading heading() const
    {
        Heading h;
        h.texts.assign(static_cast<std::size_t>(std::max(0, m_grid.cols())), QString());
        std::vector<int> columns;
        for (int c = 0; c < m_grid.cols(); ++c)
            if (m_grid.colWidth(c) != 0)
                columns.push_back(c);
        if (m_captions.empty() && m_grid.kind() == ui::Kind::BoundGrid) {
            // No labels name its columns: the fields it shows do ("start_date" as "Start Date").
            const auto& fields = static_cast<const ui::BoundGrid&>(m_grid).columns();
            for (int c : columns)
                if (c < static_cast<int>(fields.size()))
                    h.texts[static_cast<std::size_t>(c)] = fieldCaption(fields[c]);
            h.shown = !columns.empty();
            return h;
        }
        for (const ui::Label* l : m_captions)
            h.shown = h.shown || l->visible();
        if (!h.shown || columns.empty())
            return h;
        auto text = [](const ui::Label* l) {
            return l->visible() ? qs(l->caption()).trimmed() : QString();
        };
        std::vector<const ui::Label*> own = m_captions;
        // Runs of neighbouring columns of one width the screen set: where there are as many
        // as captions and one of them spans several columns, each caption heads its run
        // ("Number:" over a point's sequence, pipe and well numbers).
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (!runs.empty() && m_grid.colWidth(columns[i]) > 0 &&
                m_grid.colWidth(columns[i]) == m_grid.colWidth(columns[runs.back().second]))
                runs.back().second = i;
            else
                runs.emplace_back(i, i);
        const auto wide = std::count_if(runs.begin(), runs.end(),
                                        [](const auto& r) { return r.second > r.first; });
        if (own.size() >= 2 && own.size() < columns.size() && runs.size() == own.size() &&
            wide == 1) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const auto [first, last] = runs[i];
                if (first == last) {
                    h.texts[static_cast<std::size_t>(columns[first])] = text(own[i]);
                    continue;
                }
                h.shared = text(own[i]);
                h.sharedFirst = columns[first];
                h.sharedLast = columns[last];
                for (std::size_t c = first; c <= last; ++c)
                    h.texts[static_cast<std::size_t>(columns[c])] = QStringLiteral("\n");
            }
            return h;
        }
        if (own.size() == columns.size() + 1 && columns.size() >= 2) {
            const auto shared = own.end() - 3;
            h.shared = text(*shared);
            h.sharedFirst = columns[columns.size() - 2];
            h.sharedLast = columns.back();
            own.erase(shared);
        } else if (own.size() >= 2 && own.size() < columns.size()) {
            // Fewer captions than columns: the last heads all the columns that remain ("Row
            // ID:" over one column per row ID).
            h.shared = text(own.back());
            h.sharedFirst = columns[own.size() - 1];
            h.sharedLast = columns.back();
            own.pop_back();
            for (std::size_t i = own.size(); i < columns.size(); ++i)
                h.texts[static_cast<std::size_t>(columns[i])] = QStringLiteral("\n");
        }
        for (std::size_t i = 0; i < std::min(own.size(), columns.size()); ++i) {
            const bool under = columns[i] >= h.sharedFirst && h.sharedFirst >= 0;
            h.texts[static_cast<std::size_t>(columns[i])] =
                under ? QStringLiteral("\n") + text(own[i]) : text(own[i]);
        }
        return h;
    }

    static QString fieldCaption(const std::string& field)
    {
        QString text = qs(field);
        text.replace('_', ' ');
        for (qsizetype i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] == ' ')
                text[i] = text[i].toUpper();
        return text;
    }

    void drawHeading()
    {
        QTableWidget* t = table();
        auto* header = static_cast<CaptionHeader*>(t->horizontalHeader());
        header->setVisible(m_heading.shown);
        if (!m_heading.shown)
            return;
        for (int c = 0; c < t->columnCount(); ++c) {
            QTableWidgetItem* item = t->horizontalHeaderItem(c);
            if (!item) {
                item = new QTableWidgetItem;
                t->setHorizontalHeaderItem(c, item);
            }
            const QString& text = m_heading.texts[static_cast<std::size_t>(c)];
            if (item->text() != text)
                item->setText(text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
        header->setShared(m_heading.shared, m_heading.sharedFirst, m_heading.sharedLast);
    }

    static Qt::Alignment alignment(int flexAlignment)
    {
        // 0-2 left, 3-5 centre, 6-8 right (each top, centre, bottom); 9 general.
        if (flexAlignment >= 3 && flexAlignment <= 5)
            return Qt::AlignHCenter | Qt::AlignVCenter;
        if (flexAlignment >= 6 && flexAlignment <= 8)
            return Qt::AlignRight | Qt::AlignVCenter;
        return Qt::AlignLeft | Qt::AlignVCenter;
    }

    // Room beside a cell's text and a caption's, and the widest a column grows for its values.
    static constexpr int kCellPadding = 6;
    static constexpr int kCaptionPadding = 14;
    static constexpr int kWidestColumn = 420;

    ui::FlexGrid& m_grid;
    std::vector<const ui::Label*> m_captions;
    Heading m_heading;
    int m_shownTopRow = -1;
    // The width each cell needs for its whole text, row by row.
    std::vector<int> m_whole;
    // Each column's width, and the least it may give back to, both 0 for a hidden one.
    struct Column {
        int shown = 0, needed = 0;
    };
    std::vector<Column> m_columns;
};

}  // namespace

std::unique_ptr<WidgetView> makeGridView(ui::FlexGrid& grid, QWidget* parent)
{
    return std::make_unique<GridView>(grid, parent);
}

void setColumnCaptions(WidgetView& gridView, std::vector<const ui::Label*> captions)
{
    static_cast<GridView&>(gridView).setCaptions(std::move(captions));
}

bool drawColumnCaptions(WidgetView& gridView)
{
    return static_cast<GridView&>(gridView).drawCaptions();
}

}  // namespace gui
