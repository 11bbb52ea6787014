#include "RoadFixture.h"

#include "support/KavRecords.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// A sample's laboratory group whose results change after the first "Add Lab Info =>": the
// file and the laboratory page hold the results as they stand on result entry.
class LabSecondWayInRoad : public ConnectedRoad {
protected:
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    rl::frmLabInfo& lab() { return program().frmLabInfo(); }

    // A grab sample RIV2-S1 at the second river station with Tom Brennan as its collector, its
    // details saved, on to the result grid of the laboratory group LABNUT.
    void toLaboratoryGroup(bool kav)
    {
        if (kav) {
            riverKavVisit("lab");
        } else {
            newFile(logon().mnuNewBatch, "lab");
            pickOrganization();
            existingTrip("RB-2024-SPRING");
            riverVisit("RB-RIV-002", "2");
        }
        activity("RIV2-S1", true, "Routine Sample");
        auto& smp = program().frmSample();
        user().openMenu(smp.mnuSampleSpecifications);
        pick(smp.MSHFlexSampleCollection, "GRAB-01");
        pick(smp.MSHFlexGear, "VANDORN-2L");
        pick(smp.MSHFlexGearConfiguration, "VD-SURF");
        user().click(smp.cmdContinue);
        auto& o = program().frmSampleOptions();
        user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        pick(o.MSHFlexPerson, "Brennan");
        user().click(o.cmdNext);
        saveDetails();
        user().click(program().frmResult().cmdContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind("LABNUT\t", 0) == 0)
                user().pick(groups.lstGroups, i);
        user().click(groups.cmdNext);
        ASSERT_TRUE(entry().visible());
        ASSERT_GE(entry().MSFlexresult.rows(), 2);
    }

    // The result of grid row `row` erased and `value` typed in its place.
    void retypeResult(int row, const std::string& value)
    {
        ui::FlexGrid& grid = entry().MSFlexresult;
        user().clickCell(grid, row, 3);
        for (std::size_t i = grid.textMatrix(row, 3).size(); i > 0; --i)
            user().key(grid, ui::keys::Back, '\b');
        user().typeInto(grid, value);
    }

    // A limit of the limits grid's row `row`, column `col`, erased and typed anew.
    void retypeLimit(int row, int col, const std::string& value)
    {
        ui::FlexGrid& grid = lab().MSFlexLab;
        user().clickCell(grid, row, col);
        for (std::size_t i = grid.textMatrix(row, col).size(); i > 0; --i)
            user().key(grid, ui::keys::Back, '\b');
        user().typeInto(grid, value);
    }

    // The laboratory page's result column.
    std::vector<std::string> labResults()
    {
        std::vector<std::string> shown;
        for (int r = 0; r < lab().MSFlexLab.rows(); ++r)
            shown.push_back(lab().MSFlexLab.textMatrix(r, 3));
        return shown;
    }

    // The road of the fault: 1.5 typed, the laboratory, batch B1, certification and a detection
    // limit of 0.01 given; 1.5 changed to 2.5 and 0.7 typed on the second row; the second way in
    // changes the batch to B2 and the limit to 0.02; saved.
    void resultsChangedAfterTheFirstLabInfo()
    {
        user().clickCell(entry().MSFlexresult, 0, 3);
        user().typeInto(entry().MSFlexresult, "1.5");
        user().click(entry().cmdLabTest);
        ASSERT_TRUE(lab().visible());
        EXPECT_EQ(labResults(), (std::vector<std::string>{"1.5", "", ""}));
        pick(lab().MSHFlexLab, "RBLAB");
        user().type(lab().txtLabBatchID, "B1");
        user().click(lab().chkLabCertifiedYes);
        retypeLimit(0, 4, "0.01");
        user().click(lab().cmdReturn);
        ASSERT_TRUE(entry().visible());

        retypeResult(0, "2.5");
        retypeResult(1, "0.7");
        user().click(entry().cmdLabTest);
        ASSERT_TRUE(lab().visible());
        EXPECT_EQ(labResults(), (std::vector<std::string>{"2.5", "0.7", ""}))
            << "the second way in shows the results as they stand";
        EXPECT_EQ(lab().MSFlexLab.textMatrix(0, 4), "0.01");
        EXPECT_EQ(lab().txtLabBatchID.text(), "B1");
        user().retype(lab().txtLabBatchID, "B2");
        retypeLimit(0, 4, "0.02");
        user().click(lab().cmdReturn);
        ASSERT_TRUE(entry().visible());
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
        ASSERT_TRUE(entry().frameEnterMoreData.seen());
    }
};

TEST_P(LabSecondWayInRoad, ABatchFileHoldsEachResultAsLastTypedWithTheLaboratoryAsLastGiven)
{
    toLaboratoryGroup(false);
    const std::string rows[] = {entry().MSFlexresult.textMatrix(0, 0),
                                entry().MSFlexresult.textMatrix(1, 0)};
    const std::string before = batch("lab");
    resultsChangedAfterTheFirstLabInfo();
    const std::string laboratory =
        "Result Lab ID,RBLAB,\r\nLab Batch ID,B2,\r\nLab Certification,Y,\r\n";
    EXPECT_EQ(batch("lab"), before + "Result," + rows[0] + ",2.5,\r\n" + laboratory +
                                "Detection/Quantification Limit Units,mg/l,\r\n"
                                "Detection Limit,0.02,\r\n"
                                "Result," +
                                rows[1] + ",0.7,\r\n" + laboratory);
}

TEST_P(LabSecondWayInRoad, AKavFileHoldsEachResultAsLastTypedWithTheLaboratoryAsLastGiven)
{
    toLaboratoryGroup(true);
    const std::string rows[] = {entry().MSFlexresult.textMatrix(0, 0),
                                entry().MSFlexresult.textMatrix(1, 0)};
    resultsChangedAfterTheFirstLabInfo();
    const std::vector<Lines> records = kavRecords(tp->file("c:\\reedlark\\kav\\lab.txt"));
    std::vector<Lines> results;
    for (const Lines& r : records)
        if (r.size() > 53 && r[5] == "RIV2-S1")
            results.push_back(r);

    ASSERT_EQ(results.size(), 2u) << tp->file("c:\\reedlark\\kav\\lab.txt");
    // The laboratory, batch, certification, detection limit, row ID and result (numbered from 1).
    const auto at = [](const Lines& r) {
        Lines picked;
        for (std::size_t f : {41, 42, 43, 49, 53, 54})
            picked.push_back(r.at(f - 1));
        return picked;
    };
    EXPECT_EQ(at(results[0]), (Lines{"RBLAB", "B2", "Y", "0.02", rows[0], "2.5"}));
    EXPECT_EQ(at(results[1]), (Lines{"RBLAB", "B2", "Y", "", rows[1], "0.7"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, LabSecondWayInRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
