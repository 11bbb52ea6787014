// The instrument file: found on a drive and folder, displayed, and converted into the whole
// logger file.
#include <memory>

#include "base/Text.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "loggers/LoggerConversion.h"
#include "loggers/LoggerFile.h"
#include "loggers/frmDataLoggerResults.h"

namespace rl {

namespace {

// An instrument file's lines as the items of the display list, read as the conversion reads
// them.
class InstrumentItems : public ui::ItemSource {
public:
    explicit InstrumentItems(std::shared_ptr<const loggers::InstrumentLines> lines)
        : m_lines(std::move(lines))
    {
    }
    int count() const override { return m_lines->count(); }
    std::string item(int index) const override { return m_lines->line(index); }

private:
    std::shared_ptr<const loggers::InstrumentLines> m_lines;
};

// The folder a drive opens on: the instrument files' folder on the working root's drive (while
// it can be listed), the top of any other; empty when the drive cannot be read.
std::string driveTop(const platform::Files& files, const std::string& drive)
{
    auto listable = [&](const std::string& folder) {
        try {
            return files.canList(folder);
        } catch (const platform::FileError&) {
            return false;
        }
    };
    const std::string root = platform::kRoot;
    if (base::equalsNoCase(drive, root.substr(0, 2)) && listable(root + "\\convert"))
        return root + "\\convert";
    return listable(drive + "\\") ? drive + "\\" : std::string();
}

}  // namespace

void frmDataLoggerResults::Drive1_Change()
{
    // Already there: the folder list stays where it is.
    if (base::equalsNoCase(dirLoggerFile.path().substr(0, 2), Drive1.drive()))
        return;
    const std::string top = driveTop(program.platform().files(), Drive1.drive());
    if (top.empty()) {
        showMessage("The drive " + Drive1.drive() +
                    " cannot be read. Insert its medium or choose another drive.");
        // Back to the drive the folder list shows.
        const std::string shown = dirLoggerFile.path().substr(0, 2);
        if (!shown.empty() && shown != Drive1.drive())
            Drive1.setDrive(shown);
        return;
    }
    dirLoggerFile.setPath(top);
    lblSelectedFile.setCaption("");
    setAllEnabled({&cmdView, &cmdConvert}, false);
}

void frmDataLoggerResults::dirLoggerFile_Change()
{
    const std::string folder = dirLoggerFile.path();
    // ".." opened: the folder above, written plainly.
    if (folder.size() > 3 && folder.ends_with("\\..")) {
        const std::string below = folder.substr(0, folder.size() - 3);
        const std::size_t cut = below.rfind('\\');
        dirLoggerFile.setPath(cut <= 2 ? below.substr(0, 3) : below.substr(0, cut));
        return;
    }
    bool readable = false;
    try {
        readable = program.platform().files().canList(folder);
    } catch (const platform::FileError&) {
    }
    if (!readable)
        showMessage("The folder " + folder + " cannot be read. Choose another folder.");
    fileLogger.setPath(folder);
    // The way up, but from the top of a drive.
    if (folder.size() > 3)
        dirLoggerFile.addItem("..", 0);
    lblSelectedFile.setCaption("");
    // A file of another folder was displayed: convert only what is displayed again.
    setAllEnabled({&cmdView, &cmdConvert}, false);
}

void frmDataLoggerResults::dirLoggerFile_Click()
{
    // One click opens the folder, as one click picks a file beside it.
    const std::string sub = dirLoggerFile.text();
    if (!sub.empty())
        dirLoggerFile.setPath(platform::Paths::join(dirLoggerFile.path(), sub));
}

void frmDataLoggerResults::fileLogger_Click()
{
    const std::string path =
        platform::Paths::join(dirLoggerFile.path(), base::trim(fileLogger.fileName()));
    lblSelectedFile.setCaption(path);
    lblSelectedFileConverted.setCaption(path);
    cmdView.setEnabled(true);
    lstLoggerFile.clear();
}

void frmDataLoggerResults::cmdView_Click()
{
    lstLoggerFile.clear();
    program.platform().closeAll();
    try {
        // Read as the list draws it: an instrument file of any size is shown.
        auto lines = std::make_shared<const loggers::InstrumentLines>(
            program.platform().files(), base::trim(lblSelectedFile.caption()));
        m_displayed = lines;
        lstLoggerFile.setSource(std::make_shared<InstrumentItems>(std::move(lines)));
    } catch (const platform::FileRefused& e) {
        showMessage(e.what());
        return;
    } catch (const platform::FileError& e) {
        showMessage(unreadableFileMessage(e));
        return;
    }
    cmdConvert.setEnabled(true);
}

void frmDataLoggerResults::cmdConvert_Click()
{
    const std::string source = base::trim(lblSelectedFile.caption());
    if (source.empty()) {
        showMessage("Choose the instrument file to convert, then press \"Display =>\".");
        return;
    }
    setBusy(true);
    bool readings = false;
    // What fails while the instrument file is read is that file, not the logger file.
    bool reading = false;
    // Only the file displayed is converted: one put in its place since is refused.
    std::optional<loggers::FileIdentity> displayed;
    if (const auto shown = m_displayed.lock())
        displayed = shown->identity();
    try {
        const std::vector<std::string> header =
            loggers::headerLines(loggers::runHeader(program.document()));
        loggers::writeLoggerFile(program.platform(), program.work(),
                                 [&](const std::function<void(const std::string&)>& emit) {
                                     reading = true;
                                     readings = loggers::convertInstrumentFile(
                                         program.platform().files(), source, header, emit,
                                         displayed);
                                     reading = false;
                                 });
    } catch (const platform::FileError& e) {
        showMessage(reading ? loggers::unreadableInstrumentFile(source, e) : fileMessage(e));
        return;
    }
    setBusy(false);
    setShown({&lblRowID, &lblDisplayName, &lblUnits, &lblResult, &frameLogDateTime}, false);
    setShown({&lblSelectedFileConverted, &lblConvertedFile, &frameEnterMoreData});
    if (readings)
        cmdContinue.setEnabled(true);
    setAllEnabled({&cmdView, &cmdConvert}, false);
    if (!readings)
        showMessage("The file " + source +
                    " holds no reading after the instrument's header lines, so the logger file "
                    "holds its header lines and END only. Check that this is the instrument's "
                    "file.");
}

}  // namespace rl
