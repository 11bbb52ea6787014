#pragma once

#include "context/Screen.h"

namespace rl {

class frmActivity : public Screen {
public:
    explicit frmActivity(Program& program);

    // Fields other screens write
    ui::Frame frameCalendar{*this, "frameCalendar"};
    ui::Label lblActStartDate{*this, "lblActStartDate"};
    ui::Label lblActStartTime{*this, "lblActStartTime"};
    ui::Label lblActStartTimeZone{*this, "lblActStartTimeZone"};
    ui::Label lblActStopDate{*this, "lblActStopDate"};
    ui::Label lblActStopTime{*this, "lblActStopTime"};
    ui::Label lblActStopTimeZone{*this, "lblActStopTimeZone"};
    ui::Frame frameBiological{*this, "frameBiological", nullptr, "Biological Medium"};
    ui::CheckBox chkIndividual{*this, "chkIndividual", &frameBiological, "Individual"};
    ui::CheckBox chkTaxonAbundance{*this, "chkTaxonAbundance", &frameBiological, "Taxon Abundance"};
    ui::CheckBox chkTissue{*this, "chkTissue", &frameBiological, "Tissue"};
    ui::Label lblCommunity{*this, "lblCommunity", &frameBiological};
    ui::ComboBox cmbSubjectTaxon{*this, "cmbSubjectTaxon", &frameBiological};
    ui::TextBox txtSpeciesNumber{*this, "txtSpeciesNumber", &frameBiological};
    ui::Label lblBioPart{*this, "lblBioPart", &frameBiological};
    ui::Frame frameBioView{*this, "frameBioView", nullptr, "Biological Activity Details"};
    ui::Label lblIntentDisplay{*this, "lblIntentDisplay", &frameBioView};
    ui::Label lblCommunityView{*this, "lblCommunityView", &frameBioView};
    ui::Label lblSubjectTaxonView{*this, "lblSubjectTaxonView", &frameBioView};
    ui::Label lblSpeciesNumberView{*this, "lblSpeciesNumberView", &frameBioView};
    ui::Label lblBioPartView{*this, "lblBioPartView", &frameBioView};
    ui::CheckBox chkSubjectTaxon{*this, "chkSubjectTaxon"};
};

}  // namespace rl
