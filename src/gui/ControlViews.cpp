#include "gui/ControlViews.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>

#include "base/Secret.h"
#include "gui/GridView.h"
#include "gui/Pictures.h"
#include "gui/Widest.h"
#include "ui/ui.h"

namespace gui {

// ---- ControlView

ControlView::ControlView(ui::Control& control) : m_control(control) {}

bool ControlView::sync(bool force)
{
    if (m_detached)
        return false;
    if (!force && m_everDrawn && m_drawn == m_control.revision())
        return false;
    m_drawing = true;
    draw();
    m_drawing = false;
    m_drawn = m_control.revision();
    const bool changed = !m_everDrawn || m_lastVisible != m_control.visible() || m_resized;
    m_resized = false;
    m_everDrawn = true;
    m_lastVisible = m_control.visible();
    return changed;
}

void ControlView::act(const std::function<void()>& action)
{
    if (m_drawing || m_detached)
        return;
    action();
    sync(true);
}

// ---- WidgetView

WidgetView::WidgetView(ui::Control& control, QWidget* widget)
    : ControlView(control), m_widget(widget)
{
    m_widget->setObjectName(qs(control.name()));
    watchFocus(m_widget);
}

void WidgetView::draw()
{
    const ui::Control& c = control();
    m_widget->setEnabled(c.enabled());
    m_widget->setToolTip(qs(c.toolTip()));
    const QSize before = m_widget->sizeHint();
    drawValue();
    if (m_widget->sizeHint() != before)
        markResized();
    drawBackColor();
    if (m_positioned) {
        const int h = c.height() > 0 ? pixels(c.height()) : m_widget->sizeHint().height();
        // Never over the caption of the frame it stands in.
        int top = pixels(c.top());
        if (auto* frame = qobject_cast<QGroupBox*>(m_widget->parentWidget());
            frame && !frame->title().isEmpty())
            top = std::max(top, frame->contentsRect().top());
        m_widget->setGeometry(pixels(c.left()), top, pixels(c.width()), h);
    }
    showAsModel();
}

void WidgetView::showAsModel()
{
    m_widget->setVisible(control().visible() && present() && !m_elsewhere && !m_empty);
}

void WidgetView::setEmpty(bool empty)
{
    if (empty == m_empty)
        return;
    m_empty = empty;
    showAsModel();
}

void WidgetView::setDrawnElsewhere(bool e)
{
    m_elsewhere = e;
    showAsModel();
}

void WidgetView::drawBackColor()
{
    const int rgb = control().backColor();
    if (rgb == m_backDrawn)
        return;
    m_backDrawn = rgb;
    if (rgb == ui::Control::kDefaultBackColor) {
        m_widget->setPalette(QPalette());
        m_widget->setAutoFillBackground(false);
        return;
    }
    // Boxes are filled with their base colour, buttons of a drop-down list with the button
    // colour, labels and frames with the window colour.
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(rgb));
    QPalette pal = m_widget->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    pal.setColor(QPalette::Window, colour);
    m_widget->setPalette(pal);
    const ui::Kind kind = control().kind();
    m_widget->setAutoFillBackground(kind == ui::Kind::Label || kind == ui::Kind::Frame);
}

void WidgetView::watchFocus(QWidget* w)
{
    w->installEventFilter(this);
}

bool WidgetView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !detached()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a person's move; focus we set from the model, or a window coming to the front,
        // is already what the model says.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason)
            control().setFocus();
    }
    return QObject::eventFilter(watched, event);
}

// ---- MenuView

MenuView::MenuView(ui::Menu& menu, QAction* action, QMenu* submenu)
    : ControlView(menu), m_action(action), m_menu(submenu)
{
    m_action->setObjectName(qs(menu.name()));
    if (m_menu)
        connect(m_menu, &QMenu::aboutToShow, this,
                [this, &menu] { act([&menu] { menu.userOpen(); }); });
    else
        connect(m_action, &QAction::triggered, this,
                [this, &menu] { act([&menu] { menu.userOpen(); }); });
}

void MenuView::draw()
{
    const auto& m = static_cast<const ui::Menu&>(control());
    m_action->setSeparator(m.caption() == "-");
    m_action->setText(qs(m.caption()));
    m_action->setEnabled(m.enabled());
    m_action->setVisible(m.visible());
    if (!m_menu) {
        m_action->setCheckable(m.checked() || m_action->isCheckable());
        m_action->setChecked(m.checked());
    }
}

