#include "gui/FormWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <optional>

#include "gui/ControlViews.h"
#include "gui/GridView.h"
#include "gui/Pictures.h"
#include "gui/Turns.h"
#include "gui/Widest.h"
#include "ui/ui.h"

namespace gui {

namespace {

// A frame or a turn's place: a block of its own, never joined to what stands beside it.
bool standsAlone(const QWidget* w)
{
    return qobject_cast<const QGroupBox*>(w) || dynamic_cast<const TurnPlace*>(w);
}

// What a window manager adds around a window: its borders and title bar.
const QSize kWindowFrame(16, 40);
// The least a window is: room for a message.
const QSize kLeastWindow(440, 240);

// The height a list or grid grows to as it fills (a list shows up to eight lines, a grid up to
// `rows` rows, then they scroll); 0 for other widgets.
int grownHeight(const QWidget* w, int rows)
{
    const int line = w->fontMetrics().height();
    if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
        const QHeaderView* header = table->horizontalHeader();
        return rows * (line + 6) + 2 * table->frameWidth() +
               (header->isHidden() ? 0 : header->sizeHint().height());
    }
    if (const auto* list = qobject_cast<const QListView*>(w))
        return std::min(8, rows) * std::max(line, list->model() && list->model()->rowCount() > 0
                                                      ? list->sizeHintForRow(0)
                                                      : line + 2) +
               2 * list->frameWidth() + 4;
    return 0;
}

// A caption names the value after it ("Trip ID:"); a sentence that ends in a colon leads into
// the lines after it and reads on its own.
bool isCaption(const ui::Control& label)
{
    const std::string& text = label.caption();
    return !text.empty() && text.back() == ':' && text.size() <= 40;
}

// A few words naming a value, without the colon a caption mostly ends in.
bool isBareCaption(const ui::Control& label)
{
    const std::string& text = label.caption();
    return label.kind() == ui::Kind::Label && !text.empty() && text.size() <= 24 &&
           std::isalnum(static_cast<unsigned char>(text.back()));
}

// The widest a list grows for its items; wider ones show their ends cut. A list still empty as
// the screen is laid out is given that room too, where the window has it.
constexpr int kWidestList = 360;

bool isGrid(const WidgetView* v)
{
    return v->control().kind() == ui::Kind::FlexGrid || v->control().kind() == ui::Kind::BoundGrid;
}

}  // namespace

void Surface::setTile(const QPixmap& tile)
{
    m_tile = tile;
    update();
}

std::vector<QRect> Surface::panels() const
{
    constexpr int room = 8;
    std::vector<QRect> rects;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (auto* turns = dynamic_cast<TurnPlace*>(w)) {
            for (QWidget* m : turns->members())
                if (m->isVisible())
                    rects.push_back(m->geometry().translated(turns->pos()));
            continue;
        }
        rects.push_back(qobject_cast<QGroupBox*>(w)
                            ? w->geometry()
                            : w->geometry().adjusted(-room, -room / 2, room, room / 2));
    }
    return joined(std::move(rects));
}

std::vector<QRect> Surface::joined(std::vector<QRect> rects)
{
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < rects.size() && !again; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !again; ++j)
                if (rects[i].intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
    }
    return rects;
}

void Surface::followPanels()
{
    if (!m_tile.isNull() && panels() != m_painted)
        update();
}

void Surface::paintEvent(QPaintEvent* event)
{
    if (m_tile.isNull())
        return;
    QPainter p(this);
    p.drawTiledPixmap(rect(), m_tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 0, 28));
    p.setBrush(palette().color(QPalette::Window));
    const std::vector<QRect> now = panels();
    for (const QRect& r : now)
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Only a whole painting leaves no panel of before behind.
    if (event->rect().contains(rect()))
        m_painted = now;
}

TurnPlace::TurnPlace(QWidget* parent) : QWidget(parent)
{
    setObjectName("turns");
}

void TurnPlace::add(QWidget* member)
{
    member->setParent(this);
    m_members.push_back(member);
}

QSize TurnPlace::sizeHint() const
{
    QSize size(0, 0);
    for (QWidget* w : m_members)
        if (!w->isHidden())
            size = size.expandedTo(w->sizeHint().expandedTo(w->minimumSize()));
    return size;
}

QSize TurnPlace::minimumSizeHint() const
{
    QSize size(0, 0);
    for (QWidget* w : m_members)
        if (!w->isHidden())
            size = size.expandedTo(w->minimumSizeHint().expandedTo(w->minimumSize()));
    return size;
}

bool TurnPlace::hasHeightForWidth() const
{
    return std::any_of(m_members.begin(), m_members.end(),
                       [](const QWidget* w) { return w->hasHeightForWidth(); });
}

int TurnPlace::heightForWidth(int width) const
{
    int height = 0;
    for (QWidget* w : m_members)
        if (!w->isHidden())
            height = std::max(
                {height, w->minimumHeight(),
                 w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height()});
    return height;
}

bool TurnPlace::event(QEvent* event)
{
    // A member's contents changed its size: the place follows, as large as the largest.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void TurnPlace::keepOwnSize(QWidget* member, QSize size)
{
    m_own[member] = size;
    member->setGeometry(QRect(QPoint(), size.boundedTo(this->size())));
}

void TurnPlace::fitShown()
{
    if (!m_whole.isValid())
        m_whole = size();
    QSize shown;
    for (QWidget* w : m_members)
        if (!w->isHidden()) {
            const auto own = m_own.find(w);
            shown = shown.expandedTo(own == m_own.end() ? m_whole : own->second.boundedTo(m_whole));
        }
    // With nothing shown it takes no room.
    if (!shown.isValid())
        shown = QSize(0, 0);
    if (shown != size())
        resize(shown);
}

void TurnPlace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* w : m_members) {
        const auto own = m_own.find(w);
        w->setGeometry(own == m_own.end() ? rect()
                                          : QRect(QPoint(), own->second.boundedTo(size())));
    }
}

FormWindow::FormWindow(ui::Form& form, const Pictures& pictures)
    : m_form(form), m_pictures(pictures)
{
    setObjectName(qs(form.name()));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_surface = new Surface;
    m_surface->setObjectName("surface");
    m_scroll->setWidget(m_surface);
    setCentralWidget(m_scroll);

    // The screen's fault, shown like a message box but inside the window: other screens and
    // this one's values stay usable, and nothing blocks.
    auto* panel = new QFrame(this);
    panel->setObjectName("fault");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    panel->setPalette(pal);
    auto* icon = new QLabel(panel);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    m_faultText = new QLabel(panel);
    m_faultText->setTextFormat(Qt::PlainText);
    m_faultText->setWordWrap(true);
    m_faultText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_faultOk = new QPushButton(tr("OK"), panel);
    m_faultOk->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_faultOk);
    auto* text = new QVBoxLayout;
    text->addWidget(m_faultText);
    text->addLayout(buttons);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 16, 16, 12);
    row->setSpacing(14);
    row->addWidget(icon);
    row->addLayout(text, 1);
    panel->hide();
    m_faultPanel = panel;
    connect(m_faultOk, &QPushButton::clicked, this, [this] {
        // Dismissing is a person's action: the renderer redraws after it like after any other.
        if (!m_detached)
            m_form.userAction([this] { m_form.clearFault(); });
    });
}

FormWindow::~FormWindow() = default;

void FormWindow::detach()
{
    m_detached = true;
    for (auto& v : m_views)
        v->detach();
    for (auto& m : m_menus)
        m->detach();
}

QWidget* FormWindow::widgetFor(const ui::Control& control) const
{
    auto it = m_viewOf.find(&control);
    return it == m_viewOf.end() ? nullptr : it->second->widget();
}

bool FormWindow::drawsApart(const ui::Control& control) const
{
    auto it = m_viewOf.find(&control);
    if (it == m_viewOf.end())
        return false;
    const WidgetView& v = *it->second;
    return v.present() && !v.drawnElsewhere() && !v.empty();
}

QAction* FormWindow::actionFor(const ui::Menu& menu) const
{
    auto it = m_menuOf.find(&menu);
    return it == m_menuOf.end() ? nullptr : it->second->action();
}

QMenu* FormWindow::menuFor(const ui::Menu& menu) const
{
    auto it = m_menuOf.find(&menu);
    return it == m_menuOf.end() ? nullptr : it->second->menu();
}

