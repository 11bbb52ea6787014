#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QSpacerItem;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace ui {
class Control;
class Form;
class Image;
class Menu;
}  // namespace ui

namespace gui {

class ControlView;
class MenuView;
class Pictures;
class WidgetView;

// The window's drawing surface: the screen's tile picture in its margins and between its
// frames; its controls stand on plain panels, so that text is read against one colour.
class Surface : public QWidget {
public:
    using QWidget::QWidget;
    void setTile(const QPixmap& tile);
    const QPixmap& tile() const { return m_tile; }
    // The plain panels under the shown controls: each frame, and the controls around it with
    // a little room, joined where they touch.
    std::vector<QRect> panels() const;
    // `rects` with those that touch joined into one, as the panels are drawn.
    static std::vector<QRect> joined(std::vector<QRect> rects);
    // The panels as last painted.
    const std::vector<QRect>& panelsPainted() const { return m_painted; }
    // Paints the whole surface again where its panels changed: a panel reaches past its
    // controls, beyond what Qt repaints when one of them is hidden.
    void followPanels();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_tile;
    std::vector<QRect> m_painted;
};

// The one place of controls that take turns (see turnsOf()): as large as the largest of them
// shown (all of them, when the screen is laid out once for good), each of them filling it
// while shown; it draws nothing itself.
class TurnPlace : public QWidget {
public:
    explicit TurnPlace(QWidget* parent);
    void add(QWidget* member);
    const std::vector<QWidget*>& members() const { return m_members; }
    // Once places are fixed: a page stands at its own size in the place's top left, not
    // stretched over the room a larger page needs.
    void keepOwnSize(QWidget* member, QSize size);
    // Once places are fixed: as large as the member shown, from the same top left; of no
    // size with none shown.
    void fitShown();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> m_members;
    std::map<const QWidget*, QSize> m_own;
    QSize m_whole;  // the place as fixed, for members that fill it
};

// One screen of the model as a window: its menus, its controls laid out, its fault as a
// message panel. Kept in step with the model by sync().
class FormWindow : public QMainWindow {
public:
    FormWindow(ui::Form& form, const Pictures& pictures);
    ~FormWindow() override;

    ui::Form& form() const { return m_form; }

    // Draws what changed in the model since the last sync; the window's own visibility is
    // left to applyVisibility(), so that a renderer can show windows before it hides others.
    void sync();
    // Shows or hides the window as the screen is; returns true when it did either.
    bool applyVisibility(bool show);

    // The screen is being discarded: nothing may reach it any more.
    void detach();