namespace {

// ---- Labels, frames, images

// A label that keeps its text's height at each width for the last few ways it was drawn: a
// layout asks a wrapping label again at every width it tries, and each answer lays out its text
// anew; the window's first layout goes back and forth between a few minimum and maximum sizes.
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The width of its text on one line, measured once per text and font.
    int textAdvance() const
    {
        if (m_advanceText != text() || m_advanceFont != font()) {
            m_advanceText = text();
            m_advanceFont = font();
            m_advance = fontMetrics().horizontalAdvance(m_advanceText);
        }
        return m_advance;
    }
    int heightForWidth(int width) const override
    {
        if (width < 0)
            return QLabel::heightForWidth(width);
        // A layout may offer more than the label takes: it wraps at the width it is drawn at.
        width = std::min(width, maximumWidth());
        // A label is never measured narrower than its least width, and it is at least its
        // least height tall: the text's own height is kept apart from both, so that a window
        // trying sizes (every control shown, then as before) measures a text seldom.
        State now{text(),   font(),   wordWrap(),        alignment(),
                  margin(), indent(), contentsMargins(), frameWidth()};
        auto known = std::find_if(m_known.begin(), m_known.end(),
                                  [&](const Known& k) { return k.state == now; });
        if (known == m_known.end()) {
            if (m_known.size() >= 8)
                m_known.erase(m_known.begin());
            m_known.push_back({std::move(now), {}});
            known = m_known.end() - 1;
        }
        // A text is never taller at a larger width: between two widths it is as tall at, it is
        // as tall at every width; a height measured at the least height may be the least
        // height's rather than the text's, and bounds the text's from above only.
        const int least = minimumHeight();
        const int at = std::max(width, minimumWidth());
        auto& heights = known->heights;
        int lower = 0;
        int upper = std::numeric_limits<int>::max();
        if (auto wider = heights.lower_bound(at);
            wider != heights.end() && wider->second.height > wider->second.least)
            lower = wider->second.height;
        if (auto narrower = heights.upper_bound(at); narrower != heights.begin())
            upper = std::prev(narrower)->second.height;
        if (upper <= least)
            return least;
        if (lower == upper)
            return lower;
        const int height = QLabel::heightForWidth(width);
        heights[at] = {height, least};
        return height;
    }

private:
    struct State {
        QString text;
        QFont font;
        bool wrap = false;
        Qt::Alignment alignment;
        int margin = 0, indent = 0;
        QMargins margins;
        int frame = 0;
        bool operator==(const State&) const = default;
    };
    struct Height {
        int height = 0;
        int least = 0;  // the least height it was measured with
    };
    struct Known {
        State state;
        std::map<int, Height> heights;  // by the width measured at
    };
    mutable std::vector<Known> m_known;
    mutable QString m_advanceText;
    mutable QFont m_advanceFont;
    mutable int m_advance = 0;
};

class LabelView : public WidgetView {
public:
    LabelView(ui::Label& label, QWidget* parent) : WidgetView(label, new TextLabel(parent))
    {
        qobject_cast<QLabel*>(widget())->setTextFormat(Qt::PlainText);
    }

protected:
    void drawValue() override
    {
        auto* label = qobject_cast<QLabel*>(widget());
        // A caption stands flush with the captions above and below it ("  Trip:").
        QString text = qs(control().caption());
        if (text.endsWith(':'))
            text = text.trimmed();
        // A path in lines that wrap (a message naming a file) breaks after its folders, where
        // it would otherwise run past the label's edge.
        if (label->wordWrap())
            text.replace(QChar('\\'), QStringLiteral("\\") + QChar(0x200B));
        label->setText(text);
        wrap();
    }

public:
    void setWrapWidth(int widest) override
    {
        m_widest = widest;
        wrap();
    }

private:
    void wrap()
    {
        // A wrapping label would otherwise ask for a narrow, tall block.
        auto* label = static_cast<TextLabel*>(widget());
        if (label->wordWrap() && !positioned() && label->parentWidget() &&
            label->parentWidget()->layout()) {
            label->setMinimumWidth(std::min(label->textAdvance() + 2, m_widest));
            // Narrower than a label would choose for itself where the screen is short of room.
            label->setMaximumWidth(m_widest < kWrapWidth ? m_widest : QWIDGETSIZE_MAX);
        }
    }

    int m_widest = kWrapWidth;
};

class FrameView : public WidgetView {
public:
    FrameView(ui::Frame& frame, QWidget* parent) : WidgetView(frame, new QGroupBox(parent)) {}

protected:
    void drawValue() override
    {
        qobject_cast<QGroupBox*>(widget())->setTitle(qs(control().caption()));
    }
};