void FormWindow::build()
{
    m_built = true;
    // Every widget first, then each into its frame: a control may name a frame declared after it.
    std::vector<QWidget*> hosts{m_surface};
    std::map<const ui::Control*, QWidget*> hostOf;
    for (ui::Control* c : m_form.controls()) {
        if (c == m_form.background())
            continue;  // painted as the background only
        auto view = makeView(*c, m_surface, m_pictures);
        if (!view)
            continue;
        if (c->kind() == ui::Kind::Frame) {
            hostOf[c] = view->widget();
            hosts.push_back(view->widget());
        }
        m_viewOf[c] = view.get();
        m_views.push_back(std::move(view));
    }
    std::map<QWidget*, std::vector<WidgetView*>> children;
    for (auto& v : m_views) {
        if (v->control().kind() == ui::Kind::Label && v->control().caption().empty())
            m_valuesToCome.push_back(&v->control());
        auto it = hostOf.find(v->control().container());
        QWidget* host = it == hostOf.end() ? m_surface : it->second;
        if (host != m_surface)
            v->widget()->setParent(host);
        children[host].push_back(v.get());
    }
    // Frames that stand first on the screen, in their order; the rest as declared.
    const std::vector<std::string> first = firstOf(m_form.name());
    auto rank = [&](const WidgetView* v) {
        const auto at = std::find(first.begin(), first.end(), v->control().name());
        return static_cast<std::size_t>(at - first.begin());
    };
    std::stable_sort(children[m_surface].begin(), children[m_surface].end(),
                     [&](const WidgetView* a, const WidgetView* b) { return rank(a) < rank(b); });
    findTurns(children);
    m_columnHeads = columnsOf(m_form.name());
    m_underCaption = underCaptionOf(m_form.name());
    const std::vector<std::string> following = followingTurnsOf(m_form.name());
    for (const TurnPlace* t : m_turnPlaces)
        if (std::any_of(t->members().begin(), t->members().end(), [&](const QWidget* page) {
                return std::find(following.begin(), following.end(),
                                 page->objectName().toStdString()) != following.end();
            }))
            m_followingTurns.push_back(t);
    const std::vector<std::string> stacked = stackedBlocksOf(m_form.name());
    const std::vector<std::string> rising = risingBlocksOf(m_form.name());
    const std::vector<std::string> keptRoom = keptRoomOf(m_form.name());
    auto namedIn = [](const std::vector<std::string>& names, const QWidget* w) {
        return std::find(names.begin(), names.end(), w->objectName().toStdString()) != names.end();
    };
    for (const TurnPlace* t : m_turnPlaces)
        if (std::any_of(t->members().begin(), t->members().end(),
                        [&](const QWidget* page) { return namedIn(stacked, page); }))
            m_stacked.push_back(t);
    for (const auto& v : m_views)
        if (v->widget()->parentWidget() == m_surface) {
            if (namedIn(stacked, v->widget()))
                m_stacked.push_back(v->widget());
            if (namedIn(rising, v->widget()))
                m_rising.push_back(v->widget());
        }
    for (const auto& v : m_views)
        if (namedIn(keptRoom, v->widget()))
            m_keptRoom.push_back(v->widget());
    for (const TurnPlace* t : m_turnPlaces)
        if (std::any_of(t->members().begin(), t->members().end(),
                        [&](const QWidget* page) { return namedIn(keptRoom, page); }))
            m_keptRoom.push_back(t);
    for (const auto& [button, label] : buttonCaptionsOf(m_form.name())) {
        const ui::Control* b = m_form.find(button);
        const ui::Control* l = m_form.find(label);
        if (b && l && m_viewOf.count(b) && m_viewOf.count(l)) {
            m_buttonCaptions.emplace_back(m_viewOf[b], m_viewOf[l]);
            m_viewOf[l]->setDrawnElsewhere(true);
        }
    }
    for (QWidget* h : hosts) {
        findColumnCaptions(children[h]);
        findSharedPlaces(children[h]);
        layOut(h, children[h]);
    }
    buildMenus();
}

void FormWindow::findTurns(std::map<QWidget*, std::vector<WidgetView*>>& children)
{
    for (const std::vector<std::string>& names : turnsOf(m_form.name())) {
        for (auto& [host, views] : children) {
            std::vector<WidgetView*> members;
            for (WidgetView* v : views)
                if (std::find(names.begin(), names.end(), v->control().name()) != names.end() &&
                    v->control().width() <= 0)
                    members.push_back(v);
            if (members.size() < 2)
                continue;
            auto* place = new TurnPlace(host);
            m_turnPlaces.push_back(place);
            for (WidgetView* v : members) {
                place->add(v->widget());
                m_turnOf[v] = {place, members.front()};
            }
        }
    }
}

bool FormWindow::heldAValueToCome(const ui::Control& label) const
{
    return std::find(m_valuesToCome.begin(), m_valuesToCome.end(), &label) !=
           m_valuesToCome.end();
}

void FormWindow::findColumnCaptions(const std::vector<WidgetView*>& children)
{
    // A run of labels right before a grid names its columns; a caption with its value before
    // them ("Trip ID:" and the trip) is not one of them.
    auto isLabel = [&](std::size_t j) { return children[j]->control().kind() == ui::Kind::Label; };
    auto captionLike = [&](std::size_t j) {
        return children[j]->control().caption().ends_with(':');
    };
    auto shownColumns = [](const ui::Control& grid) {
        const auto& g = static_cast<const ui::FlexGrid&>(grid);
        int n = 0;
        for (int c = 0; c < g.cols(); ++c)
            n += g.colWidth(c) != 0 ? 1 : 0;
        return n;
    };
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ui::Control& c = children[i]->control();
        if (!isGrid(children[i]) || static_cast<const ui::FlexGrid&>(c).fixedRows() > 1 ||
            (i > 0 && isGrid(children[i - 1])))
            continue;
        // A label with nothing in it as the screen is made holds a value to come (the installation
        // picked), never a column's caption: the run stops there.
        std::size_t first = i;
        while (first > 0 && isLabel(first - 1) && !heldAValueToCome(children[first - 1]->control()))
            --first;
        while (first + 1 < i && captionLike(first) && !captionLike(first + 1))
            first += 2;
        if (first >= i || i - first < 2)
            continue;
        std::vector<const ui::Label*> captions;
        for (std::size_t j = first; j < i; ++j) {
            captions.push_back(static_cast<const ui::Label*>(&children[j]->control()));
            children[j]->setDrawnElsewhere(true);
        }
        // A grid taking the first one's turn with the same columns is headed alike.
        for (std::size_t j = i; j < children.size() && isGrid(children[j]); ++j)
            if (j == i || shownColumns(children[j]->control()) == shownColumns(c)) {
                setColumnCaptions(*children[j], captions);
                m_captionedGrids.push_back(children[j]);
            }
    }
}

void FormWindow::findSharedPlaces(const std::vector<WidgetView*>& children)
{
    // Grids that follow a grid and start hidden show its place's rows in turn (a group's
    // contents from the database or from its file).
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        if (!isGrid(children[i]) || !isGrid(children[i + 1]) ||
            children[i + 1]->control().visible())
            continue;
        Place place{{children[i]}};
        for (++i; i < children.size() && isGrid(children[i]) && !children[i]->control().visible();
             ++i)
            place.views.push_back(children[i]);
        --i;
        m_places.push_back(std::move(place));
    }
}

bool FormWindow::leaveOutEmpty()
{
    bool changed = false;
    // Inner frames come after their outer ones: from the last, a frame knows whether its inner
    // ones are drawn.
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it) {
        WidgetView* frame = it->get();
        if (frame->control().kind() != ui::Kind::Frame)
            continue;
        // Labels with nothing in them yet (values still to come) show nothing either.
        bool empty = true;
        for (const auto& v : m_views)
            if (v->control().container() == &frame->control() && !v->widget()->isHidden() &&
                !(v->control().kind() == ui::Kind::Label && v->control().caption().empty()))
                empty = false;
        const bool was = frame->widget()->isHidden();
        frame->setEmpty(empty);
        changed |= was != frame->widget()->isHidden();
    }
    // A label standing on the window with nothing in it yet is no empty panel: its room is
    // free until its value comes. One with a colour of its own shows as a box all the same.
    for (const auto& v : m_views)
        if (v->control().kind() == ui::Kind::Label && v->widget()->parentWidget() == m_surface) {
            const bool was = v->widget()->isHidden();
            v->setEmpty(v->control().caption().empty() &&
                        v->control().backColor() == ui::Control::kDefaultBackColor);
            changed |= was != v->widget()->isHidden();
        }
    return changed;
}

void FormWindow::buildMenus()
{
    const auto& controls = m_form.controls();
    for (ui::Control* c : controls) {
        if (c->kind() != ui::Kind::Menu)
            continue;
        auto& m = static_cast<ui::Menu&>(*c);
        const bool hasItems =
            std::any_of(controls.begin(), controls.end(), [&](const ui::Control* x) {
                return x->kind() == ui::Kind::Menu && x->container() == &m;
            });
        QMenu* parent = m.parentMenu() ? menuFor(*m.parentMenu()) : nullptr;
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        if (hasItems) {
            menu = new QMenu(this);
            action = parent ? parent->addMenu(menu) : menuBar()->addMenu(menu);
        } else {
            action = new QAction(this);
            // A menu line captioned "-" is the dividing line between two groups of items.
            action->setSeparator(m.caption() == "-");
            if (parent)
                parent->addAction(action);
            else
                menuBar()->addAction(action);
        }
        auto view = std::make_unique<MenuView>(m, action, menu);
        m_menuOf[&m] = view.get();
        m_menus.push_back(std::move(view));
    }
}

