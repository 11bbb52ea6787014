#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace ui {
class Control;
class Menu;
}  // namespace ui

namespace gui {

class Pictures;

// The screens measure in twips; 15 of them make a pixel.
inline int pixels(int twips)
{
    return twips / 15;
}

inline QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Draws one control of the model and sends a person's actions on it back to the model.
class ControlView : public QObject {
public:
    explicit ControlView(ui::Control& control);

    ui::Control& control() const { return m_control; }

    // Draws the control again when it changed since it was last drawn, or always when forced.
    // Returns true when its visibility or natural size changed, so the window fits anew.
    bool sync(bool force = false);

    // The screen is being discarded: nothing from the widgets may reach it any more.
    void detach() { m_detached = true; }
    bool detached() const { return m_detached; }

protected:
    // Shows everything the model holds for this control.
    virtual void draw() = 0;
    // True while draw() runs: what the widgets signal then is our own doing, not a person's.
    bool drawing() const { return m_drawing; }
    // A person's action: runs it (unless it is an echo of our own drawing), then draws this
    // control again, since the model may have refused what the widget already shows.
    void act(const std::function<void()>& action);
    // The drawing changed the widget's natural size (a grid that got its rows).
    void markResized() { m_resized = true; }

private:
    ui::Control& m_control;
    std::uint64_t m_drawn = 0;
    bool m_everDrawn = false;
    bool m_lastVisible = false;
    bool m_drawing = false;
    bool m_detached = false;
    bool m_resized = false;
};

// A control drawn as a widget: its visibility, enabled state, tooltip and (when the screen
// places it) its geometry follow the model.
class WidgetView : public ControlView {
public:
    WidgetView(ui::Control& control, QWidget* widget);

    QWidget* widget() const { return m_widget; }
    // The widget sits where the model's twips put it, rather than in a layout.
    void setPositioned(bool p) { m_positioned = p; }
    bool positioned() const { return m_positioned; }
    // Whether the widget has anything to show at all (an image whose picture cannot be found
    // has not).
    virtual bool present() const { return true; }
    // What lays out beside a label: boxes and lists.
    virtual bool takesLabel() const { return false; }
    // The control is drawn by another widget (a caption in its grid's header row).
    void setDrawnElsewhere(bool e);
    bool drawnElsewhere() const { return m_elsewhere; }
    // A frame with nothing shown in it is not drawn: an empty border reads as something missing.
    void setEmpty(bool empty);
    bool empty() const { return m_empty; }
    // How wide a wrapping text may stand before it goes on to another line.
    virtual void setWrapWidth(int) {}
    // The wrap width a text takes unless its screen is short of room.
    static constexpr int kWrapWidth = 420;

protected:
    void draw() final;
    virtual void drawValue() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Focus arriving from a person (mouse, Tab) is recorded in the model.
    void watchFocus(QWidget* w);

private:
    void showAsModel();
    void drawBackColor();

    QWidget* m_widget;
    bool m_positioned = false;
    bool m_elsewhere = false;
    bool m_empty = false;
    int m_backDrawn = -1;
};

// A menu bar entry, submenu or menu item.
class MenuView : public ControlView {
public:
    // A menu with items opens as a QMenu (its Click runs as it opens); a leaf is an action.
    MenuView(ui::Menu& menu, QAction* action, QMenu* submenu);
    QAction* action() const { return m_action; }
    QMenu* menu() const { return m_menu; }

protected:
    void draw() override;

private:
    QAction* m_action;
    QMenu* m_menu;
};

// The widget view of a control, parented to `parent`; nullptr for what has no widget
// (menus, data controls).
std::unique_ptr<WidgetView> makeView(ui::Control& control, QWidget* parent,
                                     const Pictures& pictures);

}  // namespace gui