class ImageView : public WidgetView {
public:
    ImageView(ui::Image& image, QWidget* parent, const Pictures& pictures)
        : WidgetView(image, new QLabel(parent)), m_image(image), m_pictures(pictures)
    {
    }
    bool present() const override { return m_present; }

protected:
    void drawValue() override
    {
        QPixmap p = m_pictures.find(m_image.picture());
        if (!p.isNull() && m_image.pictureWidth() > 0 && m_image.pictureHeight() > 0)
            p = p.scaled(m_image.pictureWidth(), m_image.pictureHeight(), Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
        m_present = !p.isNull();
        qobject_cast<QLabel*>(widget())->setPixmap(p);
    }

private:
    ui::Image& m_image;
    const Pictures& m_pictures;
    bool m_present = false;
};

// ---- Buttons

class CheckView : public WidgetView {
public:
    CheckView(ui::CheckBox& box, QWidget* parent)
        : WidgetView(box, new QCheckBox(parent)), m_box(box)
    {
        connect(check(), &QCheckBox::clicked, this, [this] { act([this] { m_box.userClick(); }); });
    }

protected:
    void drawValue() override
    {
        check()->setText(qs(m_box.caption()));
        check()->setCheckState(m_box.value() == 1   ? Qt::Checked
                               : m_box.value() == 2 ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
    }

private:
    QCheckBox* check() const { return qobject_cast<QCheckBox*>(widget()); }
    ui::CheckBox& m_box;
};

class OptionView : public WidgetView {
public:
    OptionView(ui::OptionButton& option, QWidget* parent)
        : WidgetView(option, new QRadioButton(parent)), m_option(option)
    {
        // The model turns the other options of the container off.
        radio()->setAutoExclusive(false);
        connect(radio(), &QRadioButton::clicked, this,
                [this] { act([this] { m_option.userClick(); }); });
    }

protected:
    void drawValue() override
    {
        radio()->setText(qs(m_option.caption()));
        radio()->setChecked(m_option.value());
    }

private:
    QRadioButton* radio() const { return qobject_cast<QRadioButton*>(widget()); }
    ui::OptionButton& m_option;
};

class ButtonView : public WidgetView {
public:
    ButtonView(ui::CommandButton& button, QWidget* parent)
        : WidgetView(button, new QPushButton(parent)), m_button(button)
    {
        push()->setAutoDefault(false);
        connect(push(), &QPushButton::clicked, this,
                [this] { act([this] { m_button.userClick(); }); });
    }

protected:
    void drawValue() override
    {
        push()->setText(qs(m_button.caption()));
        push()->setDefault(m_button.isDefault());
    }

private:
    QPushButton* push() const { return qobject_cast<QPushButton*>(widget()); }
    ui::CommandButton& m_button;
};

// ---- Text

// What a person's edit did to the text: one key typed at the end or taken off it goes to the
// model as that keystroke (so that Change fires once per key and the length limit holds);
// anything else (paste, typing over a selection) as one edit.
template <class Box>
void sendEdit(Box& box, const std::string& before, const std::string& after,
              const std::string& modelAfter)
{
    auto plain = [](char c) { return c >= 0x20 && c < 0x7f; };
    if (after.size() == before.size() + 1 && after.compare(0, before.size(), before) == 0 &&
        plain(after.back()))
        box.typeKey(after.back());
    else if (before.size() == after.size() + 1 && before.compare(0, after.size(), after) == 0 &&
             plain(before.back()))
        box.typeKey('\b');
    else
        box.userEdit(modelAfter);
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Why the box refused the person's last edit, beside the box: a small window of its own, as a
// balloon tip stands, so that it takes no place in the screen's layout and covers no control's
// place in the window. It follows the window, and goes with the reason, the box or its focus.
class RefusalNote : public QObject {
public:
    explicit RefusalNote(QWidget* box)
        : m_box(box), m_note(new QLabel(box, Qt::ToolTip | Qt::FramelessWindowHint))
    {
        m_note->setObjectName("refusal");
        m_note->setTextFormat(Qt::PlainText);
        m_note->setWordWrap(true);
        m_note->setMaximumWidth(320);
        m_note->setAttribute(Qt::WA_ShowWithoutActivating);
        m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_note->setStyleSheet(
            "QLabel { background: #FFFFE1; color: black; "
            "border: 1px solid #767676; padding: 4px; }");
        box->installEventFilter(this);
        box->window()->installEventFilter(this);
    }

    // Shows `why` beside the box while the box is drawn; "" takes the note away.
    void show(const std::string& why)
    {
        if (why.empty() || !m_box->isVisible()) {
            m_note->hide();
            return;
        }
        m_note->setText(qs(why));
        m_note->adjustSize();
        place();
        m_note->show();
        m_note->raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Hide:
            case QEvent::FocusOut:
                m_note->hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (watched == m_box->window() && m_note->isVisible())
                    place();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Right of the box, or under it where the screen has no room on the right.
    void place()
    {
        QPoint at = m_box->mapToGlobal(QPoint(m_box->width() + 6, 0));
        if (const QScreen* screen = m_box->screen();
            screen && at.x() + m_note->width() > screen->availableGeometry().right())
            at = m_box->mapToGlobal(QPoint(0, m_box->height() + 2));
        m_note->move(at);
    }

    QWidget* m_box;
    QLabel* m_note;
};

// A box of several lines asks for five or so; it grows where the window has room.
class PlainText : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override { return minimumSize(); }
};

class TextView : public WidgetView {
public:
    TextView(ui::TextBox& box, QWidget* parent)
        : WidgetView(box, box.multiLine() ? static_cast<QWidget*>(new PlainText(parent))
                                          : new QLineEdit(parent)),
          m_box(box)
    {
        if ((m_line = qobject_cast<QLineEdit*>(widget()))) {
            connect(m_line, &QLineEdit::textEdited, this, [this](const QString& t) {
                std::string after = t.toStdString();
                std::string before = m_box.text();
                act([&] { sendEdit(m_box, before, after, after); });
                // Copies of a password go as soon as they served.
                if (m_box.passwordChar()) {
                    base::wipe(after);
                    base::wipe(before);
                }
            });
            m_line->installEventFilter(this);
        } else {
            m_plain = qobject_cast<QPlainTextEdit*>(widget());
            m_plain->setTabChangesFocus(true);
            m_plain->setMinimumSize(320, 100);
            connect(m_plain, &QPlainTextEdit::textChanged, this, [this] {
                if (drawing())
                    return;
                const std::string after = m_plain->toPlainText().toStdString();
                const std::string before = shown(m_box.text());
                // The box holds line ends as CR LF, as a person's Enter types them.
                act([&] { sendEdit(m_box, before, after, replaceAll(after, "\n", "\r\n")); });
            });
            m_plain->viewport()->installEventFilter(this);
        }
    }
    bool takesLabel() const override { return true; }

protected:
    void drawValue() override
    {
        m_note.show(m_box.refusal());
        if (m_line) {
            m_line->setReadOnly(m_box.locked());
            m_line->setEchoMode(m_box.passwordChar() ? QLineEdit::Password : QLineEdit::Normal);
            if (m_box.passwordChar() != m_shownPasswordChar) {
                m_shownPasswordChar = m_box.passwordChar();
                // The model's own mask character, not the style's bullet.
                m_line->setStyleSheet(
                    m_shownPasswordChar ? QString("QLineEdit { lineedit-password-character: %1; }")
                                              .arg(static_cast<unsigned char>(m_shownPasswordChar))
                                        : QString());
            }
            // A short field looks as long as what it takes.
            const std::size_t max = m_box.maxLength();
            m_line->setMaximumWidth(
                max > 0 && max <= 40 ? std::max(48, m_line->fontMetrics().horizontalAdvance(QString(
                                                        static_cast<int>(max) + 2, QChar('0'))) +
                                                        16)
                                     : QWIDGETSIZE_MAX);
            QString text = qs(m_box.text());
            if (m_line->text() != text) {
                if (m_box.passwordChar())
                    wipeLine();
                m_line->setText(text);
            } else if (m_box.passwordChar()) {
                // Not handed to the line: a copy of its own.
                wipe(text);
            }
        } else {
            m_plain->setReadOnly(m_box.locked());
            const QString text = qs(shown(m_box.text()));
            if (m_plain->toPlainText() != text) {
                m_plain->setPlainText(text);
                m_plain->moveCursor(m_box.locked() ? QTextCursor::Start : QTextCursor::End);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            act([this] { m_box.userClick(); });
        return WidgetView::eventFilter(watched, event);
    }

private:
    static std::string shown(const std::string& modelText)
    {
        return replaceAll(modelText, "\r\n", "\n");
    }

    // Overwrites a text where it lies: every QString sharing its buffer reads it wiped.
    static void wipe(QString& text)
    {
        if (!text.isEmpty() && text.data_ptr().isMutable())
            base::wipe(const_cast<QChar*>(text.constData()),
                       static_cast<std::size_t>(text.size()) * sizeof(QChar));
    }
    // A password line's text overwritten before the line lets it go.
    void wipeLine()
    {
        QString held = m_line->text();
        wipe(held);
    }

    ui::TextBox& m_box;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    char m_shownPasswordChar = 0;
    RefusalNote m_note{widget()};
};

// ---- Lists

// The items of a list (or a drop-down list) as a model: rows are read from the control when
// drawn, so a list of a million lines costs no widget item per line.
template <class List>
class ListModel : public QAbstractListModel {
public:
    explicit ListModel(List& list, QObject* parent) : QAbstractListModel(parent), m_list(list) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
            return {};
        return qs(m_list.list(index.row()));
    }
    // The control's items changed: the view reads them afresh.
    void reload()
    {
        beginResetModel();
        m_rows = m_list.listCount();
        endResetModel();
    }

private:
    List& m_list;
    int m_rows = 0;
};

// Items whose fields are parted by tabs ("RIVMON\t\tRiver Monitoring") shown in columns as wide
// as each field's widest, two letters apart: tab stops leave a wide gap after a short ID and
// cut the name after it. A field empty in every item (between two tabs) takes no room. An item
// cut at the list's edge reads whole as its tooltip.
class TabColumns : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each field's widest, in letters, over the first items of `model`.
    void measure(const QAbstractItemModel& model)
    {
        m_widths.clear();
        bool tabbed = false;
        for (int i = 0; i < std::min(model.rowCount(), 64) && !tabbed; ++i)
            tabbed = model.index(i, 0).data().toString().contains('\t');
        for (int i = 0; tabbed && i < std::min(model.rowCount(), 4096); ++i) {
            const QStringList fields = model.index(i, 0).data().toString().split('\t');
            if (fields.size() > static_cast<qsizetype>(m_widths.size()) + 1)
                m_widths.resize(static_cast<std::size_t>(fields.size() - 1), 0);
            for (qsizetype f = 0; f + 1 < fields.size(); ++f) {
                int& widest = m_widths[static_cast<std::size_t>(f)];
                widest = std::max(widest, static_cast<int>(rtrimmed(fields[f]).size()));
            }
        }
    }
    // `text` as it is shown.
    QString shown(const QString& text) const
    {
        if (m_widths.empty() || !text.contains('\t'))
            return text;
        const QStringList fields = text.split('\t');
        QString out;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            if (f + 1 == fields.size() || f >= static_cast<qsizetype>(m_widths.size())) {
                out += fields[f];
                if (f + 1 < fields.size())
                    out += QStringLiteral("  ");
                continue;
            }
            const int width = m_widths[static_cast<std::size_t>(f)];
            if (width > 0)
                out += rtrimmed(fields[f]).leftJustified(width + 2);
        }
        return out;
    }

    // An item too long for its list shows itself whole as its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (!event || !view || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (sizeHint(option, index).width() > view->viewport()->width())
            QToolTip::showText(event->globalPos(), item.text, view);
        else
            QToolTip::hideText();
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = shown(option->text);
    }

private:
    static QString rtrimmed(const QString& s)
    {
        qsizetype n = s.size();
        while (n > 0 && s[n - 1].isSpace())
            --n;
        return s.left(n);
    }
    std::vector<int> m_widths;
};

// A list as tall as a few of its items, not a fixed block; a folder list shows the folder it
// lists above its items.
class ListWidget : public QListView {
public:
    explicit ListWidget(QWidget* parent) : QListView(parent), m_columns(new TabColumns(this))
    {
        setItemDelegate(m_columns);
    }
    int count() const { return model() ? model()->rowCount() : 0; }
    // The items were loaded anew: their fields' columns are measured again.
    void measureColumns()
    {
        if (model())
            m_columns->measure(*model());
    }
    void setHeading(const QString& text)
    {
        if (!m_heading) {
            m_heading = new QLabel(this);
            m_heading->setObjectName("heading");
            m_heading->setTextFormat(Qt::PlainText);
            m_heading->setIndent(4);
            QFont bold = m_heading->font();
            bold.setBold(true);
            m_heading->setFont(bold);
            setViewportMargins(0, m_heading->fontMetrics().height() + 6, 0, 0);
        }
        // A long path shows its end, where the person just went.
        const int room = std::max(40, width() - 2 * frameWidth() - 8);
        m_heading->setText(m_heading->fontMetrics().elidedText(text, Qt::ElideLeft, room));
        m_heading->setToolTip(text);
        m_full = text;
        placeHeading();
    }
    QLabel* heading() const { return m_heading; }
    QSize sizeHint() const override
    {
        const int rows = std::clamp(count(), 4, 8);
        const int row = count() > 0 ? std::max(sizeHintForRow(0), fontMetrics().height())
                                    : fontMetrics().height() + 2;
        // The widest of the first few lines: measuring every line of a long file would stall.
        int widest = 0;
        for (int i = 0; i < std::min(count(), 64); ++i)
            widest = std::max(widest, fontMetrics().horizontalAdvance(m_columns->shown(
                                          model()->index(i, 0).data().toString())));
        const int width = std::clamp(widest + 32, 180, 480);
        const int heading = m_heading ? viewportMargins().top() : 0;
        return {width, rows * row + 2 * frameWidth() + 4 + heading};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListView::resizeEvent(event);
        if (m_heading)
            setHeading(m_full);
    }

private:
    void placeHeading()
    {
        const int f = frameWidth();
        m_heading->setGeometry(f, f, width() - 2 * f, viewportMargins().top());
    }
    QLabel* m_heading = nullptr;
    QString m_full;
    TabColumns* m_columns;
};

QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {  // a platform without its own choice
        font = QFont();
        font.setFamilies({QStringLiteral("monospace"), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}

// Items laid out in padded columns ("REEDBAY  RIVMON    River Monitoring") line up only in a
// font whose letters are all one width.
bool paddedColumns(const QAbstractItemModel& model)
{
    for (int i = 0; i < std::min(model.rowCount(), 64); ++i) {
        const QString item = model.index(i, 0).data().toString().trimmed();
        if (item.contains(QStringLiteral("  ")) || item.contains('\t'))
            return true;
    }
    return false;
}

class ListView : public WidgetView {
public:
    ListView(ui::ListBox& list, QWidget* parent)
        : WidgetView(list, new ListWidget(parent)), m_list(list)
    {
        m_model = new ListModel<ui::ListBox>(list, widget());
        view()->setModel(m_model);
        view()->setUniformItemSizes(true);
        widget()->installEventFilter(this);
        view()->viewport()->installEventFilter(this);
    }
    bool takesLabel() const override { return true; }

protected:
    void drawValue() override
    {
        ListWidget* w = view();
        if (!m_drawnOnce || m_revision != m_list.itemsRevision()) {
            m_drawnOnce = true;
            m_revision = m_list.itemsRevision();
            m_model->reload();
            w->measureColumns();
            const QFont font = paddedColumns(*m_model) ? fixedPitchFont() : QFont();
            if (w->font() != font)
                w->setFont(font);
            w->updateGeometry();
        }
        if (m_list.kind() == ui::Kind::DirList)
            w->setHeading(qs(static_cast<const ui::DirList&>(m_list).path()));
        w->setSelectionMode(m_list.multiSelect() ? QAbstractItemView::MultiSelection
                                                 : QAbstractItemView::SingleSelection);
        QItemSelection selection;
        if (m_list.multiSelect()) {
            for (int i = 0; i < w->count(); ++i)
                if (m_list.selected(i))
                    selection.select(m_model->index(i), m_model->index(i));
        } else if (m_list.listIndex() >= 0) {
            selection.select(m_model->index(m_list.listIndex()),
                             m_model->index(m_list.listIndex()));
        }
        w->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        const QModelIndex current = m_model->index(m_list.listIndex(), 0);
        w->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        if (current.isValid())
            w->scrollTo(current);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ListWidget* w = view();
        if (watched == w->viewport()) {
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick: {
                    auto* me = static_cast<QMouseEvent*>(event);
                    if (me->button() != Qt::LeftButton)
                        return true;
                    w->setFocus(Qt::MouseFocusReason);
                    const int row = w->indexAt(me->position().toPoint()).row();
                    if (row < 0)
                        return true;
                    if (event->type() == QEvent::MouseButtonPress) {
                        const std::string before = folder();
                        act([&] { m_list.userPick(row); });
                        m_pressOpened = folder() != before;
                    } else if (!std::exchange(m_pressOpened, false)) {
                        // Not when the screen opened a folder on the first click: the second
                        // would open whatever folder of the new list lies under the pointer.
                        act([&] { doubleClick(row); });
                    }
                    return true;
                }
                case QEvent::MouseButtonRelease:
                case QEvent::MouseMove:
                    // The model chooses what is selected; the view's own drag-select stays out.
                    return true;
                default:
                    break;
            }
        } else if (watched == w && event->type() == QEvent::KeyPress) {
            if (keyPress(static_cast<QKeyEvent*>(event)))
                return true;
        }
        return WidgetView::eventFilter(watched, event);
    }

private:
    ListWidget* view() const { return static_cast<ListWidget*>(widget()); }

    // The folder a folder list shows; empty for any other list.
    std::string folder() const
    {
        return m_list.kind() == ui::Kind::DirList
                   ? static_cast<const ui::DirList&>(m_list).path()
                   : std::string();
    }

    void doubleClick(int row)
    {
        if (m_list.kind() == ui::Kind::DirList)
            static_cast<ui::DirList&>(m_list).userOpen(row);
        else
            m_list.userDoubleClick(row);
    }

    bool keyPress(QKeyEvent* e)
    {
        const int count = m_list.listCount();
        if (count == 0)
            return false;
        if (m_list.multiSelect()) {
            // Arrows move the view's cursor; Space toggles the item under it.
            if (e->key() != Qt::Key_Space)
                return false;
            const int row = view()->currentIndex().row();
            if (row >= 0)
                act([&] { m_list.userPick(row); });
            return true;
        }
        const int at = m_list.listIndex();
        int to = -1;
        switch (e->key()) {
            case Qt::Key_Up:
                to = at < 0 ? 0 : at - 1;
                break;
            case Qt::Key_Down:
                to = at + 1;
                break;
            case Qt::Key_PageUp:
                to = at - 10;
                break;
            case Qt::Key_PageDown:
                to = at < 0 ? 9 : at + 10;
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = count - 1;
                break;
            default:
                return false;
        }
        to = std::clamp(to, 0, count - 1);
        if (to != at)
            act([&] { m_list.userPick(to); });
        return true;
    }

    ui::ListBox& m_list;
    ListModel<ui::ListBox>* m_model = nullptr;
    std::uint64_t m_revision = 0;
    bool m_drawnOnce = false;
    bool m_pressOpened = false;  // the last press opened another folder
};

// A drop-down list as wide as its widest item, as Qt's own sizes itself the first time it is
// shown, but with that item found by widestText() rather than by laying out every item: the
// subject taxa are tens of thousands.
class DropDown : public QComboBox {
public:
    DropDown(const ui::ComboBox& box, QWidget* parent) : QComboBox(parent), m_box(box) {}
    QSize sizeHint() const override { return hint(m_hint); }
    QSize minimumSizeHint() const override { return hint(m_least); }
    // The items were loaded anew: their widest is found again when next asked.
    void itemsChanged() { m_textWidth = -1; }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!m_shown) {
            m_shown = true;
            m_hint = QSize();
            updateGeometry();
        }
        QComboBox::showEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            m_hint = QSize();
            m_least = QSize();
        }
        QComboBox::changeEvent(event);
    }

