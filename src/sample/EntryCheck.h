#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/Control.h"

namespace rl::sample {

// Typed values go into output lines as they stand: a line break would end the line early,
// and "~" would split a KAV record's field. Such a keystroke or paste is refused with a
// message and the box keeps what it held.
class EntryCheck {
public:
    // `report` shows a message on the screen; `kavFile` says whether the output is a KAV file.
    EntryCheck(std::function<void(const std::string&)> report, std::function<bool()> kavFile);

    // True when the box's text may stand; otherwise puts back its last accepted text (which
    // runs its Change again) and reports why. `kavValue`: the KAV record carries this value.
    bool accept(ui::TextBox& box, bool kavValue);
    // Wires a box that has no Change handler of its own.
    void watch(ui::TextBox& box, bool kavValue);

private:
    std::function<void(const std::string&)> m_report;
    std::function<bool()> m_kavFile;
    std::map<const ui::TextBox*, std::string> m_accepted;
};

}  // namespace rl::sample
