// The additional location point of the visit.
#include "base/Text.h"
#include "visit/frmStart.h"

namespace rl {

namespace {

const char* const kWellQuery =
    "SELECT tsmwell_is_number, id_number, tsmwell_org_id FROM tsmwell "
    "WHERE RTRIM(tsmwell_org_id) = ? AND tsmwell_is_number = CAST(? AS INTEGER)";

const char* const kPipeQuery =
    "SELECT tsmpipe_is_number, id_number, tsmpipe_org_id FROM tsmpipe "
    "WHERE RTRIM(tsmpipe_org_id) = ? AND tsmpipe_is_number = CAST(? AS INTEGER)";

bool isSequenceType(const std::string& type)
{
    return type == "TRANS SAMPLING" || type == "TRANSECT ORIGIN" || type == "GRID ORIGIN" ||
           type == "BOUNDARY" || type == "SAMPLING";
}

}  // namespace

void frmStart::MSHFlexALP_Click()
{
    const int row = MSHFlexALP.row();
    m_pointNumber.clear();
    const std::string type = MSHFlexALP.textMatrix(row, 0);
    m_locationListed = type;
    lblALP.setCaption(base::trim(type));

    if (isSequenceType(lblALP.caption())) {
        const std::string sequence = base::trim(MSHFlexALP.textMatrix(row, 1));
        m_pointNumber = sequence;
        lblAlpPoint.setCaption(sequence);
        m_sequence = sequence;
    }
    if (lblALP.caption() == "WELL HEAD") {
        m_pointNumber = base::trim(MSHFlexALP.textMatrix(row, 3));
        lblAlpPoint.setCaption(m_pointNumber);
        m_sequence.clear();
        lookUpPointId(AdodcWellhead, kWellQuery);
    }
    if (lblALP.caption() == "END OF PIPE") {
        m_pointNumber = base::trim(MSHFlexALP.textMatrix(row, 2));
        lblAlpPoint.setCaption(m_pointNumber);
        m_sequence.clear();
        lookUpPointId(AdodcPipe, kPipeQuery);
    }
    // The point picked leads on; the station's step is behind it.
    cmdAlpNext.setEnabled(true);
    cmdKavNext.setEnabled(false);
    if (m_pointForVisit)
        cmdSave.setEnabled(true);
}

// The well's or pipe's ID number in place of its internal number; a point that the lookup
// does not find keeps its internal number.
bool frmStart::lookUpPointId(ui::DataControl& data, const std::string& sql)
{
    if (m_pointNumber.empty())
        return false;
    if (!runOrReport(data, sql, {program.work().organization.id(), base::trim(m_pointNumber)}))
        return false;
    if (data.recordset().rows.empty())
        return false;
    lblAlpPoint.setCaption(base::trim(data.recordset().text(0, "id_number")));
    return true;
}

void frmStart::cmdALPSkip_Click()
{
    // Nothing of the point cleared is written: not its type, point or sequence.
    forgetLocationPoint();
    MSHFlexALP.forgetPick();
    // "Clear" is the choice of no point: it leads on as a pick does.
    cmdAlpNext.setEnabled(true);
    cmdKavNext.setEnabled(false);
    if (m_pointForVisit)
        cmdSave.setEnabled(true);
}

void frmStart::forgetLocationPoint()
{
    m_pointNumber.clear();
    lblALP.setCaption("");
    lblAlpPoint.setCaption("");
    m_sequence.clear();
    m_locationListed.clear();
}

void frmStart::cmdAlpNext_Click()
{
    if (m_pointForVisit) {
        // The visit's date was settled with the visit.
        cmdSave.setEnabled(true);
        return;
    }
    if (batchMode())
        frameChangeDate.setVisible(true);
    if (kavMode()) {
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(true);
    }
}

}  // namespace rl