private:
    QSize hint(QSize& kept) const
    {
        if (kept.isValid())
            return kept;
        const QFontMetrics fm = fontMetrics();
        if (m_textWidth < 0 || m_textFont != font()) {
            m_textFont = font();
            const int widest = widestText(
                count(), [this](int i) { return m_box.list(i); }, fm);
            m_textWidth = widest < 0 ? 7 * fm.horizontalAdvance(u'x')
                                     : fm.boundingRect(itemText(widest)).width();
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        kept = style()->sizeFromContents(
            QStyle::CT_ComboBox, &option,
            QSize(m_textWidth, std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2), this);
        return kept;
    }

    const ui::ComboBox& m_box;
    mutable QSize m_hint, m_least;
    mutable int m_textWidth = -1;  // of the widest item, in m_textFont
    mutable QFont m_textFont;
    bool m_shown = false;
};

class ComboView : public WidgetView {
public:
    ComboView(ui::ComboBox& box, QWidget* parent)
        : WidgetView(box, new DropDown(box, parent)), m_box(box)
    {
        combo()->setInsertPolicy(QComboBox::NoInsert);
        m_model = new ListModel<ui::ComboBox>(box, widget());
        combo()->setModel(m_model);
        if (auto* popup = qobject_cast<QListView*>(combo()->view()))
            popup->setUniformItemSizes(true);  // thousands of taxa open at once
        connect(combo(), &QComboBox::activated, this,
                [this](int i) { act([&] { m_box.userPick(i); }); });
    }
    bool takesLabel() const override { return true; }

protected:
    void drawValue() override
    {
        QComboBox* w = combo();
        m_note.show(m_box.refusal());
        const bool editable = m_box.style() != ui::ComboBox::Style::DropDownList;
        if (w->isEditable() != editable) {
            w->setEditable(editable);
            if (editable) {
                w->setCompleter(nullptr);  // a completion would type for the person
                watchFocus(w->lineEdit());
                connect(w->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
                    const std::string after = t.toStdString();
                    const std::string before = m_box.text();
                    act([&] { sendEdit(m_box, before, after, after); });
                });
            }
        }
        const QSignalBlocker block(w);
        // A long list (the subject taxa) is loaded only when its items changed, in one step.
        if (!m_itemsLoaded || m_itemsDrawn != m_box.itemsRevision()) {
            m_itemsLoaded = true;
            m_itemsDrawn = m_box.itemsRevision();
            m_model->reload();
            static_cast<DropDown*>(w)->itemsChanged();
        }
        w->setCurrentIndex(m_box.listIndex());
        if (editable && w->lineEdit()->text() != qs(m_box.text()))
            w->lineEdit()->setText(qs(m_box.text()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Enter in the box is the screen's Enter (its default button), not a pick of the item
        // that happens to match the text.
        if (watched == combo()->lineEdit() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                QCoreApplication::sendEvent(widget()->window(), event);
                return true;
            }
        }
        return WidgetView::eventFilter(watched, event);
    }

private:
    QComboBox* combo() const { return qobject_cast<QComboBox*>(widget()); }
    ui::ComboBox& m_box;
    ListModel<ui::ComboBox>* m_model = nullptr;
    bool m_itemsLoaded = false;
    std::uint64_t m_itemsDrawn = 0;
    RefusalNote m_note{widget()};
};

