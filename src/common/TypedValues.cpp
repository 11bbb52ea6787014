/*
 * Decides which typed characters a box may accept, from where its value is written in the work's
 * output file, and attaches that rule to text and combo boxes. guard installs an entry rule that
 * works out the place again from the work's format on each addition. refusal then scans the added
 * characters and returns the reason for the first one that place cannot hold.
 */
#include "common/TypedValues.h"

#include "base/Text.h"
#include "ui/Control.h"
#include "ui/Lists.h"
#include "work/Work.h"

namespace rl::typed {

Place placeIn(Written how, bool kavFile)
{
    // A KAV file is checked only for its field separator; the batch quoting settings do not apply
    // there.
    if (kavFile)
        return {.kavField = how.kav};
    return {.asItStands = how.batch == InBatch::AsItStands,
            .inQuotes = how.batch == InBatch::InQuotes};
}

std::string refusal(std::string_view added, Place place)
{
    const bool written = place.asItStands || place.inQuotes || place.kavField;
    for (const std::string& c : base::utf8Chars(added)) {
        // A box of one line holds one line, wherever its value goes.
        if (c == "\r" || c == "\n") {
            if (!place.lines)
                return "A value cannot hold a line break: it would end the line in the output "
                       "file. Please type it on one line.";
            continue;
        }
        // A value written to no file skips every check below, including the Windows-1252 round
        // trip.
        if (!written)
            continue;
        if (c == "," && place.asItStands)
            return "A value cannot hold a comma: the file would read it as two values.";
        if (c == "\"" && place.asItStands)
            return "A value cannot hold a double quote: the file would read it as the start of "
                   "a quoted text.";
        if (c == "\"" && place.inQuotes)
            return "This text is written between double quotes and cannot hold one: the file "
                   "would read it as the end of the text.";
        if (c == "~" && place.kavField)
            return "A value cannot hold \"~\": the KAV file would read it as two fields.";
        // A character passes only if converting it to Windows-1252 and back gives it unchanged.
        if (base::cp1252ToUtf8(base::utf8ToCp1252(c)) != c)
            return "\"" + c +
                   "\" cannot be written: the output file is written in Windows-1252, which has "
                   "no such character. Please type the value without it.";
    }
    return {};
}

void guard(ui::TextBox& box, Written how, const work::Work& work, Report report)
{
    if (report)
        box.Refused = [&box, report] { report(box.refusal()); };
    box.setEntryRule([how, &work, &box](std::string_view added) {
        // The format is read when the person types, not when the guard is set, so a later change
        // of format takes effect.
        Place place = placeIn(how, work::writesKav(work.format));
        place.lines = box.multiLine();
        return refusal(added, place);
    });
}

void guard(ui::ComboBox& box, Written how, const work::Work& work, Report report)
{
    if (report)
        box.Refused = [&box, report] { report(box.refusal()); };
    box.setEntryRule([how, &work](std::string_view added) {
        return refusal(added, placeIn(how, work::writesKav(work.format)));
    });
}

}  // namespace rl::typed