void FormWindow::layOut(QWidget* host, const std::vector<WidgetView*>& allChildren)
{
    std::vector<WidgetView*> children = allChildren;
    if (children.empty())
        return;
    // Where the screen places every control of a container, each goes where it says;
    // otherwise the container flows in declaration order.
    const bool placed = std::all_of(children.begin(), children.end(),
                                    [](const WidgetView* v) { return v->control().width() > 0; });
    if (placed) {
        for (WidgetView* v : children) {
            v->setPositioned(true);
            if (auto* label = qobject_cast<QLabel*>(v->widget()))
                label->setWordWrap(true);  // within the width the screen gave it
        }
        m_canvases.emplace_back(host, children);
        return;
    }

    // Rows of a caption beside its box or value share their columns; a grid or list that spans
    // the width stands between such blocks, so it never widens the caption column.
    QVBoxLayout* column = nullptr;
    // A frame named as standing its parts in columns stands them side by side.
    std::vector<std::string> heads;
    if (auto it = m_columnHeads.find(host->objectName().toStdString());
        host != m_surface && it != m_columnHeads.end())
        heads = it->second;
    QHBoxLayout* sides = nullptr;
    if (host == m_surface) {
        // The screen flows down one column, and on into more where it would outgrow the screen;
        // room above them all keeps the control the person is on in its place.
        auto* outer = new QVBoxLayout(host);
        outer->setContentsMargins(20, 16, 20, 16);  // the tile shows around the panels
        outer->setSpacing(0);
        m_hold = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        outer->addSpacerItem(m_hold);
        m_columns = new QHBoxLayout;
        m_columns->setSpacing(16);
        outer->addLayout(m_columns, 1);
        column = new QVBoxLayout;
        m_columns->addLayout(column);
    } else if (!heads.empty()) {
        sides = new QHBoxLayout(host);
        sides->setSpacing(16);
        column = new QVBoxLayout;
        sides->addLayout(column);
    } else {
        column = new QVBoxLayout(host);
    }
    column->setSpacing(6);
    if (host == m_surface) {
        // The buttons standing on the screen alone ("<= Go Back", "Continue =>") head its flow
        // in one row: placed after all it may show, they would stand far from a small step and
        // keep the window as large as the screen.
        auto* lone = new QHBoxLayout;
        lone->setSpacing(8);
        for (auto it = children.begin(); it != children.end();)
            if ((*it)->control().kind() == ui::Kind::CommandButton && !m_turnOf.count(*it)) {
                lone->addWidget((*it)->widget());
                it = children.erase(it);
            } else {
                ++it;
            }
        if (lone->isEmpty()) {
            delete lone;
        } else {
            lone->addStretch(1);
            column->addLayout(lone);
            m_lone = lone;
        }
    }
    QGridLayout* pairs = nullptr;
    int row = 0;
    // Frames that follow each other within a frame are parts of a page that take turns: they
    // share one place, which stays as tall as they need, so that nothing after them moves when
    // one comes or goes. The screen's own frames are its pages; they simply follow each other.
    Slot slot;
    int slotEnd = 0;
    auto closeSlot = [&](std::size_t next) {
        if (slot.parts.empty())
            return;
        while (slot.parts.back()->control().kind() != ui::Kind::Frame)
            slot.parts.pop_back();
        slot.spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        column->insertSpacerItem(slotEnd, slot.spacer);
        slot.column = column;
        slot.after.assign(children.begin() + static_cast<std::ptrdiff_t>(next), children.end());
        m_slots.push_back(std::move(slot));
        slot = Slot{};
    };
    auto addPair = [&](QWidget* caption, QWidget* value, Qt::Alignment captionAlign,
                       Qt::Alignment valueAlign) {
        if (!pairs) {
            pairs = new QGridLayout;
            pairs->setHorizontalSpacing(10);
            pairs->setVerticalSpacing(6);
            pairs->setColumnStretch(1, 1);
            column->addLayout(pairs);
            row = 0;
        }
        if (value) {
            pairs->addWidget(caption, row, 0, captionAlign);
            pairs->addWidget(value, row, 1, valueAlign);
        } else {  // a line of its own across both columns
            pairs->addWidget(caption, row, 0, 1, 2, captionAlign);
        }
        ++row;
    };
    for (std::size_t i = 0; i < children.size();) {
        WidgetView* v = children[i];
        const ui::Kind kind = v->control().kind();
        if (sides && std::find(heads.begin(), heads.end(), v->control().name()) != heads.end()) {
            closeSlot(i);
            pairs = nullptr;
            column->addStretch(1);
            column = new QVBoxLayout;
            column->setSpacing(6);
            sides->addLayout(column);
        }
        if (auto turn = m_turnOf.find(v); turn != m_turnOf.end()) {
            closeSlot(i);
            pairs = nullptr;
            if (turn->second.first == v)
                column->addWidget(turn->second.place);
            ++i;
            continue;
        }
        const bool frame = kind == ui::Kind::Frame && host != m_surface;
        // A control that starts hidden may stand between such frames.
        if (!frame && (slot.parts.empty() || v->control().visible() || kind == ui::Kind::Label ||
                       kind == ui::Kind::CommandButton))
            closeSlot(i);
        const bool nextTakesTurns = i + 1 < children.size() && m_turnOf.count(children[i + 1]);
        // A caption, its list and the pick the screen shows after the list: the pick stands
        // beside the caption and the list under the pick, so that the caption reads with the
        // pick where the list goes and no empty band parts them.
        if (kind == ui::Kind::Label && isCaption(v->control()) && !nextTakesTurns &&
            i + 2 < children.size() &&
            children[i + 1]->control().kind() == ui::Kind::ListBox &&
            !m_turnOf.count(children[i + 1]) && !m_turnOf.count(children[i + 2]) &&
            children[i + 2]->control().kind() == ui::Kind::Label &&
            heldAValueToCome(children[i + 2]->control()) &&
            std::find(m_underCaption.begin(), m_underCaption.end(),
                      children[i + 1]->control().name()) == m_underCaption.end()) {
            addPair(v->widget(), children[i + 2]->widget(), Qt::AlignLeft | Qt::AlignVCenter,
                    Qt::AlignVCenter);
            pairs->addWidget(children[i + 1]->widget(), row, 1);
            ++row;
            i += 3;
            continue;
        }
        if (kind == ui::Kind::Label && !nextTakesTurns && i + 1 < children.size() &&
            children[i + 1]->takesLabel()) {
            // A label names the box that follows it: side by side, the labels in one column.
            WidgetView* box = children[i + 1];
            const ui::Kind boxKind = box->control().kind();
            const bool oneLine = boxKind == ui::Kind::TextBox
                                     ? !static_cast<const ui::TextBox&>(box->control()).multiLine()
                                     : boxKind == ui::Kind::ComboBox ||
                                           boxKind == ui::Kind::DataCombo ||
                                           boxKind == ui::Kind::DriveList;
            // A box kept narrow (a short maximum length) sits at the start of its column.
            const bool narrow = boxKind == ui::Kind::TextBox &&
                                static_cast<const ui::TextBox&>(box->control()).maxLength() > 0 &&
                                static_cast<const ui::TextBox&>(box->control()).maxLength() <= 40;
            const Qt::Alignment boxAlign =
                narrow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment{};
            if (std::find(m_underCaption.begin(), m_underCaption.end(), box->control().name()) !=
                m_underCaption.end()) {
                addPair(v->widget(), nullptr, Qt::AlignLeft | Qt::AlignVCenter, {});
                addPair(box->widget(), nullptr, {}, {});
            } else {
                addPair(v->widget(), box->widget(),
                        Qt::AlignLeft | (oneLine ? Qt::AlignVCenter : Qt::AlignTop), boxAlign);
            }
            i += 2;
            continue;
        }
        // Among such pairs, a short caption without its colon ("Visit Number") names the value
        // after it all the same: one still to come, or one another pair follows.
        const bool amongPairs =
            pairs && isBareCaption(v->control()) && i + 1 < children.size() &&
            (children[i + 1]->control().caption().empty() ||
             (i + 2 < children.size() && children[i + 2]->control().kind() == ui::Kind::Label &&
              isCaption(children[i + 2]->control())));
        if (kind == ui::Kind::Label && !nextTakesTurns && i + 1 < children.size() &&
            children[i + 1]->control().kind() == ui::Kind::Label &&
            (isCaption(v->control()) || amongPairs)) {
            // A caption ("Trip ID:") and the value shown after it read as one line; the value
            // has the line's whole width for what the screen fills in later.
            addPair(v->widget(), children[i + 1]->widget(), Qt::AlignLeft | Qt::AlignVCenter,
                    Qt::AlignVCenter);
            i += 2;
            continue;
        }
        pairs = nullptr;
        if (kind == ui::Kind::CommandButton) {
            // Buttons declared together stand in one row.
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(8);
            for (; i < children.size() && children[i]->control().kind() == ui::Kind::CommandButton;
                 ++i)
                buttons->addWidget(children[i]->widget());
            buttons->addStretch(1);
            column->addLayout(buttons);
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(v->widget()); label && kind == ui::Kind::Label)
            label->setWordWrap(true);
        column->addWidget(v->widget());
        if (frame || !slot.parts.empty())
            slot.parts.push_back(v);
        if (frame)
            slotEnd = column->count();
        ++i;
    }
    closeSlot(children.size());
    // A frame given more room than it needs (a page sharing the place of a larger one) keeps
    // its controls together at its top.
    column->addStretch(1);
}

bool FormWindow::holdPlaces()
{
    bool changed = false;
    for (Slot& slot : m_slots) {
        const bool needed =
            std::any_of(slot.after.begin(), slot.after.end(),
                        [](const WidgetView* v) { return !v->widget()->isHidden(); });
        const int width = slot.column->contentsRect().width();
        const int spacing = slot.column->spacing();
        auto height = [&](QWidget* w) {
            return (w->hasHeightForWidth() && width > 0 ? w->heightForWidth(width)
                                                        : w->sizeHint().height()) +
                   spacing;
        };
        int used = 0;
        int largest = 0;
        for (const WidgetView* v : slot.parts) {
            if (!v->widget()->isHidden())
                used += height(v->widget());
            if (v->control().kind() == ui::Kind::Frame)
                largest = std::max(largest, height(v->widget()));
        }
        // The slot is as tall as the tallest of its frames, or as all that ever showed at once
        // (counted once the window is laid out).
        const int tall = needed ? std::max({width > 0 ? slot.height : 0, largest, used}) : 0;
        if (width > 0)
            slot.height = tall;
        const int rest = std::max(0, tall - used);
        if (slot.spacer->sizeHint().height() != rest) {
            slot.spacer->changeSize(0, rest, QSizePolicy::Minimum, QSizePolicy::Fixed);
            slot.column->invalidate();
            changed = true;
        }
    }
    return changed;
}