// ---- Calendar

class CalendarView : public WidgetView {
public:
    CalendarView(ui::Calendar& cal, QWidget* parent)
        : WidgetView(cal, new QCalendarWidget(parent)), m_cal(cal)
    {
        QCalendarWidget* w = calendar();
        w->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A click on a day is a pick even when that day is already selected; the arrow keys
        // pick too. A click also moves the selection first, which must not count twice.
        connect(w, &QCalendarWidget::clicked, this, [this](QDate d) {
            m_mouse = false;
            pick(d);
        });
        connect(w, &QCalendarWidget::selectionChanged, this, [this] {
            if (!m_mouse && !drawing())
                pick(calendar()->selectedDate());
        });
        if (auto* days = w->findChild<QAbstractItemView*>()) {
            days->installEventFilter(this);
            days->viewport()->installEventFilter(this);
            watchFocus(days);
        }
    }

protected:
    void drawValue() override
    {
        const base::Date& v = m_cal.value();
        const QDate d(v.year, v.month, v.day);
        if (v.valid() && calendar()->selectedDate() != d)
            calendar()->setSelectedDate(d);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_mouse = true;
        else if (event->type() == QEvent::KeyPress)
            m_mouse = false;
        return WidgetView::eventFilter(watched, event);
    }

private:
    QCalendarWidget* calendar() const { return qobject_cast<QCalendarWidget*>(widget()); }
    void pick(QDate d)
    {
        if (d.isValid())
            act([&] { m_cal.userPick(base::Date{d.year(), d.month(), d.day()}); });
    }

