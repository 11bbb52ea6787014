/*
 * Stores a calendar's date: code sets it silently, while a person's pick runs inside the form's
 * action boundary and focuses, sets, then fires Click.
 */
#include "ui/Calendar.h"

#include "ui/Form.h"

namespace ui {

Calendar::Calendar(Form& f, std::string name, Control* container)
    : Control(f, Kind::Calendar, std::move(name), container)
{
}

void Calendar::setValue(const base::Date& d)
{
    if (m_value != d) {
        m_value = d;
        touch();
    }
}

void Calendar::userPick(const base::Date& d)
{
    form().userAction([&] {
        setFocus();
        setValue(d);
        fire(Click);
    });
}

}  // namespace ui
