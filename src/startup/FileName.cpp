/*
 * Checks a typed output file name and looks it up in a folder list. fileNameProblem runs its
 * checks in order and returns the first message that applies, or an empty string; isDeviceName
 * backs its device check. listsFile compares the name with each list item, ignoring case.
 */
#include "startup/FileName.h"

#include "base/Text.h"
#include "ui/Lists.h"

namespace rl {

namespace {

bool isDeviceName(const std::string& name)
{
    // Windows treats "CON.txt" as the device too: only the part before the first dot counts.
    const std::string stem = base::toUpper(base::rtrim(name.substr(0, name.find('.'))));
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
        stem == "CONOUT$")
        return true;
    // A digit is needed at index 3: "LPT9" is a device, but "COM10" and "COM" are not.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

std::string fileNameProblem(const std::string& name)
{
    const std::string plain =
        "Please type a plain file name, without a drive, a folder or any of the characters "
        "\\ / : * ? \" < > |.";
    if (name.empty())
        return "Please type a file name.";
    // Bytes are read as unsigned, so bytes above 0x7f are neither negative nor refused.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f)
            return "The file name holds a control character. " + plain;
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return "The file name \"" + name + "\" cannot be used. " + plain;
    }
    // ".." anywhere is refused, "a..b" too, as are names that are only blanks or a lone dot.
    if (name.find("..") != std::string::npos || base::trim(name) == "." || base::trim(name).empty())
        return "The file name \"" + name + "\" cannot be used. " + plain;
    if (isDeviceName(name))
        return "\"" + name +
               "\" is the name of a device and cannot be used as a file name. "
               "Please type another name.";
    // Room for ".txt" within the 255 characters a file name may have.
    if (name.size() > 251)
        return "The file name is too long. Please type a shorter name.";
    return {};
}

bool listsFile(const ui::ListBox& list, const std::string& name)
{
    for (const std::string& item : list.items())
        if (base::equalsNoCase(item, name))
            return true;
    return false;
}

}  // namespace rl
