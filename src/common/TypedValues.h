#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {
class ComboBox;
class TextBox;
}  // namespace ui

namespace rl::work {
struct Work;
}

namespace rl::typed {

// What a typed value may hold, by how the files write it. Nothing is escaped in them: a batch
// line splits its values at commas, a double quote opens or closes a quoted text, "~" splits a
// KAV record's fields, a line break ends a line, and a character Windows-1252 lacks would be
// written as "?". Such characters are refused where they are typed or pasted, with the reason;
// what is typed is never changed on its way to the file.

// How a box's value stands in a batch line: not at all, as it stands, or between double quotes.
enum class InBatch { None, AsItStands, InQuotes };

// Where a box's value is written, in each kind of file.
struct Written {
    InBatch batch = InBatch::None;
    bool kav = false;  // a KAV record carries it as a field
};

// What the value must not hold in the file at hand.
struct Place {
    bool asItStands = false;  // a value of a batch or logger line, unquoted
    bool inQuotes = false;    // a batch value between double quotes
    bool kavField = false;    // a field of a KAV record
    bool lines = false;       // a box of several lines: its line breaks are written as blanks
};

// The place of a value written `how`, in a KAV file or else a batch file.
Place placeIn(Written how, bool kavFile);

// Why the characters `added` cannot go into a value at `place`; "" when they can. A line break
// is refused in a box of one line wherever its value goes; a value that goes into no file holds
// anything else.
std::string refusal(std::string_view added, Place place);

// Shows a refusal's reason where the screen shows its messages.
using Report = std::function<void(const std::string& why)>;

// Gives a box of its screen the rule of its value, by the file the work writes when the person
// types; the box keeps the reason of a refusal beside it, and `report` shows it too when given.
void guard(ui::TextBox& box, Written how, const work::Work& work, Report report = {});
void guard(ui::ComboBox& box, Written how, const work::Work& work, Report report = {});

}  // namespace rl::typed