void FormWindow::fitCanvases()
{
    for (auto& [host, children] : m_canvases) {
        QRect box;
        for (WidgetView* v : children)
            if (!v->widget()->isHidden())
                box |= v->widget()->geometry();
        const int margin = host == m_surface ? 16 : 8;
        host->setMinimumSize(box.right() + 1 + margin, box.bottom() + 1 + margin);
    }
}

void FormWindow::drawTile()
{
    const ui::Image* source = m_form.background();
    const std::uint64_t revision = source ? source->revision() + 1 : 0;
    if (source == m_tileSource && revision == m_tileDrawn)
        return;
    m_tileSource = source;
    m_tileDrawn = revision;
    m_surface->setTile(
        !source || source->picture().empty()
            ? QPixmap()
            : m_pictures.tile(source->picture(), source->pictureWidth(), source->pictureHeight()));
}

void FormWindow::sync()
{
    if (m_detached)
        return;
    if (!m_built)
        build();
    // Where the control the person is on stands now, to keep it there.
    QWidget* held = m_form.focused() ? widgetFor(*m_form.focused()) : nullptr;
    const int heldAt = held && held->isVisible() ? held->mapTo(m_surface, QPoint()).y() : -1;
    bool structure = false;
    for (auto& v : m_views)
        structure |= v->sync();
    for (WidgetView* g : m_captionedGrids)
        structure |= drawColumnCaptions(*g);
    for (auto& [button, label] : m_buttonCaptions)
        if (auto* b = qobject_cast<QPushButton*>(button->widget())) {
            QString text = qs(button->control().caption());
            if (label->control().visible() && !label->control().caption().empty())
                text += ' ' + qs(label->control().caption());
            if (b->text() != text) {
                b->setText(text);
                structure = true;
            }
        }
    structure |= leaveOutEmpty();
    for (auto& m : m_menus)
        m->sync();
    if (structure && !m_fixed)
        for (TurnPlace* t : m_turnPlaces)
            t->updateGeometry();
    if (!m_fixed)
        structure |= holdPlaces();
    if (m_fixed)
        widenValues();
    if (m_fixed)
        fitFrames();
    fitTurnPlaces();
    if (m_fixed && m_shown)
        packBlocks();
    setWindowTitle(m_form.caption().empty() ? QStringLiteral("Reedlark") : qs(m_form.caption()));
    drawTile();
    if (!m_fixed)
        fitCanvases();
    if (structure)
        m_needsFit = true;
    if (m_shown && m_needsFit)
        fit();
    if (structure && !m_fixed)
        keepInPlace(held, heldAt);
    if (m_shown && isVisible() && fitToShown())
        settle();
    if (m_shown)
        m_surface->followPanels();
    drawFault();
    if (m_form.focused() != m_focus) {
        m_focus = m_form.focused();
        if (QWidget* w = m_focus ? widgetFor(*m_focus) : nullptr)
            w->setFocus(Qt::OtherFocusReason);
    }
}

bool FormWindow::applyVisibility(bool show)
{
    const bool want = m_form.visible() && !m_detached;
    if (want == m_shown || want != show)
        return false;
    if (want) {
        if (m_needsFit)
            fit();
        if (!m_everShown)
            layOutUnseen();
        // Shown anew: its step's blocks stand together from the top.
        for (Block& b : m_blocks)
            b.seen = false;
        for (auto& [frame, blocks] : m_frameBlocks)
            for (Block& b : blocks)
                b.seen = false;
        fitTurnPlaces();
        packBlocks(true);
        // A screen appearing for the first time comes up over the one the person is using,
        // or in the middle of the screen; wherever it stands, it stands wholly on the screen.
        QPoint at = pos();
        if (!m_everShown) {
            QWidget* current = QApplication::activeWindow();
            const QPoint middle = current && current != this && current->isVisible()
                                      ? current->frameGeometry().center()
                                  : screen() ? screen()->availableGeometry().center()
                                             : QPoint(640, 512);
            at = middle - QPoint((width() + kWindowFrame.width()) / 2,
                                 (height() + kWindowFrame.height()) / 2);
        }
        // A window shown again stays where it stood: moved while its window manager has yet
        // to frame it, it would be placed by its inside.
        if (const QPoint to = onScreen(at); !m_everShown || to != pos())
            move(to);
        // Sized to its first step before it is framed; a hidden window is never resized, as
        // its window manager would then place it by its inside: shown again, its surface has
        // its page's room at once, the window following once framed.
        fitToShown(!m_everShown);
        m_everShown = true;
        QMainWindow::show();
        // Laid out at its real width, wrapped text and kept places may need another size.
        settle();
        if (!m_fixed) {
            holdPlaces();
            fit();
        } else {
            // Shown again, perhaps on another page: sized to it once its window manager has
            // framed it.
            m_fitOnExpose = true;
            if (!m_watchingExpose && windowHandle()) {
                windowHandle()->installEventFilter(this);
                m_watchingExpose = true;
            }
        }
        raise();
        activateWindow();
        if (QWidget* w = m_focus ? widgetFor(*m_focus) : nullptr)
            w->setFocus(Qt::OtherFocusReason);
    } else {
        hide();
    }
    m_shown = want;
    return true;
}

