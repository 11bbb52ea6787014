// Frequency classes by physical condition: sex and life stage, the common class and its unit,
// the Pcount rows and the group's writer.
#include <array>

#include "base/Text.h"
#include "chargroups/frmResult.h"
#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "common/SubjectTaxonList.h"
#include "common/Visibility.h"
#include "records/BioGroupWriters.h"
#include "results/WriteSteps.h"

namespace rl {

namespace {

constexpr const char* kCommonClassFile = "c:\\reedlark\\physical.txt";
// The common class list offers this much of each line.
constexpr std::size_t kCommonClassWidth = 23;

struct CommonClass {
    const char* picked;
    const char* value;
};

// The classes the output file knows, as they are written after "Common Class,".
const std::array<CommonClass, 13> kCommonClasses{{
    {"Fish Fork Length", "\"Length,Fork(Fish)\""},
    {"Fish Standard Length", "\"Length,Standard(Fish)\""},
    {"Fish Total Length", "\"Length,Total(Fish)\""},
    {"Fish Otolith Age", "\"Age,Otolith(Fish)\""},
    {"Fish Scales Age", "\"Age,Scales(Fish)\""},
    {"Fish Spines Age", "\"Age,Spines(Fish)\""},
    {"Fish Vertebra Age", "\"Age,Vertebra(Fish)\""},
    {"Age", "Age"},
    {"Diameter", "Diameter"},
    {"Girth", "Girth"},
    {"Height", "Height"},
    {"Width", "Width"},
    {"Weight", "Weight"},
}};

// The unit type of a common class as written; empty when the class has none.
std::string unitType(const std::string& commonClass)
{
    const std::string whole = base::trim(commonClass);
    if (base::trim(base::left(commonClass, 4)) == "\"Age" || whole == "Age")
        return "TIME";
    if (base::trim(base::left(commonClass, 7)) == "\"Length" || whole == "Diameter" ||
        whole == "Girth" || whole == "Height" || whole == "Width")
        return "LEN";
    if (whole == "Weight")
        return "SUBST";
    return {};
}

// Lines of a list file the program is supplied with or exports; the message names the file.
std::vector<std::string> readListFile(const platform::Files& files, const std::string& path,
                                      const std::string& what, std::string& message)
{
    try {
        if (!files.exists(path)) {
            message = "The " + what + " " + path + " was not found, so its list is empty.";
            return {};
        }
        return files.readLines(path);
    } catch (const platform::FileError& e) {
        message = "The " + what + " " + path + " could not be read, so its list is empty. (" +
                  std::string(e.what()) + ")";
        return {};
    }
}

}  // namespace

// ---- sex and life stage

void frmResult::lstSex_Click()
{
    if (lstSex.listIndex() < 0)
        return;
    lblSex.setCaption(base::toUpper(lstSex.text()));
    lblSexDisplay.setCaption(lblSex.caption());
    lblPrimaryBioCondition.setCaption("");
    lblSecondaryBioCondition.setCaption("");
    chkFirstPrimary.setValue(0);
    chkSecondPrimary.setValue(0);
}

void frmResult::lstLifeStage_Click()
{
    if (lstLifeStage.listIndex() < 0)
        return;
    lblLifeStage.setCaption(base::toUpper(lstLifeStage.text()));
    lblLifestageDisplay.setCaption(lblLifeStage.caption());
    lblPrimaryBioCondition.setCaption("");
    lblSecondaryBioCondition.setCaption("");
    chkFirstPrimary.setValue(0);
    chkSecondPrimary.setValue(0);
}

void frmResult::cmbBioPhysycalBack_Click()
{
    for (ui::Label* l : {&lblSex, &lblLifeStage, &lblSexDisplay, &lblLifestageDisplay})
        l->setCaption("");
    framePhysicalCondition.setVisible(false);
    frameBiological.setVisible(true);
    cmdBioContinue.setEnabled(true);
    frameSubjectTaxon.setVisible(true);
}

// ---- common class and unit

void frmResult::cmdPhysicalConditionContinue_Click()
{
    framePhysicalCondition.setVisible(false);
    frameCommonClass.setVisible(true);
    cmbCommonClass.clear();
    std::string message;
    std::vector<std::string> classes;
    for (const std::string& line :
         readListFile(program.platform().files(), kCommonClassFile, "common class list", message))
        classes.push_back(base::utf8Left(line, kCommonClassWidth));
    cmbCommonClass.setItems(classes);
    setCommonClass("");
    cmbCommonClass.setFocus();
    if (!message.empty())
        showMessage(message);
}

void frmResult::cmbCommonClass_Click()
{
    const std::string picked = base::trim(cmbCommonClass.text());
    for (const CommonClass& c : kCommonClasses)
        if (picked == c.picked)
            setCommonClass(c.value);
    loadUnits();
}

void frmResult::loadUnits()
{
    if (work::standAlone(program.work())) {
        cmdUOM.setVisible(false);
        cmbUOM.setVisible(true);
        // The list is replaced, not cleared: the unit picked last stands until another is.
        std::string message;
        const std::vector<std::string> lines =
            readListFile(program.platform().files(), reflist::kUnitList, "unit list", message);
        cmbUOM.setItems(taxa::readSubjectTaxa(lines));
        if (!message.empty())
            showMessage(message);
        return;
    }
    const std::string type = unitType(m_commonClass);
    if (type.empty())
        return;
    // The same order on every engine: the units as HALVEN numbers them.
    if (const auto error = runQuery(program, AdodcUOM,
                                    "SELECT uom_type, short_form_name FROM tsruom WHERE "
                                    "uom_type = ? ORDER BY tsruom_is_number",
                                    {type}))
        showMessage(*error);
}

void frmResult::cmdUOM_Click()
{
    setClassUnit(base::trim(cmdUOM.text()));
    // Without a class the counts would go out without their "Common Class," line.
    if (m_commonClass.empty())
        return;
    framePcount.setVisible(true);
    txtLowerCount.setFocus();
}

void frmResult::setCommonClass(const std::string& value)
{
    if (m_commonClass == value)
        return;
    m_commonClass = value;
    commonClassChanged();
}

void frmResult::setClassUnit(const std::string& value)
{
    if (m_classUnit == value)
        return;
    m_classUnit = value;
    classUnitChanged();
}

// The counts are offered while a class and its unit are set: no class goes out without its unit.
void frmResult::commonClassChanged()
{
    const bool set = !m_commonClass.empty() && !m_classUnit.empty();
    framePcount.setVisible(set);
    if (!set)
        frameMore.setVisible(false);
}

void frmResult::classUnitChanged()
{
    const bool set = !m_commonClass.empty() && !m_classUnit.empty();
    const bool counts = !txtLowerCount.text().empty() && !txtUpperCount.text().empty() &&
                        !txtClassResultCount.text().empty();
    if (!set || !counts)
        frameMore.setVisible(false);
    framePcount.setVisible(set);
    if (set && counts)
        frameMore.setVisible(true);
}

// ---- the classes

void frmResult::pcountCounts_Change()
{
    const bool counts = !txtLowerCount.text().empty() && !txtUpperCount.text().empty() &&
                        !txtClassResultCount.text().empty();
    frameMore.setVisible(false);
    cmdPcountContinue.setEnabled(counts);
}

void frmResult::cmdPcountContinue_Click()
{
    cmdPcountContinue.setEnabled(false);
    std::vector<work::PhysicalCount> counts = m_physicalCounts;
    counts.push_back({base::trim(txtLowerCount.text()), base::trim(txtUpperCount.text()),
                      base::trim(txtClassResultCount.text())});
    setPhysicalCounts(std::move(counts));
    frameMore.setVisible(true);
}

void frmResult::setPhysicalCounts(std::vector<work::PhysicalCount> counts)
{
    m_physicalCounts = std::move(counts);
    lstPcount.setItems(records::countLines(m_physicalCounts));
}

void frmResult::cmdPcountYes_Click()
{
    frameMore.setVisible(false);
    for (ui::TextBox* t : {&txtUpperCount, &txtLowerCount, &txtClassResultCount})
        t->setText("");
    txtLowerCount.setFocus();
}

void frmResult::cmdCommonClassBack_Click()
{
    setCommonClass("");
    setClassUnit("");
    for (ui::TextBox* t : {&txtLowerCount, &txtUpperCount, &txtClassResultCount})
        t->setText("");
    setPhysicalCounts({});
    setShown({&frameMore, &framePcount, &frameCommonClass}, false);
    framePhysicalCondition.setVisible(true);
    frameBiological.setVisible(false);
}

// "No" of "Add another Pcount?": the group goes out, then the question of more groups.
void frmResult::cmdPcountNo_Click()
{
    commitBioGroup();
    try {
        steps::writeFrequencyClassGroup(program.platform(), program.document(),
                                        records::FrequencyClass::ByPhysicalCondition);
    } catch (const platform::FileError& e) {
        // The group stays on its page, to be written again.
        showMessage(fileMessage(e));
        return;
    }
    frameMoreData.setVisible(true);
    setShown({&cmdSave, &frameMore, &frameBiological}, false);
    m_groupTypeCode.clear();
    clearGroupInputs();
    clearFrequencyClassPages();
}

}  // namespace rl
