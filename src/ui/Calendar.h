#pragma once

#include "base/Date.h"
#include "ui/Control.h"

namespace ui {

// A month calendar. Code setting the value fires nothing; a person's pick fires Click.
class Calendar : public Control {
public:
    Calendar(Form& f, std::string name, Control* container = nullptr);
    const base::Date& value() const { return m_value; }
    void setValue(const base::Date& d);
    void userPick(const base::Date& d);
    bool canTakeFocus() const override { return usable(); }

    Handler Click;

private:
    base::Date m_value;
};

}  // namespace ui
