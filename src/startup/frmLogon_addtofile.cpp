// Add To File: continuing an existing batch or KAV file.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "navigation/StartupRoutes.h"
#include "startup/BatchAppend.h"
#include "startup/TripText.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"
#include "work/OutputFolders.h"

namespace rl {

void frmLogon::cmdAdd_Click()
{
    frameDelete.setVisible(false);
    program.platform().closeAll();
    if (work::kavChosen(program.work().format))
        addToKavFile();
    else
        addToBatchFile();
}

void frmLogon::addToKavFile()
{
    const std::string path = kKavFolder + lblSelectedFile.caption();
    // Opening for appending would make a vanished file anew, empty, and hide the loss.
    if (!program.platform().files().exists(path)) {
        fileListExisting.refresh();
        showMessage("The file " + path + " could not be found; it may have been moved or deleted.");
        return;
    }
    fileListExisting.refresh();
    if (!fillOrganizations())
        return;
    if (!frameAccept.visible()) {
        FrameOrganization.setVisible(true);
        frameOrgDisplay.setVisible(true);
        // Only this file's organization pick shows its "Continue =>", not an earlier file's.
        cmdKavContinue.setVisible(false);
        lblKAVWarning.setVisible(true);
        frameFiles.setVisible(false);
    }
}

namespace {

// The first three lines of a batch file, read under the file's lock; the lock goes with the
// returned rewrite when it is not kept.
std::vector<std::string> batchHead(platform::Rewrite& rewrite)
{
    std::vector<std::string> head;
    rewrite.readLines([&](std::string&& line) {
        head.push_back(std::move(line));
        return head.size() < 3;
    });
    return head;
}

}  // namespace

void frmLogon::addToBatchFile()
{
    const std::string path = kBatchFolder + lblSelectedFile.caption();
    auto& files = program.platform().files();
    std::vector<std::string> head;
    try {
        platform::Rewrite look(files, path);
        head = batchHead(look);
    } catch (const platform::FileRefused& e) {
        showMessage(e.what());
        return;
    } catch (const platform::FileError& e) {
        showMessage(unreadableFileMessage(e));
        return;
    }
    // Only a file begun for an existing trip says which trip the new lines belong to.
    std::string why;
    const auto header = readExistingTripHeader(head, &why);
    if (!header) {
        showMessage(why);
        return;
    }
    // The database is asked before the file is touched, and without holding it: a failure
    // changes nothing, and a slow server keeps no other copy from writing the file.
    if (!queryTripProjects(header->organization, header->tripNumber))
        return;
    // The trip's name and start date, which the visit and activity screens show.
    base::ResultSet trip;
    try {
        trip = selectFromHalven(program, kTripOfFileQuery,
                                {base::trim(header->organization), header->tripNumber});
    } catch (const base::DatabaseError& e) {
        showMessage(databaseMessage(e));
        return;
    }

    try {
        // Held from reading to replacing; a file whose trip changed meanwhile is left alone.
        platform::Rewrite rewrite(files, path);
        if (batchHead(rewrite) != head)
            throw platform::FileRefused("The file " + path +
                                        " was changed by another program meanwhile, so it was "
                                        "left as it is. Please choose it again.");
        // Streamed: a file of any size goes through without being held whole.
        rewrite.replace([](std::string&& line) { return retireEndMark(std::move(line)); });
    } catch (const platform::FileRefused& e) {
        showMessage(e.what());
        return;
    } catch (const platform::FileError& e) {
        showMessage(files.exists(path) ? fileMessage(e)
                                       : "The file " + path +
                                             " was removed by another program meanwhile, so "
                                             "nothing was changed.");
        return;
    }

    showOrganization(header->organization);
    lblTripSelect.setCaption(header->tripId);
    lblTripNumber.setCaption(header->tripNumber);
    // The file's trip exists: a new trip ID typed earlier and never accepted is not its trip.
    txtTrip.setText("");
    lblOrganizationSelect.setVisible(true);
    lblTrip.setVisible(true);
    lblTripSelect.setVisible(true);

    // The lines go on for the file's trip.
    auto& context = program.document().context;
    context.trip = header->tripId;
    context.tripNumber = header->tripNumber;
    context.tripName = trip.rows.empty() ? std::string() : base::trim(trip.text(0, "name"));
    context.tripStart = trip.rows.empty() ? std::string() : tripStartDate(trip.text(0, "start_date"));
    program.document().answers.moreData = work::Answer::Yes;
    routes::afterTripOfFile(program);
}

}  // namespace rl
