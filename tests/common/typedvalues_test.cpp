// What a typed value may hold, box by box: each screen gives its boxes the rule of how their
// values are written, and a paste the file cannot carry is refused whole with the reason.
#include <gtest/gtest.h>

#include "common/TypedValues.h"
#include "support/TestProgram.h"
#include "ui/Control.h"
#include "ui/Lists.h"

namespace {

enum class File { Batch, Kav };

TEST(TypedValues, EachBoxRefusesWhatItsFileCannotCarry)
{
    struct Case {
        const char* screen;
        const char* box;
        File file;
        const char* pasted;
        const char* why;  // a word of the reason, "" when the value is kept
    };
    const Case cases[] = {
        // Written as it stands: no comma, no double quote.
        {"frmProject", "txtChainOfCustody", File::Batch, "C-7, box 2", "comma"},
        {"frmProject", "txtChainOfCustody", File::Batch, "C-7 box 2", ""},
        {"frmNewTrip", "txtTripName", File::Batch, "Spring, north reach", "comma"},
        {"frmNewTrip", "txtTripOrigin", File::Batch, "From the dam, north", "comma"},
        {"frmNewTrip", "txtStartHour", File::Batch, "7,", "comma"},
        {"frmLogon", "txtTrip", File::Batch, "RB-\"26\"", "double quote"},
        {"frmStandAlone", "txtTripID", File::Batch, "RB,26", "comma"},
        {"frmStart", "txtVisitNumber", File::Batch, "1,2", "comma"},
        {"frmActivity", "txtNewActivity", File::Batch, "FM,1", "comma"},
        {"frmActivity", "cmbSubjectTaxon", File::Batch, "Salmo, trutta", "comma"},
        {"frmSampleOptions", "txtChemicalPreservation", File::Batch, "HNO3, pH<2", "comma"},
        {"frmResult", "txtResultGroupDescription", File::Batch, "Pass 1, all sizes", "comma"},
        {"frmLabInfo", "txtLabBatchID", File::Batch, "B,7", "comma"},
        {"frmDataEntry", "txtIndividual", File::Batch, "1,2", "comma"},
        {"frmPortableDataLogger", "txtLines", File::Batch, "1,5", "comma"},
        // Written between double quotes: a comma stays, a double quote is refused.
        {"frmActivity", "txtFieldActivityComment", File::Batch, "Rain \"heavy\", 2 days",
         "double quote"},
        {"frmActivity", "txtFieldActivityComment", File::Batch, "Rain, 2 days", ""},
        {"frmNewTrip", "txtTripComments", File::Batch, "Lead said \"go\"", "double quote"},
        {"frmNewTrip", "txtTripComments", File::Batch, "Lead said:\r\ngo, now", ""},
        {"frmSample", "txtDepthMeasuredFrom", File::Batch, "Bridge, rail", ""},
        {"frmBiological", "txtTrawlComments", File::Batch, "Snagged \"twice\"", "double quote"},
        // A KAV field: no "~"; a comma and a double quote stay.
        {"frmActivity", "txtFieldActivityComment", File::Kav, "Rain \"heavy\", 2 days", ""},
        {"frmActivity", "txtFieldActivityComment", File::Kav, "Rain~heavy", "~"},
        {"frmActivity", "txtFieldActivityComment", File::Batch, "Rain~heavy", ""},
        {"frmProject", "txtChainOfCustody", File::Kav, "C-7, box 2", ""},
        {"frmLabInfo", "txtLabBatchID", File::Kav, "B~7", "~"},
        {"frmBiological", "txtTrawlComments", File::Kav, "Snagged~freed", ""},
        // Characters Windows-1252 has stay; others are refused, never written as "?".
        {"frmNewTrip", "txtTripName", File::Batch,
         "\xC5\x81"
         "eba weir",
         "Windows-1252"},
        {"frmActivity", "txtFieldActivityComment", File::Kav,
         "\xC5\x81"
         "eba weir",
         "Windows-1252"},
        {"frmNewTrip", "txtTripName", File::Batch,
         "Caf\xC3\xA9 \xE2\x82\xAC"
         "5",
         ""},
        // One line in a box of one line.
        {"frmActivity", "txtNewActivity", File::Batch, "FM\r\n1", "line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "." + c.box + " " + c.pasted);
        test::TestProgram tp;
        tp.program.work().format = {.batch = c.file == File::Batch,
                                    .kav = c.file == File::Kav,
                                    .saveKav = c.file == File::Kav};
        ui::Control* control = tp.program.find(c.screen, c.box);
        ASSERT_TRUE(control);
        const bool kept = *c.why == 0;
        std::string text, why;
        if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
            box->setText("");
            box->userEdit(c.pasted);
            text = box->text();
            why = box->refusal();
        } else {
            auto& combo = dynamic_cast<ui::ComboBox&>(*control);
            combo.setText("");
            combo.userEdit(c.pasted);
            text = combo.text();
            why = combo.refusal();
        }
        EXPECT_EQ(text, kept ? c.pasted : "") << "kept whole or refused whole";
        if (kept)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// A result or limit cell stands unquoted in a batch line and as a KAV field, in either file.
TEST(TypedValues, ACellRefusesWhatEitherFileCannotCarry)
{
    const rl::typed::Place cell{.asItStands = true, .kavField = true};
    struct Case {
        const char* typed;
        const char* why;
    } cases[] = {{"1,2", "comma"},
                 {"\"5", "double quote"},
                 {"5~", "~"},
                 {"<5", ""},
                 {"1.5E-3", ""},
                 {"\xE2\x89\xA4"
                  "5",
                  "Windows-1252"}};
    for (const Case& c : cases) {
        const std::string why = rl::typed::refusal(c.typed, cell);
        if (*c.why)
            EXPECT_NE(why.find(c.why), std::string::npos) << c.typed << ": " << why;
        else
            EXPECT_EQ(why, "") << c.typed;
    }
}

}  // namespace