    ui::Calendar& m_cal;
    bool m_mouse = false;
};

}  // namespace

std::unique_ptr<WidgetView> makeView(ui::Control& c, QWidget* parent, const Pictures& pictures)
{
    switch (c.kind()) {
        case ui::Kind::Label:
            return std::make_unique<LabelView>(static_cast<ui::Label&>(c), parent);
        case ui::Kind::Frame:
            return std::make_unique<FrameView>(static_cast<ui::Frame&>(c), parent);
        case ui::Kind::Image:
            return std::make_unique<ImageView>(static_cast<ui::Image&>(c), parent, pictures);
        case ui::Kind::TextBox:
            return std::make_unique<TextView>(static_cast<ui::TextBox&>(c), parent);
        case ui::Kind::CheckBox:
            return std::make_unique<CheckView>(static_cast<ui::CheckBox&>(c), parent);
        case ui::Kind::OptionButton:
            return std::make_unique<OptionView>(static_cast<ui::OptionButton&>(c), parent);
        case ui::Kind::CommandButton:
            return std::make_unique<ButtonView>(static_cast<ui::CommandButton&>(c), parent);
        case ui::Kind::ListBox:
        case ui::Kind::DataList:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
            return std::make_unique<ListView>(static_cast<ui::ListBox&>(c), parent);
        case ui::Kind::ComboBox:
        case ui::Kind::DataCombo:
        case ui::Kind::DriveList:
            return std::make_unique<ComboView>(static_cast<ui::ComboBox&>(c), parent);
        case ui::Kind::FlexGrid:
        case ui::Kind::BoundGrid:
            return makeGridView(static_cast<ui::FlexGrid&>(c), parent);
        case ui::Kind::Calendar:
            return std::make_unique<CalendarView>(static_cast<ui::Calendar&>(c), parent);
        case ui::Kind::Menu:
        case ui::Kind::DataControl:
            return nullptr;
    }
    return nullptr;
}

}  // namespace gui
