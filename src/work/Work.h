#pragma once

#include <string>
#include <string_view>

#include "base/Secret.h"

namespace rl::work {

// Connected to HALVEN, or working from the reference lists alone.
enum class Mode { Connected, StandAlone };

// The format of the output file, as the start-up screen's Files menus (or the stand-alone
// set-up's format page) chose it. The rules that read it differ on purpose (a file with no format
// set is a batch file to the writers, not a KAV file to the start-up screen); each is a function
// below.
struct Format {
    bool batch = false;    // a batch file was chosen
    bool kav = false;      // a KAV file was chosen
    bool saveKav = false;  // KAV records are saved (set with a KAV choice, cleared with batch)
};

// A batch file was chosen.
bool batchChosen(const Format& format);
// A KAV file was chosen (batch may be set too, on the way from one choice to the other).
bool kavChosen(const Format& format);
// The start-up screen's KAV file: KAV chosen and batch not.
bool kavFile(const Format& format);
// The writers' rule: KAV records unless batch is chosen; a file with no format is batch.
bool writesKav(const Format& format);
// Batch alone, with neither KAV box set.
bool batchOnly(const Format& format);

// An organization ID, trimmed and upper-cased once when picked.
class Organization {
public:
    Organization() = default;
    explicit Organization(std::string_view picked);

    // The ID, trimmed and upper-case; "" when none is picked.
    const std::string& id() const { return m_id; }
    // The ID blank-padded as the database's CHAR(8) column holds it.
    std::string column() const;
    // True when an organization is picked.
    bool picked() const { return !m_id.empty(); }
    // The ID as it was picked, in its own case and blanks: the logger file's header keeps it so.
    const std::string& asPicked() const { return m_asPicked; }

private:
    std::string m_id;
    std::string m_asPicked;
};

// The file one screen names for the work's lines: the file picked from its list, and the file
// created in this run, as its label and box hold them (a name counts when it is held).
struct OutputTarget {
    std::string picked = {};
    std::string created = {};
};

// The output file as the file info screen names it ("" for none): committed by the screen that
// makes or opens the file, cleared with that screen by the reset.
struct FileInfo {
    std::string name = {};  // its program path (stand-alone: the name as typed)
    std::string type = {};  // its kind ("KAV File", "HALVEN Batch File", ...)
};

// The user and password the logon proved; every query connects with them. Never logged or shown.
struct Credentials {
    std::string user = {};
    base::Secret password = {};  // the program's one copy of it, wiped at the end
};

// The work in progress that every step asks about. Each value has one writer: the mode the
// start-up screen's box, the format its Files menus (or the stand-alone format page), the
// organization its pick (or the file added to), the stand-alone organization the stand-alone
// pick, each output target the label and box of the screen that names the file, the credentials
// the logon that proved them; the reset clears them with their screens.
struct Work {
    Mode mode = Mode::Connected;
    Format format;
    Organization organization;
    Organization standAloneOrganization;
    OutputTarget output;            // the start-up screen's
    OutputTarget standAloneOutput;  // the stand-alone set-up's
    FileInfo fileInfo;              // the file info screen's
    Credentials credentials;
};

// Stand-alone work.
bool standAlone(const Work& work);
// A stand-alone batch file: the activity details take their header from the stand-alone set-up.
bool standAloneBatch(const Work& work);

// The name of the file every writer appends to, and "END" too: the picked file when one is
// picked, else the file created in this run; stand-alone, the set-up's pick and new file stand
// in for the start-up screen's when it names none. "" when nothing names one.
std::string outputName(const Work& work);
// The folder of the output file by the writers' format rule: KAV, else batch.
const char* outputFolder(const Work& work);
// The program path of the output file; "" when no file is named.
std::string outputPath(const Work& work);
// The program path of the Automatic Data Logger File: the start-up screen's picked file, else
// its new file, in the logger folder; "" when neither names one.
std::string loggerPath(const Work& work);
// A picked logger file keeps its lines when the file is written afresh; a new one does not.
bool appendsToPickedLogger(const Work& work);

}  // namespace rl::work
