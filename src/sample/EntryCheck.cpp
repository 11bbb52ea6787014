/*
 * Refuses typed text that would break an output line, puts the box's last accepted text back and
 * reports the reason. Accepted text is kept per box address, so a box refused before anything was
 * accepted goes back to empty.
 */
#include "sample/EntryCheck.h"

namespace rl::sample {

EntryCheck::EntryCheck(std::function<void(const std::string&)> report,
                       std::function<bool()> kavFile)
    : m_report(std::move(report)), m_kavFile(std::move(kavFile))
{
}

bool EntryCheck::accept(ui::TextBox& box, bool kavValue)
{
    const std::string& text = box.text();
    std::string why;
    if (text.find_first_of("\r\n") != std::string::npos)
        why =
            "A value cannot hold a line break: it would end the line in the output file. "
            "Please type it on one line.";
    else if (kavValue && m_kavFile() && text.find('~') != std::string::npos)
        why =
            "\"~\" separates the values of a KAV record and cannot be part of a value. "
            "Please type the value without it.";
    if (why.empty()) {
        m_accepted[&box] = text;
        return true;
    }
    box.setText(m_accepted[&box]);
    m_report(why);
    return false;
}

void EntryCheck::watch(ui::TextBox& box, bool kavValue)
{
    // The handler holds this and the box by reference, so both must outlive it.
    box.Change = [this, &box, kavValue] { accept(box, kavValue); };
}

}  // namespace rl::sample
