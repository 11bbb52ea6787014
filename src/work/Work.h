#pragma once

#include <string>
#include <string_view>

namespace rl::work {

// Connected to HALVEN, or working from the reference lists alone.
enum class Mode { Connected, StandAlone };

// The format of the output file, as the start-up screen's format boxes hold it. The rules that
// read it differ on purpose (a file with no box set is a batch file to the writers, not a KAV
// file to the start-up screen); each is a function below.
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

private:
    std::string m_id;
};

// The work in progress that every step asks about. Each value has one writer: the mode and
// the format the start-up screen's boxes, the organization its pick (or the file added to),
// the stand-alone organization the stand-alone pick; the reset clears them with their screens.
struct Work {
    Mode mode = Mode::Connected;
    Format format;
    Organization organization;
    Organization standAloneOrganization;
};

// Stand-alone work.
bool standAlone(const Work& work);
// A stand-alone batch file: the activity details take their header from the stand-alone set-up.
bool standAloneBatch(const Work& work);

}  // namespace rl::work
