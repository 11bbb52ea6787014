#include "context/Program.h"

#include "context/AllScreens.h"

namespace rl {

Screen::Screen(Program& program, std::string name, std::string caption)
    : ui::Form(program.env(), std::move(name), std::move(caption)), program(program)
{
}

work::Document& Reach::document() const
{
    return m_program.document();
}

work::Work& Reach::work() const
{
    return m_program.work();
}

platform::Platform& Reach::platform() const
{
    return m_program.platform();
}

ui::Environment& Reach::env() const
{
    return m_program.env();
}

void Reach::end(const std::string& reason) const
{
    m_program.end(reason);
}

Program::Program(platform::Platform& platform) : m_platform(platform)
{
    m_env.queries = platform.db();
    m_env.listFiles = [this](const std::string& dir) { return m_platform.files().listFiles(dir); };
    m_env.listDirs = [this](const std::string& dir) { return m_platform.files().listDirs(dir); };
    m_env.listDrives = [] { return std::vector<std::string>{"c:"}; };
}

Program::~Program() = default;

template <class T>
T& Program::get(std::unique_ptr<T>& slot)
{
    if (!slot) {
        slot = std::make_unique<T>(*this);
        if (onFormCreated)
            onFormCreated(*slot);
        slot->ensureLoaded();
    }
    return *slot;
}

#define REEDLARK_DEFINE(name, folder) \
    class name& Program::name()       \
    {                                 \
        return get(m_##name);         \
    }
REEDLARK_SCREENS(REEDLARK_DEFINE)
#undef REEDLARK_DEFINE

#define REEDLARK_SCREEN_OF(name, folder)   \
    template <>                            \
    class name& Program::screen<class name>() \
    {                                      \
        return name();                     \
    }
REEDLARK_SCREENS(REEDLARK_SCREEN_OF)
#undef REEDLARK_SCREEN_OF

void Program::makeCurrent(ui::Form& screen, bool show)
{
    // A step ends by putting its screens away, whichever way they came on view: the current one,
    // those opened beside it, one that showed itself. Only the help text stays to be read.
    for (ui::Form* form : loadedForms())
        if (form != &screen && form->visible() && form != m_frmHelp.get())
            form->hide();
    if (show)
        screen.show();
}

void Program::announce(Happening what)
{
#define REEDLARK_TELL(name, folder) \
    if (name::hears(what))          \
        name().hear(what);
    REEDLARK_SCREENS(REEDLARK_TELL)
#undef REEDLARK_TELL
}

// ---- the reset between files
void Program::resetScreens(const reset::Pass& pass)
{
#define REEDLARK_RESET(name, folder) \
    if (name::resetsAt(pass))        \
        name().resetForNextFile(pass);
    REEDLARK_SCREENS(REEDLARK_RESET)
#undef REEDLARK_RESET
}

const std::vector<std::string>& Program::screenNames()
{
#define REEDLARK_NAME(name, folder) #name,
    static const std::vector<std::string> names = {REEDLARK_SCREENS(REEDLARK_NAME)};
#undef REEDLARK_NAME
    return names;
}

ui::Form* Program::form(const std::string& n)
{
#define REEDLARK_BY_NAME(name, folder) \
    if (n == #name)                    \
        return &name();
    REEDLARK_SCREENS(REEDLARK_BY_NAME)
#undef REEDLARK_BY_NAME
    return nullptr;
}

bool Program::isLoaded(const std::string& n) const
{
#define REEDLARK_LOADED(name, folder) \
    if (n == #name)                   \
        return m_##name != nullptr;
    REEDLARK_SCREENS(REEDLARK_LOADED)
#undef REEDLARK_LOADED
    return false;
}

std::vector<ui::Form*> Program::loadedForms() const
{
    std::vector<ui::Form*> out;
#define REEDLARK_COLLECT(name, folder) \
    if (m_##name)                      \
        out.push_back(m_##name.get());
    REEDLARK_SCREENS(REEDLARK_COLLECT)
#undef REEDLARK_COLLECT
    return out;
}

ui::Control* Program::find(const std::string& formName, const std::string& control)
{
    ui::Form* f = form(formName);
    return f ? f->find(control) : nullptr;
}

void Program::unloadDataEntry()
{
    if (!m_frmDataEntry)
        return;
    if (onFormDiscarded)
        onFormDiscarded(*m_frmDataEntry);
    // The type marks were result entry's: a discarded one forgets them.
    document().typeMarks = {};
    // The screen may be running the very handler that discards it: it lives on, unreachable,
    // until the next discard or the end of the program.
    m_discardedDataEntry = std::move(m_frmDataEntry);
}

void Program::start()
{
    ui::Form& logon = frmLogon();
    // A start-up that ended the program (no working root) shows nothing.
    if (!m_ended)
        makeCurrent(logon, true);
}

void Program::end(const std::string& reason)
{
    m_platform.closeAll();
    // The password goes with the program: its one kept copy, and what a password box holds.
    m_work.credentials.password.wipe();
    for (ui::Form* form : loadedForms())
        for (ui::Control* control : form->controls())
            if (control->kind() == ui::Kind::TextBox)
                if (auto* box = static_cast<ui::TextBox*>(control); box->passwordChar())
                    box->setText("");
    m_ended = true;
    m_endReason = reason;
    if (onEnded)
        onEnded();
}

}  // namespace rl