    // The widget drawing a control (nullptr for menus and what has no widget).
    QWidget* widgetFor(const ui::Control& control) const;
    // Whether the window draws the control as a widget of its own where a person can reach it:
    // false for what is drawn in another widget (a grid's caption row, a button's caption), a
    // frame with nothing in it, and what has no widget.
    bool drawsApart(const ui::Control& control) const;
    // Whether a label held nothing when the window was built: a value still to come, never a
    // grid's column caption.
    bool heldAValueToCome(const ui::Control& label) const;
    QAction* actionFor(const ui::Menu& menu) const;
    // The drop-down of a menu that has items, nullptr for a leaf item.
    QMenu* menuFor(const ui::Menu& menu) const;
    Surface* surface() const { return m_surface; }
    // Every control keeps one place for the window's life (the screen fits with everything
    // shown at once); else the screen flows as its frames come and go.
    bool placesFixed() const { return m_fixed; }
    QWidget* faultPanel() const { return m_faultPanel; }
    QPushButton* faultButton() const { return m_faultOk; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildMenus();
    void layOut(QWidget* host, const std::vector<WidgetView*>& children);
    void drawTile();
    // Labels standing over a grid's columns become its header row.
    void findColumnCaptions(const std::vector<WidgetView*>& children);
    // Controls the screen shows in turns get one place between them.
    void findTurns(std::map<QWidget*, std::vector<WidgetView*>>& children);
    // Grids that follow each other in a frame take turns in one place.
    void findSharedPlaces(const std::vector<WidgetView*>& children);
    // Hides the frames that have nothing shown in them and the labels standing on the window
    // with nothing in them yet; true when one came or went.
    bool leaveOutEmpty();
    // The size the screen keeps for its whole life: what it needs with every control shown,
    // and never narrower than its menu bar; within the room on the screen.
    QSize lifeSize();
    // Shows every control the screen has (lists and grids full), one of each shared place;
    // returns what restore() puts back.
    struct Held {
        QWidget* widget;
        bool hidden;
        QSize minimumSize;
    };
    std::vector<Held> showEverything();
    void restore(const std::vector<Held>& held);
    // The menu bar's width with every menu on it: it never folds one away.
    int wholeMenuBarWidth();
    // The surface's room for controls reaching as far as `extent`, with its margins.
    static QSize roomFor(const QRect& extent);
    // The window around that room: its menus and borders, never smaller than `least`.
    QSize windowAround(QSize room, QSize least) const;
    // The room the screen leaves for windows (a common screen's where there is none).
    QRect screenRoom() const;
    // How tall the menu bar stands, or 0 for a window without menus.
    int menusHeight() const;
    // How far right on the surface what stands there may reach without the window being wider
    // than its menu bar makes it.
    int menuBarReach() const;
    // Whether anything on view in `host` but `except` has a place for which `where` holds.
    bool anyOnView(const QWidget* host, const QWidget* except,
                   const std::function<bool(const QRect&)>& where) const;
    // How tall the screen's flow may grow before it goes on in another column.
    int flowHeight() const;
    // Where the window stands wholly inside the room on the screen, nearest to `at`: room for
    // all it may ever show, so that growing to a later step never takes it off the screen.
    QPoint onScreen(QPoint at) const;
    // With places fixed: the window as large as what it shows at this step, from its top left
    // (never larger than all it ever shows); true when its size changed. Without
    // `resizeWindow`, only its surface takes the room of the step.
    bool fitToShown(bool resizeWindow = true);
    // With places fixed: each text standing in `host` (the window or a frame) as wide as what
    // stands there needs, or, not `narrow`, as wide as its place.
    void fitLines(QWidget* host, bool narrow = true);
    // With places fixed: each turn's place on the window as large as the page shown in it.
    void fitTurnPlaces();
    // With places fixed: a value on one line that grew longer than its place takes the room
    // its frame has at its right, so that it reads whole.
    void widenValues();
    // With places fixed: the blocks standing on the surface, and in each frame that packs its
    // pages (packedFramesOf()), as laid out with everything shown (a frame, a turn's place, a
    // row of controls), each to be moved as one.
    void findBlocks();
    // With places fixed: a block that comes on view takes the first room up and to the left
    // that the blocks not on view leave (never further than its own place); a block on view
    // stays where it stands, so that nothing the person sees moves and no band of hidden
    // pages parts a step's blocks. `shownAgain`: the window comes back on view, and the
    // frames named as rising (risingBlocksOf()) close up their column.
    void packBlocks(bool shownAgain = false);
    // With places fixed: each frame as large as what it shows, from its top left (never larger
    // than with everything shown), so that a part of it hidden at a step leaves no empty band.
    void fitFrames();
    // With places fixed: a message filled in later in `frame` (a value to come on lines of its
    // own) as tall as its lines, within `room` more, what stands under it moved down with it;
    // how far the frame grew for them.
    int growValueLines(QWidget* frame, int room);
    // How far `frame`, `height` tall, may grow down before it meets what stands on view under it.
    int roomUnder(const QWidget* frame, int height) const;
    // With places fixed: each frame on the window with nothing beside it as wide as the window
    // is for its menu bar.
    void fitFramesToMenuBar();
    // Sizes the places kept for frames that take turns; true when one changed.
    bool holdPlaces();
    void fitCanvases();
    void fit();
    // Lays the screen out once with everything it can show, then keeps every control where
    // that put it: a control that comes or goes leaves its place empty and moves nothing.
    void fixPlaces();
    // The window's size with everything shown at once in one column; invalid where that does
    // not fit on the screen.
    QSize allAtOnce();
    // Spreads the screen's flow over as many columns as keep it within the height; true when
    // a block changed column.
    bool flowColumns(int height);
    // Before the window first appears: lays it out at its size, and fixes its places where
    // the screen is laid out once, so that it appears at the size it keeps.
    void layOutUnseen();
    // Lays the window out now rather than when the event loop comes round.
    void settle();
    // Keeps the widget the person is on where it stood before the model changed.
    void keepInPlace(QWidget* held, int heldAt);
    void drawFault();
    void placeFault();

    ui::Form& m_form;
    const Pictures& m_pictures;
    bool m_built = false;
    bool m_detached = false;
    bool m_shown = false;
    bool m_everShown = false;
    bool m_needsFit = true;
    bool m_sized = false;
    const ui::Control* m_focus = nullptr;
    const ui::Image* m_tileSource = nullptr;
    std::uint64_t m_tileDrawn = 0;

    QScrollArea* m_scroll = nullptr;
    Surface* m_surface = nullptr;
    QWidget* m_faultPanel = nullptr;
    QLabel* m_faultText = nullptr;
    QPushButton* m_faultOk = nullptr;

    std::vector<std::unique_ptr<WidgetView>> m_views;
    std::vector<std::unique_ptr<MenuView>> m_menus;
    std::map<const ui::Control*, WidgetView*> m_viewOf;
    std::map<const ui::Control*, MenuView*> m_menuOf;
    // Grids drawing captions in their header row.
    std::vector<WidgetView*> m_captionedGrids;
    std::vector<const ui::Control*> m_valuesToCome;  // labels empty when the window was built
    // Grids that take turns in one place, the first of each holding it.
    struct Place {
        std::vector<WidgetView*> views;
    };
    std::vector<Place> m_places;
    // Controls that take turns: the place they share, and the first of them, which lays it out.
    struct Turn {
        TurnPlace* place;
        const WidgetView* first;
    };
    std::map<const WidgetView*, Turn> m_turnOf;
    std::vector<TurnPlace*> m_turnPlaces;
    // Buttons whose caption goes on in a label: the button, and the label drawn in it.
    std::vector<std::pair<WidgetView*, WidgetView*>> m_buttonCaptions;
    // A place in a container's column shared by frames that take turns (a screen too large to
    // show everything at once).
    struct Slot {
        std::vector<WidgetView*> parts;  // the frames, and hidden controls between them
        std::vector<WidgetView*> after;  // what follows in the container
        QBoxLayout* column = nullptr;
        QSpacerItem* spacer = nullptr;  // what the shown parts leave of the place
        int height = 0;
    };
    std::vector<Slot> m_slots;
    QHBoxLayout* m_columns = nullptr;  // the screen's flow, column by column
    QHBoxLayout* m_lone = nullptr;     // the row of buttons standing on the screen alone
    QSpacerItem* m_hold = nullptr;     // room above the screen's flow, see keepInPlace()
    bool m_fixed = false;              // every control keeps the place fixPlaces() gave it
    QSize m_wholeSize;                 // with places fixed, the size showing all there is
    struct Block {
        std::vector<std::pair<QWidget*, QPoint>> members;  // each with its place as fixed
        QRect whole;           // all the block may ever take, at its place as fixed
        QPoint shift;          // from its place as fixed to where it stands
        bool onView = false;   // shown at the last step
        bool seen = false;     // shown since the window was
        std::vector<const QWidget*> pages;  // the pages its turns' places show
    };
    std::vector<Block> m_blocks;
    // With places fixed, the frames that pack their pages, with the blocks standing in each.
    std::vector<std::pair<QWidget*, std::vector<Block>>> m_frameBlocks;
    // The blocks standing in `host` as laid out with everything shown, in order down each column.
    std::vector<Block> blocksOf(QWidget* host) const;
    // Places `blocks`, standing in `host`, as packBlocks() says of the surface's.
    void pack(QWidget* host, std::vector<Block>& blocks, bool shownAgain = false);
    // With places fixed, the frames whose parts flow in them and their size with all shown.
    std::vector<std::pair<QWidget*, QSize>> m_frameWhole;
    // With places fixed, the width of the place of each text standing on the window itself.
    std::map<QWidget*, int> m_lineWidth;
    // With places fixed, how far each message taller than its place has grown.
    std::map<QLabel*, int> m_grownBy;
    std::map<const QWidget*, int> m_grownFrame;  // and each frame holding them
    QSize m_leastSize;                 // room for a message and the whole menu bar
    QSize m_menuBarSize;               // the whole menu bar's width, the least with no message
    bool m_fitOnExpose = false;        // shown again: sized to its page once framed
    bool m_watchingExpose = false;
    int m_gridRows = 12;               // the rows a grid shows before it scrolls
    int m_gridRoom = 0;                // the least width of a grid, for values still to come
    int m_listRoom = 0;                // the least width of a list, for items still to come
    // Frames standing their parts in columns, and the parts heading each column after the first.
    std::map<std::string, std::vector<std::string>> m_columnHeads;
    // Lists standing under their caption rather than beside it.
    std::vector<std::string> m_underCaption;
    // Turns' places whose room follows the page they show.
    std::vector<const TurnPlace*> m_followingTurns;
    // The frames and turns' places on the window that may stand deeper than it was laid out.
    std::vector<const QWidget*> m_stacked;
    // The frames on the window that rise up their column when it is shown again.
    std::vector<const QWidget*> m_rising;
    // The controls on the window whose room stays theirs while they are off view.
    std::vector<const QWidget*> m_keptRoom;
    // Containers whose children sit where the model places them.
    std::vector<std::pair<QWidget*, std::vector<WidgetView*>>> m_canvases;
};

}  // namespace gui
