// The questions after a frequency-class group: more taxon abundance data for the activity, then
// other types of data. "Yes" and "No" only record the answer; "Continue =>" acts on it.
#include "chargroups/frmResult.h"

namespace rl {

void frmResult::cmdMoreData_Click()
{
    m_moreTaxon = true;
    cmdMoreTaxonContinue.setEnabled(true);
    cmdMoreTaxonContinue.setFocus();
}

void frmResult::cmdNoMoreData_Click()
{
    m_moreTaxon = false;
    cmdMoreTaxonContinue.setEnabled(true);
}

// Either answer clears the group just written; the common class and unit stay for the next one.
void frmResult::cmdMoreTaxonContinue_Click()
{
    cmdMoreTaxonContinue.setEnabled(false);
    if (m_moreTaxon)
        frameBiological.setVisible(true);
    else
        frameMoreNonTaxonData.setVisible(true);
    frameMoreData.setVisible(false);

    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP, &chkSTI})
        box->setValue(0);
    m_groupTypeCode.clear();
    m_typeIndicator.clear();
    txtCount.setText("");
    cmbSubjectTaxon.setText("");
    txtSpeciesNumber.setText("");
    txtResultGroupDescription.setText("");
    for (ui::Label* l : {&lblSex, &lblLifeStage, &lblSexDisplay, &lblLifestageDisplay,
                         &lblPrimaryBioCondition, &lblSecondaryBioCondition, &lblSexSelection})
        l->setCaption("");
    txtBCount.setText("");
    lblSelectedLifestage.setCaption("");
    cmbCommonClass.setText("");
    setPhysicalCounts({});
    m_moreTaxon = false;
}

void frmResult::offerMoreTaxonAbundance()
{
    frameBiological.setVisible(true);
    frameMoreData.setVisible(false);
    for (ui::CheckBox* b : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP, &chkSTI})
        b->setValue(0);
    m_groupTypeCode.clear();
    m_typeIndicator.clear();
    for (ui::Label* l :
         {&lblSex, &lblLifeStage, &lblSexDisplay, &lblLifestageDisplay, &lblPrimaryBioCondition,
          &lblSecondaryBioCondition, &lblSexSelection, &lblSelectedLifestage})
        l->setCaption("");
    txtCount.setText("");
    cmbSubjectTaxon.setText("");
    txtSpeciesNumber.setText("");
    txtResultGroupDescription.setText("");
    cmbCommonClass.setText("");
    setPhysicalCounts({});
}

void frmResult::cmdMoreOtherData_Click()
{
    cmdOtherData.setEnabled(true);
    m_otherData = true;
}

void frmResult::cmdNoMoreOtherData_Click()
{
    cmdOtherData.setEnabled(true);
    m_otherData = false;
}

}  // namespace rl