void FormWindow::layOutUnseen()
{
    // Shown off the screen, the window is laid out as it will be seen; a window manager is
    // never asked to grow or move a window the person already sees.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    QMainWindow::show();
    settle();
    fixPlaces();
    QMainWindow::hide();
    // A window made while unseen would be placed by its inside, not by its frame.
    destroy();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

void FormWindow::fit()
{
    m_needsFit = false;
    // Let the frames take in what just changed inside them (a grid that got its rows).
    settle();
    if (!m_sized) {
        m_sized = true;
        resize(lifeSize());
    }
    // A screen too large to show everything at once flows within the window as it changes.
    if (!m_fixed && (m_form.width() <= 0 || m_form.height() <= 0))
        if (flowColumns(flowHeight()))
            settle();
}

std::vector<FormWindow::Held> FormWindow::showEverything()
{
    std::vector<Held> held;
    for (auto& v : m_views) {
        QWidget* w = v->widget();
        held.push_back({w, w->isHidden(), w->minimumSize()});
        if (v->present() && !v->drawnElsewhere())
            w->setVisible(true);
        // A frame the screen places itself keeps its size; what flows in it fits as it can.
        const ui::Control* container = v->control().container();
        const auto host = container ? m_viewOf.find(container) : m_viewOf.end();
        const bool placedHost = host != m_viewOf.end() && host->second->positioned();
        if (!v->positioned()) {
            // Lists and grids as full as they get; a label holds at least a line, and a line
            // of its own that the screen fills later (a message) two.
            int least = placedHost ? 0 : grownHeight(w, m_gridRows);
            if (auto* label = qobject_cast<QLabel*>(w);
                label && v->control().kind() == ui::Kind::Label) {
                least = w->fontMetrics().lineSpacing() *
                        (label->wordWrap() && label->text().isEmpty() ? 2 : 1);
                // A value the screen fills later (a date, a name) has room for it.
                if (label->text().isEmpty())
                    w->setMinimumWidth(
                        std::max(w->minimumWidth(), w->fontMetrics().averageCharWidth() * 24));
            }
            w->setMinimumHeight(std::max(w->minimumHeight(), least));
            // A grid's values come later, wider than its captions: room for them to come.
            if (isGrid(v.get()) && !placedHost)
                w->setMinimumWidth(std::max(w->minimumWidth(), m_gridRoom));
            // A list filled already is as wide as its widest item, within reason; one whose
            // items come later has the room they may need where the window has it, and one
            // standing under its caption (for its long items) always has most of it.
            const bool under = std::find(m_underCaption.begin(), m_underCaption.end(),
                                         v->control().name()) != m_underCaption.end();
            if (auto* list = qobject_cast<QListView*>(w); list && list->model() && !placedHost)
                w->setMinimumWidth(std::max(
                    w->minimumWidth(),
                    list->model()->rowCount() == 0
                        ? std::max(m_listRoom, under ? kWidestList * 5 / 6 : 0)
                        : std::min(kWidestList,
                                   widestItemWidth(*list) + 2 * list->frameWidth() +
                                       list->verticalScrollBar()->sizeHint().width() + 4)));
        }
    }
    // One of each shared place holds it.
    for (const Place& place : m_places)
        for (WidgetView* v : place.views)
            if (v != place.views.front())
                v->widget()->setVisible(false);
    return held;
}

void FormWindow::restore(const std::vector<Held>& held)
{
    for (const Held& h : held) {
        h.widget->setMinimumSize(h.minimumSize);
        h.widget->setVisible(!h.hidden);
    }
}

void FormWindow::fixPlaces()
{
    if (m_fixed)
        return;
    // Everything shown at once, where it all fits in the window: where that puts each control
    // is its place from now on, and a control that comes or goes leaves its place empty.
    // Where that does not fit with grids showing twelve rows, they show fewer.
    std::vector<Held> held;
    QSize outer;
    // Grids with room for their values where that fits, then fewer grid rows, then wrapped
    // texts narrower, at last with fewer rows again and less room to spare.
    struct Try {
        int rows, wrap, gridRoom, listRoom;
    };
    std::vector<Try> tries;
    // Lists whose items come later first have the room of the widest list, where the window
    // as laid out without it leaves that room across; else they take what is left them.
    int listShort = -1;
    for (const auto& v : m_views)
        if (const auto* list = qobject_cast<const QListView*>(v->widget());
            list && !v->positioned() && list->model() &&
            list->model()->rowCount() == 0)
            listShort = std::max(listShort, kWidestList - list->width());
    const int across = screenRoom().width() - kWindowFrame.width() - width();
    if (listShort >= 0 && listShort <= across)
        tries.push_back({12, WidgetView::kWrapWidth, 640, kWidestList});
    for (const int wrap : {WidgetView::kWrapWidth, 300})
        for (const int rows : {12, 8, 6, 4})
            for (const int gridRoom : {640, 540, 0})
                if (rows > 4 || (wrap < WidgetView::kWrapWidth && gridRoom < 640))
                    tries.push_back({rows, wrap, gridRoom, 0});
    for (const auto& [rows, wrap, gridRoom, listRoom] : tries) {
        m_gridRows = rows;
        m_gridRoom = gridRoom;
        m_listRoom = listRoom;
        for (auto& v : m_views)
            v->setWrapWidth(wrap);
        held = showEverything();
        for (Slot& slot : m_slots)
            slot.spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        outer = allAtOnce();
        if (outer.isValid())
            break;
        restore(held);
        if (QLayout* l = m_surface->layout())
            l->invalidate();
    }
    if (!outer.isValid()) {
        settle();  // the tries in between were laid out afresh by the next
        m_gridRows = 12;
        m_gridRoom = 0;
        m_listRoom = 0;
        for (auto& v : m_views)
            v->setWrapWidth(WidgetView::kWrapWidth);
        return;
    }
    if (outer.width() > width() || outer.height() > height()) {
        resize(outer.expandedTo(size()));
        move(onScreen(pos()));
        settle();
    }
    std::vector<QWidget*> flowed;
    for (QWidget* w : m_surface->findChildren<QWidget*>())
        if (w->layout() && qobject_cast<QGroupBox*>(w))
            flowed.push_back(w);
    if (m_surface->layout())
        flowed.push_back(m_surface);
    fitCanvases();
    settle();
    std::vector<std::pair<QWidget*, QRect>> places;
    for (auto& v : m_views)
        if (!v->positioned())
            places.emplace_back(v->widget(), v->widget()->geometry());
    m_fixed = true;
    for (QWidget* host : flowed)
        delete host->layout();
    m_columns = nullptr;
    m_lone = nullptr;
    m_hold = nullptr;
    m_slots.clear();
    for (auto& [w, at] : places)
        w->setGeometry(at);
    for (const Place& place : m_places)
        for (WidgetView* v : place.views)
            if (!v->positioned() && !place.views.front()->positioned())
                v->widget()->setGeometry(place.views.front()->widget()->geometry());
    // Each page of a turn as large as all it holds, everything still shown.
    for (TurnPlace* t : m_turnPlaces)
        for (QWidget* member : t->members())
            if (auto* box = qobject_cast<QGroupBox*>(member)) {
                QRect inside;
                for (QObject* o : box->children())
                    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
                        inside |= w->geometry();
                if (!inside.isValid())
                    continue;
                const int title = box->fontMetrics().horizontalAdvance(box->title()) + 30;
                t->keepOwnSize(member, QSize(std::max(inside.right() + 12, title),
                                             inside.bottom() + 12));
            }
    // Inner frames before the frames holding them: an outer one fits what they show.
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        if (auto* box = qobject_cast<QGroupBox*>((*it)->widget());
            box && !(*it)->positioned() &&
            std::none_of(m_canvases.begin(), m_canvases.end(),
                         [box](const auto& canvas) { return canvas.first == box; }))
            m_frameWhole.emplace_back(box, box->size());
    findBlocks();
    restore(held);
    QRect extent;
    for (QObject* o : m_surface->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            extent |= w->geometry();
    if (extent.isValid())
        m_surface->setMinimumSize(m_surface->minimumSize().expandedTo(roomFor(extent)));
    // The window as large as all it ever shows and no larger: a flow that went on in more
    // columns was given the screen's whole height.
    m_menuBarSize = QSize(wholeMenuBarWidth(), 0);
    m_leastSize = QSize(std::max(kLeastWindow.width(), m_menuBarSize.width()), kLeastWindow.height());
    const QSize fitted = windowAround(m_surface->minimumSize(), m_leastSize).boundedTo(size());
    if (fitted != size()) {
        resize(fitted);
        settle();
    }
    m_wholeSize = size();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_fitOnExpose &&
        windowHandle()->isExposed()) {
        m_fitOnExpose = false;
        QTimer::singleShot(0, this, [this] {
            if (m_shown && isVisible() && fitToShown())
                settle();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::fitFrames()
{
    for (auto& [frame, whole] : m_frameWhole) {
        const auto packed = std::find_if(m_frameBlocks.begin(), m_frameBlocks.end(),
                                         [f = frame](const auto& p) { return p.first == f; });
        if (!frame->isVisibleTo(m_surface)) {
            // Shown again, or with the page holding it, its pages stand together from its top.
            if (packed != m_frameBlocks.end())
                for (Block& b : packed->second)
                    b.seen = b.onView = false;
            continue;
        }
        // A turn's place that ends its frame, or stands in one whose pages pack, reaches only
        // as far as the page shown in it: nothing of the frame stands under it to move, and the
        // frame ends with that page.
        for (QObject* o : frame->children())
            if (auto* turn = dynamic_cast<TurnPlace*>(o);
                turn && (packed != m_frameBlocks.end() ||
                         std::none_of(frame->children().begin(), frame->children().end(),
                                      [turn](const QObject* other) {
                                          const auto* w = qobject_cast<const QWidget*>(other);
                                          return w && w != turn && !w->isWindow() &&
                                                 w->y() > turn->y();
                                      })))
                turn->fitShown();
        if (packed != m_frameBlocks.end())
            pack(frame, packed->second);
        // A frame standing alone in its column is as narrow as its lines and values let it be;
        // one over or under others keeps their column's width.
        const QRect at = frame->geometry();
        fitLines(frame, !anyOnView(frame->parentWidget(), frame, [&at](const QRect& r) {
            return r.left() <= at.right() && at.left() <= r.right();
        }));
        const int grown = packed == m_frameBlocks.end() && frame->parentWidget() == m_surface
                              ? growValueLines(frame, roomUnder(frame, whole.height()))
                              : 0;
        m_grownFrame[frame] = grown;
        QRect inside;
        for (QObject* o : frame->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
                inside |= w->geometry();
        const auto* box = static_cast<QGroupBox*>(frame);
        const int title = box->fontMetrics().horizontalAdvance(box->title()) + 30;
        // A page come back under what took its room may reach further down.
        const QSize most = packed != m_frameBlocks.end()
                               ? whole.expandedTo(QSize(0, inside.bottom() + 12))
                               : whole + QSize(0, grown);
        // A frame standing its parts in columns keeps its width: a question asked beside what
        // it holds does not widen it.
        const int least = m_columnHeads.count(frame->objectName().toStdString()) ? whole.width()
                                                                                   : title;
        const QSize size =
            inside.isValid()
                ? QSize(std::max(inside.right() + 12, least), inside.bottom() + 12).boundedTo(most)
                : whole;
        if (size == frame->size())
            continue;
        if (auto* turn = dynamic_cast<TurnPlace*>(frame->parentWidget()))
            turn->keepOwnSize(frame, size);
        else
            frame->resize(size);
    }
}

int FormWindow::roomUnder(const QWidget* frame, int height) const
{
    const QRect at(frame->pos(), QSize(frame->width(), height));
    int room = 1 << 20;  // nothing under it: as far as its lines go
    for (const QObject* o : frame->parentWidget()->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && w != frame && !w->isWindow() && w != m_faultPanel && !w->isHidden() &&
            w->x() <= at.right() && at.left() <= w->geometry().right() && w->y() > at.bottom())
            room = std::min(room, w->y() - at.bottom() - 1 - 6);
    return std::max(room, 0);
}

int FormWindow::growValueLines(QWidget* frame, int room)
{
    int grown = 0;
    for (const ui::Control* value : m_valuesToCome) {
        const WidgetView* v = m_viewOf.at(value);
        auto* label = qobject_cast<QLabel*>(v->widget());
        if (!label || label->parentWidget() != frame || !label->wordWrap() || v->positioned())
            continue;
        int& by = m_grownBy[label];
        const int place = label->height() - by;
        // A value on one line that fits needs no laying out of its lines.
        const bool oneLine = !label->text().contains('\n') &&
                             label->fontMetrics().horizontalAdvance(label->text()) <=
                                 label->contentsRect().width();
        const int lines =
            label->isHidden() || label->text().isEmpty() || oneLine
                ? place
                : std::max(place, std::min(label->heightForWidth(label->width()),
                                           place + std::max(0, room - grown)));
        if (const int more = lines - place - by; more != 0) {
            const int under = label->geometry().bottom();
            for (QObject* o : frame->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && w != label && !w->isWindow() &&
                                                          w->y() > under)
                    w->move(w->x(), w->y() + more);
            label->resize(label->width(), lines);
            by += more;
        }
        grown += by;
    }
    return grown;
}

void FormWindow::widenValues()
{
    for (auto& v : m_views) {
        auto* label = qobject_cast<QLabel*>(v->widget());
        if (!label || v->positioned() || label->wordWrap() || label->isHidden() ||
            !label->parentWidget() || label->text().contains('\n'))
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text()) +
                         label->width() - label->contentsRect().width();
        if (need <= label->width())
            continue;
        // As far as its frame, with all it may show, leaves room at its right, short of what
        // stands beside it now or may later.
        QWidget* host = label->parentWidget();
        int hostWidth = host->width();
        for (const auto& [frame, whole] : m_frameWhole)
            if (frame == host)
                hostWidth = whole.width();
        int room = hostWidth - label->x() - (host == m_surface ? 20 : 12);
        for (QObject* o : host->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && w != label && !w->isWindow() && w->x() > label->x() &&
                w->y() <= label->geometry().bottom() && label->y() <= w->geometry().bottom())
                room = std::min(room, w->x() - 8 - label->x());
        const int width = std::min(need, std::max(room, label->width()));
        if (width != label->width())
            label->resize(width, label->height());
    }
}

void FormWindow::findBlocks()
{
    m_blocks.clear();
    m_frameBlocks.clear();
    // A screen placing its controls itself keeps them where it says.
    if (std::none_of(m_canvases.begin(), m_canvases.end(),
                     [this](const auto& canvas) { return canvas.first == m_surface; }))
        m_blocks = blocksOf(m_surface);
    // Frames named as packing their pages (frames, turns' places) do as the window does, so
    // that a page hidden at a step leaves no band inside them.
    const std::vector<std::string> packed = packedFramesOf(m_form.name());
    for (const auto& [frame, whole] : m_frameWhole)
        if (std::find(packed.begin(), packed.end(), frame->objectName().toStdString()) !=
            packed.end())
            if (std::vector<Block> blocks = blocksOf(frame); blocks.size() > 1)
                m_frameBlocks.emplace_back(frame, std::move(blocks));
}

std::vector<FormWindow::Block> FormWindow::blocksOf(QWidget* host) const
{
    std::vector<Block> blocks;
    std::vector<QWidget*> shown;
    for (QObject* o : host->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w != m_faultPanel &&
                                                 !w->isHidden() && !w->size().isEmpty())
            shown.push_back(w);
    // The grids sharing a place with a shown one stand with it.
    for (const Place& place : m_places)
        for (WidgetView* v : place.views)
            if (v->widget()->parentWidget() == host &&
                std::find(shown.begin(), shown.end(), v->widget()) == shown.end() &&
                std::find(shown.begin(), shown.end(), place.views.front()->widget()) != shown.end())
                shown.push_back(v->widget());
    // Controls side by side on one line (a caption and its box, a row of buttons) stand together.
    std::vector<int> blockOf(shown.size(), -1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (blockOf[i] < 0) {
            blockOf[i] = static_cast<int>(blocks.size());
            blocks.emplace_back();
        }
        Block& block = blocks[static_cast<std::size_t>(blockOf[i])];
        block.members.emplace_back(shown[i], shown[i]->pos());
        block.whole |= shown[i]->geometry();
        if (standsAlone(shown[i]))
            continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry();
            const QRect b = shown[j]->geometry();
            const bool oneLine = a.top() <= b.bottom() && b.top() <= a.bottom();
            const int apart = std::max(a.left() - b.right(), b.left() - a.right());
            if (blockOf[j] < 0 && !standsAlone(shown[j]) && ((oneLine && apart <= 12) || a == b))
                blockOf[j] = blockOf[i];
        }
    }
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return std::pair(a.whole.left(), a.whole.top()) < std::pair(b.whole.left(), b.whole.top());
    });
    return blocks;
}

void FormWindow::packBlocks(bool shownAgain)
{
    pack(m_surface, m_blocks, shownAgain);
}

void FormWindow::pack(QWidget* host, std::vector<Block>& blocks, bool shownAgain)
{
    if (blocks.empty())
        return;
    // Blocks stand apart as the flow set them: a line between rows.
    constexpr int kRowGap = 6;
    constexpr int kColumnGap = 16;
    int top = blocks.front().whole.top();
    for (const Block& b : blocks)
        top = std::min(top, b.whole.top());
    auto shown = [](const Block& b) {
        return std::any_of(b.members.begin(), b.members.end(), [](const auto& m) {
            const auto* turns = dynamic_cast<const TurnPlace*>(m.first);
            return turns ? std::any_of(turns->members().begin(), turns->members().end(),
                                       [](const QWidget* w) { return !w->isHidden(); })
                         : !m.first->isHidden();
        });
    };
    // A turn's place whose room follows its page takes the room of the page it shows: what
    // comes on view under a small page stands under it; a larger page is placed anew.
    auto extent = [this](const Block& b) {
        QRect r = b.whole;
        if (b.members.size() == 1)
            if (const auto* t = dynamic_cast<const TurnPlace*>(b.members.front().first);
                t && std::find(m_followingTurns.begin(), m_followingTurns.end(), t) !=
                         m_followingTurns.end())
                r.setSize(t->size().boundedTo(r.size()));
        // A frame grown for a message takes that room too.
        if (b.members.size() == 1)
            if (const auto it = m_grownFrame.find(b.members.front().first);
                it != m_grownFrame.end())
                r.setHeight(r.height() + it->second);
        return r;
    };
    // What stands on view keeps its room.
    std::vector<QRect> taken;
    std::vector<Block*> coming;
    for (Block& b : blocks) {
        const bool now = shown(b);
        // A turn's place showing another page shows what was not on view.
        std::vector<const QWidget*> pages;
        for (const auto& m : b.members)
            if (const auto* turns = dynamic_cast<const TurnPlace*>(m.first))
                for (const QWidget* w : turns->members())
                    if (!w->isHidden())
                        pages.push_back(w);
        if (pages != b.pages)
            b.onView = false;
        b.pages = std::move(pages);
        const bool kept =
            std::any_of(b.members.begin(), b.members.end(), [&](const auto& m) {
                return std::find(m_keptRoom.begin(), m_keptRoom.end(), m.first) != m_keptRoom.end();
            });
        // A block keeping its room while off view is placed in its turn as if it were on view.
        if (now && b.onView)
            taken.push_back(extent(b).translated(b.shift));
        else if (now || kept)
            coming.push_back(&b);
        b.onView = now;
    }
    // Blocks coming on view, in their order down each column.
    std::stable_sort(coming.begin(), coming.end(), [](const Block* a, const Block* b) {
        return std::pair(a->whole.left(), a->whole.top()) <
               std::pair(b->whole.left(), b->whole.top());
    });
    // A frame or a turn's place standing alone may take room elsewhere.
    auto movable = [](const Block& b) {
        return b.members.size() == 1 && standsAlone(b.members.front().first);
    };
    // The room everything takes at once, and where the columns of frames and turns' places
    // stand: a frame coming on view may take room in another one, so that a column whose pages
    // are off view leaves no empty half beside it.
    QRect all;
    std::vector<int> columns;
    for (const Block& b : blocks) {
        all |= b.whole;
        if (movable(b))
            columns.push_back(b.whole.left());
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    // How deep a block named as stacking may stand: as far as the screen leaves under the
    // window where it stands, or, not yet shown, where it will be placed whole on the screen.
    int deepest = all.bottom();
    if (host == m_surface && !m_stacked.empty()) {
        const int margin = 16;
        deepest =
            std::max(deepest, (isVisible() ? screenRoom().bottom() + 1 - pos().y() -
                                                 kWindowFrame.height() - menusHeight() - margin
                                           : flowHeight() + margin) -
                                  1);
    }
    auto within = [&](const Block& b, const QRect& r) {
        QRect room = all;
        if (std::find(m_stacked.begin(), m_stacked.end(), b.members.front().first) !=
            m_stacked.end())
            room.setBottom(deepest);
        return room.contains(r);
    };
    auto extentWith = [&taken](const QRect& r) {
        QRect e = r;
        for (const QRect& t : taken)
            e |= t;
        return double(e.right()) * e.bottom();
    };
    auto isFree = [](const std::vector<QRect>& taken, const QRect& r) {
        return std::none_of(taken.begin(), taken.end(), [&r](const QRect& t) {
            return r.intersects(t.adjusted(-kRowGap, -kRowGap, kRowGap, kRowGap));
        });
    };
    // The rooms up the column at `x` for a block `width` wide: its top and under each block
    // standing there.
    auto tops = [top](const std::vector<QRect>& taken, int x, int width) {
        std::vector<int> out{top};
        for (const QRect& t : taken)
            if (t.left() <= x + width - 1 && x <= t.right())
                out.push_back(t.bottom() + 1 + kRowGap);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The first room up its own column, never below its own place; where what came before
    // took that, the first room under it.
    auto ownRoom = [&](const std::vector<QRect>& taken, const QRect& whole) {
        const std::vector<int> ys = tops(taken, whole.left(), whole.width());
        for (int y : ys)
            if (y <= whole.top() && isFree(taken, QRect(QPoint(whole.left(), y), whole.size())))
                return QPoint(whole.left(), y);
        for (int y : ys)
            if (y > whole.top() && isFree(taken, QRect(QPoint(whole.left(), y), whole.size())))
                return QPoint(whole.left(), y);
        return whole.topLeft();
    };
    // The first room up each other column, or beside what stands on view, that keeps within
    // the room everything takes at once (or, for a block named as stacking, the screen's).
    auto otherRooms = [&](const std::vector<QRect>& taken, const QRect& whole, const Block& b) {
        std::vector<int> lefts = columns;
        for (const QRect& t : taken)
            lefts.push_back(t.right() + 1 + kColumnGap);
        std::vector<QPoint> out;
        for (int x : lefts)
            for (int y : tops(taken, x, whole.width()))
                if (const QRect r(QPoint(x, y), whole.size());
                    x != whole.left() && within(b, r) && isFree(taken, r)) {
                    out.push_back(r.topLeft());
                    break;
                }
        return out;
    };
    // Whether block `x`, off view, finds room when it comes beside the rooms `with`.
    auto findsRoom = [&](const std::vector<QRect>& with, const Block& x) {
        return all.contains(QRect(ownRoom(with, x.whole), x.whole.size())) ||
               (movable(x) && !otherRooms(with, x.whole, x).empty());
    };
    // The control the person is on: what their step raises is not drawn away from it.
    QRect used;
    if (QWidget* w = m_form.focused() ? widgetFor(*m_form.focused()) : nullptr;
        w && w->isVisible() && host->isAncestorOf(w))
        used = QRect(w->mapTo(host, QPoint()), w->size());
    auto apart = [&used](const QRect& r) {
        const int dx = std::max({0, r.left() - used.right(), used.left() - r.right()});
        const int dy = std::max({0, r.top() - used.bottom(), used.top() - r.bottom()});
        return std::hypot(dx, dy);
    };
    constexpr double kNear = 240;
    std::vector<const Block*> placed;
    for (const Block& b : blocks)
        if (std::find(coming.begin(), coming.end(), &b) == coming.end() && shown(b))
            placed.push_back(&b);
    for (Block* b : coming) {
        const QRect whole = extent(*b);
        // Back where it stood when last on view, where that is free and no room up its own
        // column has come free since; else in its own column.
        QPoint at = whole.topLeft() + b->shift;
        if (!b->seen || !isFree(taken, QRect(at, whole.size())) ||
            ownRoom(taken, whole).y() < at.y()) {
            at = ownRoom(taken, whole);
            // A frame or a turn's place may stand elsewhere where that leaves the window
            // smaller, or keeps it within its room where its column does not, so long as each
            // block off view whose place it takes still finds room when it comes; not far from
            // the control the person is on where its own room, within the window's, is nearer.
            const bool ownFits = used.isValid() && all.contains(QRect(at, whole.size()));
            const double ownApart = apart(QRect(at, whole.size()));
            for (const QPoint there :
                 movable(*b) ? otherRooms(taken, whole, *b) : std::vector<QPoint>()) {
                const QRect r(there, whole.size());
                if (within(*b, QRect(at, whole.size())) &&
                    extentWith(r) >= extentWith(QRect(at, whole.size())))
                    continue;
                if (ownFits && apart(r) > kNear && apart(r) > ownApart)
                    continue;
                std::vector<QRect> with = taken;
                with.push_back(r);
                const bool leavesRoom =
                    std::all_of(blocks.begin(), blocks.end(), [&](const Block& x) {
                        if (&x == b || !x.whole.intersects(r) ||
                            std::find(placed.begin(), placed.end(), &x) != placed.end())
                            return true;
                        return findsRoom(with, x);
                    });
                if (leavesRoom)
                    at = there;
            }
        }
        b->shift = at - whole.topLeft();
        b->seen = true;
        taken.push_back(whole.translated(b->shift));
        placed.push_back(b);
    }
    // Shown again, a frame named as rising that stayed on view goes up its column into room
    // the pages now off view left above it, so long as each of them still finds room when it
    // comes: no one sees it move.
    if (shownAgain && host == m_surface && !m_rising.empty()) {
        std::vector<Block*> onView;
        for (Block& b : blocks)
            if (shown(b))
                onView.push_back(&b);
        auto at = [&extent](const Block* b) { return extent(*b).translated(b->shift); };
        std::stable_sort(onView.begin(), onView.end(), [&at](const Block* a, const Block* b) {
            return std::pair(at(a).top(), at(a).left()) < std::pair(at(b).top(), at(b).left());
        });
        for (Block* b : onView) {
            if (std::find(m_rising.begin(), m_rising.end(), b->members.front().first) ==
                m_rising.end())
                continue;
            const QRect stood = at(b);
            std::vector<QRect> others;
            for (const Block* o : onView)
                if (o != b)
                    others.push_back(at(o));
            auto leavesRoom = [&](const QRect& r) {
                std::vector<QRect> with = others;
                with.push_back(r);
                return std::all_of(blocks.begin(), blocks.end(), [&](const Block& x) {
                    return shown(x) || !x.whole.translated(x.shift).intersects(r) ||
                           (movable(x) && findsRoom(with, x));
                });
            };
            for (int y : tops(others, stood.left(), stood.width()))
                if (const QRect r(QPoint(stood.left(), y), stood.size());
                    y < stood.top() && isFree(others, r) && leavesRoom(r)) {
                    b->shift.ry() += y - stood.top();
                    break;
                }
        }
    }
    for (const Block& b : blocks)
        for (const auto& [w, place] : b.members)
            if (w->pos() != place + b.shift)
                w->move(place + b.shift);
}

void FormWindow::fitTurnPlaces()
{
    // A turn's place on the window reaches as far as the page shown in it.
    if (m_fixed)
        for (TurnPlace* t : m_turnPlaces)
            if (t->parentWidget() == m_surface)
                t->fitShown();
}

void FormWindow::fitLines(QWidget* host, bool narrow)
{
    // A text standing on the window itself, or in a frame, reaches as far as the rest of what
    // stands there does, or its line where that is longer, within its place: a step of a few
    // short lines is no wider than they are, nor a frame whose heading or values are its widest.
    std::vector<QLabel*> lines;
    for (auto& v : m_views)
        if (auto* label = qobject_cast<QLabel*>(v->widget());
            label && (label->wordWrap() || (host != m_surface && heldAValueToCome(v->control()))) &&
            !v->positioned() && !label->isHidden() && label->parentWidget() == host)
            lines.push_back(label);
    if (lines.empty())
        return;
    QRect rest;
    for (QObject* o : host->children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->isWindow() && w != m_faultPanel && !w->isHidden() &&
            std::find(lines.begin(), lines.end(), w) == lines.end())
            rest |= w->geometry();
    // On the window, as far as it is wide for its menu bar.
    const int reach = host == m_surface ? menuBarReach() : 0;
    for (QLabel* label : lines) {
        const int place = m_lineWidth.try_emplace(label, label->width()).first->second;
        const int line = label->fontMetrics().horizontalAdvance(label->text()) + 2 +
                         label->width() - label->contentsRect().width();
        const int width = !narrow || label->text().isEmpty() || label->text().contains('\n')
                              ? place
                              : std::min(std::max({line, rest.right() + 1 - label->x(),
                                                   reach - label->x()}),
                                         place);
        if (width != label->width())
            label->resize(width, label->height());
    }
}

void FormWindow::fitFramesToMenuBar()
{
    // A window wider than its step for its menu bar shows no narrow box in a wide window: a
    // frame with nothing on view beside it reaches across, and the window is no wider for it.
    const int reach = menuBarReach();
    for (const auto& [frame, whole] : m_frameWhole) {
        if (frame->isHidden() || frame->parentWidget() != m_surface ||
            frame->x() + frame->width() >= reach)
            continue;
        const QRect at = frame->geometry();
        if (!anyOnView(m_surface, frame, [&at](const QRect& r) {
                return r.left() > at.left() && r.top() <= at.bottom() && at.top() <= r.bottom();
            }))
            frame->resize(reach - frame->x(), frame->height());
    }
}

int FormWindow::menuBarReach() const
{
    return m_menuBarSize.width() - roomFor(QRect(0, 0, 1, 1)).width() + 1;
}

bool FormWindow::anyOnView(const QWidget* host, const QWidget* except,
                           const std::function<bool(const QRect&)>& where) const
{
    return std::any_of(host->children().begin(), host->children().end(), [&](const QObject* o) {
        const auto* w = qobject_cast<const QWidget*>(o);
        return w && w != except && !w->isWindow() && w != m_faultPanel && !w->isHidden() &&
               where(w->geometry());
    });
}

bool FormWindow::fitToShown(bool resizeWindow)
{
    if (!m_fixed || !m_wholeSize.isValid())
        return false;
    fitFrames();
    fitTurnPlaces();
    fitFramesToMenuBar();
    fitLines(m_surface);
    // A turn's place with nothing shown has no size and adds nothing.
    QRect extent;
    for (QObject* o : m_surface->children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->isWindow() && w != m_faultPanel && w->isVisibleTo(m_surface))
            extent |= w->geometry();
    if (!extent.isValid())
        extent = QRect(0, 0, 1, 1);
    const QSize room = roomFor(extent);
    m_surface->setMinimumSize(room);
    // A block come back under what took its room may reach past the size showing all at
    // once, as far as the screen leaves.
    const QRect free = screenRoom();
    const QSize most = m_wholeSize.expandedTo(
        QSize(free.right() + 1 - pos().x(), free.bottom() + 1 - pos().y()) - kWindowFrame);
    // The room for a message is kept only while one is shown: a step of a few lines is not
    // padded out to a message's size.
    const QSize wanted =
        windowAround(room, m_form.fault().empty() ? m_menuBarSize : m_leastSize)
            .boundedTo(most);
    if (!resizeWindow || wanted == size())
        return false;
    resize(wanted);
    return true;
}

QSize FormWindow::roomFor(const QRect& extent)
{
    return {extent.right() + 21, extent.bottom() + 17};
}

QSize FormWindow::windowAround(QSize room, QSize least) const
{
    return (room + size() - m_scroll->viewport()->size()).expandedTo(least);
}

int FormWindow::wholeMenuBarWidth()
{
    if (m_menus.empty())
        return 0;
    std::vector<QAction*> hidden;
    for (auto& m : m_menus)
        if (!m->action()->isVisible()) {
            hidden.push_back(m->action());
            m->action()->setVisible(true);
        }
    const int width = menuBar()->sizeHint().width() + 8;
    for (QAction* a : hidden)
        a->setVisible(false);
    return width;
}

QSize FormWindow::allAtOnce()
{
    fitCanvases();
    if (QLayout* l = m_surface->layout())
        l->invalidate();
    settle();
    if (flowColumns(flowHeight()))
        settle();
    QSize want = m_surface->sizeHint().expandedTo(m_surface->minimumSize());
    if (m_surface->hasHeightForWidth())
        want.setHeight(std::max(want.height(), m_surface->heightForWidth(want.width())));
    // On the screen, beside the window's borders, menus and scroll area.
    const QSize avail = screenRoom().size() - kWindowFrame;
    const QSize chrome = size() - m_scroll->viewport()->size();
    const QSize outer = want + chrome;
    // Controls the screen places on the window itself do not move into columns of the flow.
    if (outer.width() > avail.width() || outer.height() > avail.height() ||
        (m_columns && m_columns->count() > 1 &&
         std::any_of(m_canvases.begin(), m_canvases.end(),
                     [this](const auto& canvas) { return canvas.first == m_surface; })))
        return {};
    return outer;
}

int FormWindow::flowHeight() const
{
    // The whole free screen but for the window's title bar, borders, menus and margins.
    return screenRoom().height() - kWindowFrame.height() - menusHeight() - 40;
}

QRect FormWindow::screenRoom() const
{
    return screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
}

int FormWindow::menusHeight() const
{
    return m_menus.empty() ? 0 : menuBar()->sizeHint().height();
}

QSize FormWindow::lifeSize()
{
    const QSize avail = screenRoom().size() - kWindowFrame;
    const QSize least = kLeastWindow;
    if (m_form.width() > 0 && m_form.height() > 0)
        return QSize(pixels(m_form.width()), pixels(m_form.height()))
            .expandedTo(least)
            .boundedTo(avail);

    // Every control and menu shown at once: whatever the screen shows later fits in that.
    const std::vector<Held> widgets = showEverything();
    for (Slot& slot : m_slots)
        slot.spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    std::vector<QAction*> menus;
    for (auto& m : m_menus)
        if (!m->action()->isVisible()) {
            menus.push_back(m->action());
            m->action()->setVisible(true);
        }
    if (QLayout* l = m_surface->layout())
        l->invalidate();
    fitCanvases();
    settle();
    if (flowColumns(flowHeight()))
        settle();
    QSize want = m_surface->sizeHint().expandedTo(m_surface->minimumSize());
    if (m_surface->hasHeightForWidth())  // wrapped text is as tall as the width makes it
        want.setHeight(std::max(want.height(), m_surface->heightForWidth(want.width())));
    const QSize bar = m_menus.empty() ? QSize() : menuBar()->sizeHint();
    want.rheight() += bar.height();
    // A flow that goes on in more columns may fill any of them to the bottom of the screen.
    if (m_columns && m_columns->count() > 1)
        want.setHeight(avail.height());
    if (want.height() > avail.height())
        want.rwidth() += m_scroll->verticalScrollBar()->sizeHint().width();
    // A menu bar never folds its menus away.
    want.setWidth(std::max(want.width(), bar.width() + 8));

    restore(widgets);
    for (QAction* a : menus)
        a->setVisible(false);
    holdPlaces();
    fitCanvases();
    if (QLayout* l = m_surface->layout())
        l->invalidate();
    settle();
    return want.expandedTo(least).boundedTo(avail);
}

QPoint FormWindow::onScreen(QPoint at) const
{
    const QRect room = screenRoom();
    const QSize outer = (m_wholeSize.isValid() ? m_wholeSize : size()) + kWindowFrame;
    return {
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()))};
}

bool FormWindow::flowColumns(int height)
{
    if (!m_columns)
        return false;
    // The blocks of the flow in their order, and the column each stands in.
    struct Block {
        QWidget* widget;
        QLayout* layout;
        int column;
    };
    std::vector<Block> blocks;
    for (int c = 0; c < m_columns->count(); ++c) {
        QLayout* column = m_columns->itemAt(c)->layout();
        for (int i = 0; i < column->count(); ++i)
            if (QLayoutItem* item = column->itemAt(i); !item->spacerItem())
                blocks.push_back({item->widget(), item->layout(), c});
    }
    const int width = m_columns->itemAt(0)->geometry().width();
    auto heightOf = [width](const auto& item) {
        const int w = std::max(width, item.sizeHint().width());
        return item.hasHeightForWidth() ? item.heightForWidth(w) : item.sizeHint().height();
    };
    // A block goes on down its column while there is room, else heads the next one.
    // The row of lone buttons never stands alone in a column: it stays beside the block after
    // it, which shows with fewer rows where the two outgrow the screen.
    std::vector<int> columnOf;
    int column = 0;
    int used = 0;
    bool onlyLone = false;
    bool same = true;
    for (const Block& b : blocks) {
        int h = 0;
        if (b.widget && !b.widget->isHidden())
            h = heightOf(*b.widget) + 6;
        else if (b.layout && !b.layout->isEmpty())
            h = heightOf(*b.layout) + 6;
        if (h > 0 && used > 0 && used + h > height && !onlyLone) {
            ++column;
            used = 0;
        }
        if (h > 0)
            onlyLone = used == 0 && b.layout && b.layout == m_lone;
        used += h;
        columnOf.push_back(column);
    }
    // A caption leading into the block after it ("The Following Files Were Created:") heads
    // that block's column rather than ending the one before.
    for (std::size_t i = blocks.size() - 1; i-- > 0;) {
        const auto* label = qobject_cast<const QLabel*>(blocks[i].widget);
        if (label && columnOf[i + 1] > columnOf[i] && label->text().trimmed().endsWith(':'))
            columnOf[i] = columnOf[i + 1];
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        same = same && blocks[i].column == columnOf[i];
    if (same)
        return false;

    // Lay the blocks out again in their new columns.
    std::vector<QVBoxLayout*> columns;
    while (m_columns->count() > 0) {
        QLayoutItem* holder = m_columns->takeAt(0);
        QLayout* old = holder->layout();
        while (old->count() > 0) {
            QLayoutItem* item = old->takeAt(0);
            if (!item->layout())
                delete item;  // a widget's place or the stretch; the widget itself stays
        }
        delete old;
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        while (static_cast<int>(columns.size()) <= columnOf[i]) {
            columns.push_back(new QVBoxLayout);
            columns.back()->setSpacing(6);
            m_columns->addLayout(columns.back());
        }
        if (blocks[i].widget)
            columns[static_cast<std::size_t>(columnOf[i])]->addWidget(blocks[i].widget);
        else
            columns[static_cast<std::size_t>(columnOf[i])]->addLayout(blocks[i].layout);
    }
    for (QVBoxLayout* c : columns)
        c->addStretch(1);
    return true;
}

void FormWindow::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (m_fixed)
        return;
    if (QLayout* l = m_surface->layout())
        l->activate();
}

void FormWindow::keepInPlace(QWidget* held, int heldAt)
{
    if (!m_hold)
        return;
    // Room above the flow makes up for what went from above the control; it goes when the
    // control does, or as what comes above it takes its place.
    int room = 0;
    if (m_shown && heldAt >= 0 && held->isVisible()) {
        m_hold->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_surface->layout()->invalidate();
        settle();
        room = std::max(0, heldAt - held->mapTo(m_surface, QPoint()).y());
    }
    m_hold->changeSize(0, room, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_surface->layout()->invalidate();
    settle();
}

void FormWindow::drawFault()
{
    const QString fault = qs(m_form.fault());
    if (fault.isEmpty()) {
        m_faultPanel->hide();
        return;
    }
    if (m_faultText->text() != fault || !m_faultPanel->isVisibleTo(this)) {
        m_faultText->setText(fault);
        m_faultPanel->show();
        m_faultPanel->raise();
        m_faultOk->setFocus(Qt::OtherFocusReason);
    }
    placeFault();
}

void FormWindow::placeFault()
{
    const QRect area = centralWidget()->geometry();
    const int w = std::min(400, std::max(200, area.width() - 24));
    m_faultPanel->setFixedWidth(w);
    const int h = m_faultPanel->layout()->hasHeightForWidth()
                      ? m_faultPanel->layout()->totalHeightForWidth(w)
                      : m_faultPanel->sizeHint().height();
    m_faultPanel->setFixedHeight(h);
    m_faultPanel->move(area.x() + (area.width() - w) / 2,
                       area.y() + std::max(8, (area.height() - h) / 3));
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_faultPanel->isVisibleTo(this))
        placeFault();
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !m_detached) {
        if (m_faultPanel->isVisibleTo(this)) {
            m_faultOk->click();
            return;
        }
        ui::CommandButton* b = m_form.defaultButton();
        if (b && b->usable()) {
            b->userClick();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace gui
