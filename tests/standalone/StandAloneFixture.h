#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "context/AllScreens.h"
#include "support/TestProgram.h"

namespace test {

using Lines = std::vector<std::string>;

// A projects.txt line: organization from column 1, project ID from 10, name from 20.
inline std::string projectLine(const std::string& org, const std::string& id,
                               const std::string& name)
{
    return base::padRight(org, 9) + base::padRight(id, 10) + name;
}

// A station list line: the ID filled to 15 characters, a TAB, the name.
inline std::string stationLine(const std::string& id, const std::string& name)
{
    return base::padRight(id, 15) + "\t" + name;
}

// Stand-alone work on a fresh root without a database, from the mode choice on; the
// reference lists are small files each test writes.
class StandAloneFixture : public ::testing::Test {
protected:
    // A fresh program on a fresh root (a table's cases each begin with one).
    void restart() { m_tp = std::make_unique<TestProgram>(); }
    TestProgram& tp() { return *m_tp; }
    ui::User& user() { return m_tp->user; }

    rl::frmStandAlone& sa() { return tp().program.frmStandAlone(); }
    // File Info opened, as the person reads it.
    rl::frmFileType& fileInfo()
    {
        rl::showFileInfo(tp().program);
        return tp().program.frmFileType();
    }
    rl::frmLogon& logon() { return tp().program.frmLogon(); }
    rl::frmActivity& activity() { return tp().program.frmActivity(); }
    rl::frmNewTrip& newTrip() { return tp().program.frmNewTrip(); }

    // Writes a file under the working root, making its folders.
    void write(const std::string& programPath, const std::string& bytes)
    {
        writeBytes(tp().path(programPath), bytes);
    }

    static std::string crlf(const Lines& lines)
    {
        std::string out;
        for (const std::string& l : lines)
            out += l + "\r\n";
        return out;
    }

    // Two organizations; REEDBAY has two projects, RIVMON three stations.
    void writeLists()
    {
        write("c:\\reedlark\\import\\organization\\organization.txt", "FENWATCH\r\nREEDBAY\r\n");
        write("c:\\reedlark\\import\\REEDBAY\\projects.txt",
              crlf({projectLine("REEDBAY", "RIVMON", "River Monitoring Network"),
                    projectLine("REEDBAY", "LAKES", "Lake Monitoring")}));
        write("c:\\reedlark\\import\\REEDBAY\\projects\\RIVMON.txt",
              crlf({stationLine("RB-RIV-001", "Reed River at Mill Bridge"),
                    stationLine("REEDRIVER-UPPER", "Reed River at Upper Ford")}));
    }

    // "Not Connected to HALVEN" and "Continue =>".
    void openStandAlone()
    {
        tp().program.start();
        user().click(logon().chkStandAlone);
        user().click(logon().cmdHalvenContinue);
    }

    // Files > New > Results, the format, the name and Accept.
    void newFile(const std::string& name, bool kav = false)
    {
        user().openMenu(sa().mnuResults);
        ui::CheckBox& format = kav ? sa().chkSaveKAV : sa().chkBatch;
        if (format.value() != 1)
            user().click(format);
        user().click(sa().cmdOptionNext);
        user().type(sa().txtNewFile, name);
        user().click(sa().cmdAccept);
    }

    // A KAV file of REEDBAY up to the project and station page.
    void kavToProjects(const std::string& name = "kv")
    {
        newFile(name, true);
        user().pick(sa().lstOrganization, "REEDBAY");
        user().click(sa().cmdOrganizationAccept);
    }

    // A batch file of REEDBAY with a new trip on RIVMON, back on the project and station page.
    void batchToProjects(const std::string& name = "bt", const std::string& trip = "TRIP-1")
    {
        newFile(name);
        user().pick(sa().lstOrganization, "REEDBAY");
        user().click(sa().cmdOrganizationAccept);
        user().type(sa().txtTripID, trip);
        user().click(sa().cmdTripAccept);
        auto& t = newTrip();
        user().pick(t.lstTripProjects,
                    projectLine("REEDBAY", "RIVMON", "River Monitoring Network"));
        user().click(t.cmdTripDate);
        user().click(t.optStartDate);
        user().pickDate(t.Calendar1, base::Date{2026, 7, 3});
        user().click(t.cmdOption);
        user().click(t.cmdTripContinue);
        user().click(t.cmdContinue);
    }

    // Project RIVMON, a station, and (batch) the visit ID.
    void pickStation(const std::string& station = "RB-RIV-001", const std::string& visit = "")
    {
        user().pick(sa().lstProject, projectLine("REEDBAY", "RIVMON", "River Monitoring Network"));
        for (int i = 0; i < sa().lstStations.listCount(); ++i)
            if (base::trim(sa().lstStations.list(i).substr(0, 15)) == station)
                user().pick(sa().lstStations, i);
        if (!visit.empty())
            user().type(sa().txtVisit, visit);
    }

private:
    std::unique_ptr<TestProgram> m_tp = std::make_unique<TestProgram>();
};

}  // namespace test
