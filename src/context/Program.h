#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/Happening.h"
#include "context/Screens.h"
#include "platform/Platform.h"
#include "ui/Form.h"
#include "work/Document.h"

namespace rl {

#define REEDLARK_DECLARE(name, folder) class name;
REEDLARK_SCREENS(REEDLARK_DECLARE)
#undef REEDLARK_DECLARE

namespace reset {
struct Pass;
}

// Owns every screen and the platform. A screen is made and loaded (Form_Load) the first time
// anything touches it through its accessor; frmDataEntry can be discarded and comes back fresh.
class Program {
public:
    explicit Program(platform::Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

#define REEDLARK_ACCESSOR(name, folder) class name& name();
    REEDLARK_SCREENS(REEDLARK_ACCESSOR)
#undef REEDLARK_ACCESSOR

    platform::Platform& platform()
    {
        return m_platform;
    }
    ui::Environment& env()
    {
        return m_env;
    }
    // The work in progress: mode, format, organization and output files, read by every step.
    work::Work& work()
    {
        return m_work;
    }
    // The work as one document: the road's state that screens load from and commit to.
    work::Document& document()
    {
        return m_work;
    }

    // The screens' names, in the program's order.
    static const std::vector<std::string>& screenNames();
    // A screen by name (loading it); nullptr for an unknown name.
    ui::Form* form(const std::string& name);
    bool isLoaded(const std::string& name) const;
    // The screens made so far.
    std::vector<ui::Form*> loadedForms() const;
    // A control by screen and field name ("frmLogon", "txtOracleID"); nullptr when absent.
    ui::Control* find(const std::string& form, const std::string& control);

    // Makes screen S and opens it on `page` (its own kinds of opening, which show it): every other
    // screen on view is put away first (the help text excepted).
    template <class S>
    void open(typename S::Page page)
    {
        S& screen = this->screen<S>();
        makeCurrent(screen, false);
        screen.openFor(page);
    }
    // Shows screen S as it stands, every other screen on view put away first (the help excepted).
    template <class S>
    void open()
    {
        makeCurrent(this->screen<S>(), true);
    }
    // Opens screen S on `page` over the current screen, which stays on view and current.
    template <class S>
    void openBeside(typename S::Page page)
    {
        this->screen<S>().openFor(page);
    }
    // Shows screen S as it stands over the current screen, which stays on view and current.
    template <class S>
    void openBeside()
    {
        this->screen<S>().show();
    }
    // Tells every screen that keeps state for `what` (making it first, as opening it would), in
    // the program's order.
    void announce(Happening what);

    // ---- the reset between files
    // Runs one step of the reset on every screen that takes part in it (making it first, as
    // touching it would), in the program's order.
    void resetScreens(const reset::Pass& pass);

    // Discards frmDataEntry; its next use makes and loads a fresh one.
    void unloadDataEntry();

    // Starts on the start-up screen.
    void start();

    // Ending is a state, never an exit from the middle of a step. Files are closed first.
    bool ended() const
    {
        return m_ended;
    }
    const std::string& endReason() const
    {
        return m_endReason;
    }
    void end(const std::string& reason = {});

    // For a front end: a screen was made, or is about to be discarded; a step ended.
    std::function<void(ui::Form&)> onFormCreated;
    std::function<void(ui::Form&)> onFormDiscarded;
    std::function<void()> onEnded;

private:
    template <class T>
    T& get(std::unique_ptr<T>& slot);
    template <class S>
    S& screen();
    void makeCurrent(ui::Form& screen, bool show);

    platform::Platform& m_platform;
    ui::Environment m_env;
    work::Document m_work;
    bool m_ended = false;
    std::string m_endReason;

#define REEDLARK_SLOT(name, folder) std::unique_ptr<class name> m_##name;
    REEDLARK_SCREENS(REEDLARK_SLOT)
#undef REEDLARK_SLOT
    std::unique_ptr<class frmDataEntry> m_discardedDataEntry;
};

#define REEDLARK_SCREEN_OF(name, folder) \
    template <>                          \
    class name& Program::screen<class name>();
REEDLARK_SCREENS(REEDLARK_SCREEN_OF)
#undef REEDLARK_SCREEN_OF

}  // namespace rl
