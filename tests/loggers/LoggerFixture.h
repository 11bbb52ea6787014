#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace test {

using Items = std::vector<std::string>;

// The data-logger results screen as a logger run reaches it: a new logger file with its
// header and group lines, the installation, operating period and group of the run chosen.
// Instrument files lie in c:\reedlark\convert, where the folder list opens.
class LoggerTest : public ::testing::Test {
protected:
    static constexpr const char* kLoggerFile = "c:\\reedlark\\loggerfile\\sonde.txt";
    static constexpr const char* kSourceFolder = "c:\\reedlark\\convert";

    void SetUp() override
    {
        tp = std::make_unique<TestProgram>(Options{.db = &Database::sqliteDemo()->runner()});
        std::filesystem::create_directories(tp->path(kSourceFolder));
        rl::frmLogon& logon = program().frmLogon();
        logon.lblOrganizationSelect.setCaption("REEDBAY ");
        program().work().organization = rl::work::Organization("REEDBAY ");
        logon.txtNewFile.setText("sonde.txt");
        program().document().loggerWork = true;
        program().document().loggerConvert = true;
        program().document().logger = {.installation = "SONDE-01",
                                       .operatingPeriod = "SONDE01_2024B.TXT",
                                       .group = "LOGGER1",
                                       .rowIds = {"LWT", "LDO", "LPH", "LSC"}};
        writeBytes(tp->path(kLoggerFile), "header and group lines\r\n");
    }

    // An instrument file, there before the screen first lists the folder.
    void putSource(const std::string& name, const std::string& bytes)
    {
        writeBytes(tp->path(kSourceFolder) / name, bytes);
    }

    // The results screen as the group step shows it, the conversion page with it.
    rl::frmDataLoggerResults& open()
    {
        rl::frmDataLoggerResults& r = results();
        r.frameLoggerFiles.setVisible(true);
        r.frameLogDateTime.setVisible(true);
        r.show();
        return r;
    }

    // The file picked in the folder the list opens on, as a person finds it.
    void choose(const std::string& name) { user().pick(results().fileLogger, name); }

    void convert(const std::string& name)
    {
        choose(name);
        user().click(results().cmdView);
        user().click(results().cmdConvert);
    }

    std::string loggerFile() { return tp->file(kLoggerFile); }
    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }
    rl::frmDataLoggerResults& results() { return program().frmDataLoggerResults(); }

    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
