#include <map>
#include <tuple>

#include "ResetFixture.h"
#include "reset/ResetTable.h"

namespace test {
namespace {

using rl::reset::Row;
using rl::reset::Write;

// A field as one row writes it.
struct Key {
    std::string screen, field;
    Write write;
    auto operator<=>(const Key&) const = default;
};

Key keyOf(const Row& r)
{
    return {r.screen, r.field, r.write};
}

std::vector<const Row*> allRows()
{
    std::vector<const Row*> rows;
    for (const rl::reset::StepOrder& step : rl::reset::stepOrder())
        for (const rl::reset::Table* table : step.tables)
            for (const Row& row : *table)
                if (row.step == step.step)
                    rows.push_back(&row);
    return rows;
}

std::string cells(const ui::FlexGrid& g)
{
    std::string all;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            all += g.textMatrix(r, c);
    return all;
}

// What the field holds now, as the row's kind of write sees it.
std::string read(rl::Program& p, const Key& k)
{
    if (k.write == Write::Screen)
        return p.form(k.screen)->visible() ? "1" : "0";
    ui::Control& c = *p.find(k.screen, k.field);
    switch (k.write) {
        case Write::Caption:
            return c.caption();
        case Write::Text:
            if (auto* t = dynamic_cast<ui::TextBox*>(&c))
                return t->text();
            return dynamic_cast<ui::ComboBox&>(c).text();
        case Write::Value:
            return std::to_string(dynamic_cast<ui::CheckBox&>(c).value());
        case Write::Option:
            return dynamic_cast<ui::OptionButton&>(c).value() ? "1" : "0";
        case Write::Visible:
            return c.visible() ? "1" : "0";
        case Write::Enabled:
            return c.enabled() ? "1" : "0";
        case Write::Default:
            return dynamic_cast<ui::CommandButton&>(c).isDefault() ? "1" : "0";
        case Write::ClearList:
            if (auto* l = dynamic_cast<ui::ListBox*>(&c))
                return std::to_string(l->listCount());
            return std::to_string(dynamic_cast<ui::ComboBox&>(c).listCount());
        case Write::ListText:
            return dynamic_cast<ui::ListBox&>(c).text();
        case Write::ClearGrid:
            return cells(dynamic_cast<ui::FlexGrid&>(c));
        case Write::Screen:
            break;
    }
    return {};
}

// What the row leaves there.
std::string written(const Row& r)
{
    switch (r.write) {
        case Write::Caption:
        case Write::Text:
        case Write::ListText:
        case Write::ClearGrid:
            return "";
        case Write::ClearList:
            return "0";
        default:
            return std::to_string(r.value);
    }
}

// Puts into the field a value other than `r` writes, as an earlier step would have.
void fillAgainst(rl::Program& p, const Row& r)
{
    if (r.write == Write::Screen) {
        r.value ? p.form(r.screen)->hide() : p.form(r.screen)->show();
        return;
    }
    ui::Control& c = *p.find(r.screen, r.field);
    switch (r.write) {
        case Write::Caption:
            c.setCaption("from the last file");
            break;
        case Write::Text:
            if (auto* t = dynamic_cast<ui::TextBox*>(&c))
                t->setText("from the last file");
            else
                dynamic_cast<ui::ComboBox&>(c).setText("from the last file");
            break;
        case Write::Value:
            dynamic_cast<ui::CheckBox&>(c).setValue(1 - r.value);
            break;
        case Write::Option:
            dynamic_cast<ui::OptionButton&>(c).setValue(r.value == 0);
            break;
        case Write::Visible:
            c.setVisible(r.value == 0);
            break;
        case Write::Enabled:
            c.setEnabled(r.value == 0);
            break;
        case Write::Default:
            dynamic_cast<ui::CommandButton&>(c).setDefault(r.value == 0);
            break;
        case Write::ClearList:
            if (auto* l = dynamic_cast<ui::ListBox*>(&c))
                l->addItem("from the last file");
            else
                dynamic_cast<ui::ComboBox&>(c).addItem("from the last file");
            break;
        case Write::ListText: {
            auto& l = dynamic_cast<ui::ListBox&>(c);
            l.setListIndex(l.addItem("from the last file"));
            break;
        }
        case Write::ClearGrid: {
            auto& g = dynamic_cast<ui::FlexGrid&>(c);
            if (g.rows() == 0)
                g.setRows(1);
            if (g.cols() == 0)
                g.setCols(1);
            g.setTextMatrix(g.rows() - 1, g.cols() - 1, "from the last file");
            break;
        }
        case Write::Screen:
            break;
    }
}

// Fields a raised handler leaves with another value than the rows give them, by variant.
struct HandlerResult {
    Key key;
    rl::reset::Variants variants;
    std::string value;
};
const std::vector<HandlerResult>& handlerResults()
{
    namespace v = rl::reset::v;
    static const std::vector<HandlerResult> results = {
        // The unit options' Clicks write their words; the data-logger question keeps them.
        {{"frmBiological", "lblFishedDistanceUnits", Write::Caption}, v::LY | v::LN, "ft"},
        {{"frmBiological", "lblFishedDurationUnits", Write::Caption}, v::LY | v::LN, "minutes"},
        {{"frmBiological", "lblSamplingDurationUnits", Write::Caption}, v::LY | v::LN, "minutes"},
        // The emptied start time of the new trip disables its way on.
        {{"frmNewTrip", "cmdContinue", Write::Enabled}, v::all & ~(v::NB | v::NK | v::SR), "0"},
        // The emptied visit number disables its check.
        {{"frmStart", "cmdVisitCheck", Write::Enabled}, v::all & ~v::QR, "0"},
        // The stand-alone visit box emptied by the new results file disables its way on.
        {{"frmStandAlone", "cmdSave", Write::Enabled}, v::SR, "0"},
    };
    return results;
}

class ResetTables : public ResetTest,
                    public ::testing::WithParamInterface<std::tuple<ResetVariant, bool>> {};

// Every field a row names holds what its last row in the variant gives it, and every field the
// variant leaves out keeps what the last file left there, whatever the screens held.
TEST_P(ResetTables, EachRowOfTheVariantHoldsAndTheOthersKeepTheirValues)
{
    const auto [variant, standAlone] = GetParam();
    setMode(standAlone);
    const std::vector<const Row*> rows = allRows();
    std::map<Key, const Row*> last, lastOfVariant;
    for (const Row* r : rows) {
        last[keyOf(*r)] = r;
        if (rl::reset::applies(*r, variant, standAlone))
            lastOfVariant[keyOf(*r)] = r;
    }
    std::map<Key, std::string> before;
    silently([&] {
        for (const auto& [key, row] : last)
            fillAgainst(program(), lastOfVariant.count(key) ? *lastOfVariant[key] : *row);
    });
    // An option set on turns its sisters off: what was left is read once all are filled.
    for (const auto& [key, row] : last)
        before[key] = read(program(), key);

    reset(variant);

    for (const auto& [key, row] : last) {
        std::string want = lastOfVariant.count(key) ? written(*lastOfVariant[key]) : before[key];
        for (const HandlerResult& h : handlerResults())
            if (h.key == key && (h.variants & rl::reset::bit(variant)))
                want = h.value;
        EXPECT_EQ(read(program(), key), want)
            << key.screen << "." << key.field << " write " << static_cast<int>(key.write);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, ResetTables,
                         ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::Bool()),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_StandAlone" : "_Connected");
                         });

}  // namespace
}  // namespace test
