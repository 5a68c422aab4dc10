/*
 * Turns the state of the option buttons into a ChartKind, and a ChartKind into its group, legend
 * and axis captions. Nothing is kept between calls: the buttons are looked up and the texts
 * translated each time. The plotting code relies on the groups to choose between curves over time
 * and a phase curve, and draws with colours and units that the legend and captions here have to
 * match.
 */
#include "charts/chartkind.h"

#include <QCoreApplication>
#include <QObject>
#include <QRadioButton>

namespace trindel::charts {

namespace {

// Pairs a chart with the object name of its option button; the name must equal the one in the
// form, or the chart can't be chosen.
struct KindButton {
    ChartKind kind;
    const char* button;
};

// Tested in this order; only one button per frame can be selected anyway.
constexpr KindButton CHART_BUTTONS[] = {
    {ChartKind::pos_t, "opt_pos_t"},     {ChartKind::pos2_pos1, "opt_pos2_pos1"},
    {ChartKind::w_t, "opt_w_t"},         {ChartKind::w2_w1, "opt_w2_w1"},
    {ChartKind::w1_pos1, "opt_w1_pos1"}, {ChartKind::w2_pos2, "opt_w2_pos2"},
    {ChartKind::E1_E2, "opt_E1_E2"},     {ChartKind::Ek_Ep, "opt_Ek_Ep"},
    {ChartKind::Ekp12, "opt_Ekp12"},
};

constexpr KindButton BUTTERFLY_BUTTONS[] = {
    {ChartKind::diff_pos1, "opt_diff_pos1"}, {ChartKind::diff_pos2, "opt_diff_pos2"},
    {ChartKind::diff_w1, "opt_diff_w1"},     {ChartKind::diff_w2, "opt_diff_w2"},
    {ChartKind::diff_dist, "opt_diff_dist"},
};

// The array is taken by reference so that N is deduced and both tables, of different lengths,
// share this search. The first checked button wins.
template <std::size_t N>
ChartKind selectedOf(const QObject& form, const KindButton (&buttons)[N]) {
    for (const KindButton& b : buttons) {
        // A button missing from the form counts as not selected, and the search goes on.
        const auto* option = form.findChild<QRadioButton*>(QString::fromLatin1(b.button));
        if (option && option->isChecked())
            return b.kind;
    }
    return ChartKind::none;
}

// Axis captions and legends are translated when a chart asks for them, in the language
// installed then.
struct Chart {
    Q_DECLARE_TR_FUNCTIONS(Chart)
};

LegendRow row(ui::Colour colour, const QString& text, bool bold = false) {
    return {colour, text, bold};
}

}  // namespace

// A new ChartKind must be added here or to isPhaseChart by hand: the default quietly puts it in
// neither group.
bool isTimeChart(ChartKind kind) {
    switch (kind) {
        case ChartKind::pos_t:
        case ChartKind::w_t:
        case ChartKind::E1_E2:
        case ChartKind::Ek_Ep:
        case ChartKind::Ekp12:
        case ChartKind::diff_pos1:
        case ChartKind::diff_pos2:
        case ChartKind::diff_w1:
        case ChartKind::diff_w2:
        case ChartKind::diff_dist:
            return true;
        default:
            return false;
    }
}

bool isPhaseChart(ChartKind kind) {
    switch (kind) {
        case ChartKind::pos2_pos1:
        case ChartKind::w2_w1:
        case ChartKind::w1_pos1:
        case ChartKind::w2_pos2:
            return true;
        default:
            return false;
    }
}

// placePens computes energies for the first point only for these kinds, so a chart that plots
// energies has to be listed here.
bool isEnergyChart(ChartKind kind) {
    return kind == ChartKind::E1_E2 || kind == ChartKind::Ek_Ep || kind == ChartKind::Ekp12;
}

bool isButterflyChart(ChartKind kind) {
    return kind == ChartKind::diff_pos1 || kind == ChartKind::diff_pos2 ||
           kind == ChartKind::diff_w1 || kind == ChartKind::diff_w2 || kind == ChartKind::diff_dist;
}

ChartKind chartKindFromButtons(const QObject& form, bool butterflyOn) {
    return butterflyOn ? selectedOf(form, BUTTERFLY_BUTTONS) : selectedOf(form, CHART_BUTTONS);
}

// Rows are filled from the top, and those not given keep an empty text, which showLegend takes as
// hidden. The colours must be the ones timeSeries and phasePoint draw with.
ChartLegend legendOf(ChartKind kind) {
    const LegendRow arm1 = row(ARM1_COLOUR, Chart::tr("Arm1")),
                    arm2 = row(ARM2_COLOUR, Chart::tr("Arm2"));
    const LegendRow total = row(TOTAL_COLOUR, Chart::tr("Totalt"));
    switch (kind) {
        case ChartKind::pos_t:
        case ChartKind::w_t:
            return {{arm1, arm2}};
        case ChartKind::E1_E2:
            return {{arm1, arm2, total}};
        case ChartKind::Ek_Ep:
            return {{row(KINETIC_COLOUR, Chart::tr("Kinetisk")),
                     row(POTENTIAL_COLOUR, Chart::tr("Läges")), total}};
        case ChartKind::Ekp12:
            // The kinetic rows are bold because their curves are the wide ones.
            return {{row(ARM1_COLOUR, Chart::tr("Kin. Arm1"), true),
                     row(ARM1_COLOUR, Chart::tr("Pot.")),
                     row(ARM2_COLOUR, Chart::tr("Kin. Arm2"), true),
                     row(ARM2_COLOUR, Chart::tr("Pot."))}};
        case ChartKind::w1_pos1:
            return {{arm1}};
        case ChartKind::w2_pos2:
            // Arm 2 on its own takes the first row, so no gap is left above it.
            return {{arm2}};
        case ChartKind::diff_pos1:
        case ChartKind::diff_pos2:
        case ChartKind::diff_w1:
        case ChartKind::diff_w2:
            return {{row(ORIGINAL_COLOUR, Chart::tr("Original")),
                     row(COPY_COLOUR, Chart::tr("Kopia"))}};
        default:
            // One black curve needs no legend.
            return {};
    }
}

// The units follow armValues, which divides radians by 6.2831853: a rate of 12.5663706 rad/s is
// plotted as 2 varv/s. Energies are plotted in joules as they are.
AxisCaptions axisCaptionsOf(ChartKind kind) {
    const QString TIME = Chart::tr("Tid (s)");
    const QString POSITION = Chart::tr("Läge (varv)");
    const QString ROTATION = Chart::tr("Rotation (varv/s)");
    const QString ENERGY = Chart::tr("Energi (J)");
    switch (kind) {
        case ChartKind::pos_t:
        case ChartKind::diff_pos1:
        case ChartKind::diff_pos2:
            return {TIME, POSITION};
        case ChartKind::w_t:
        case ChartKind::diff_w1:
        case ChartKind::diff_w2:
            return {TIME, ROTATION};
        case ChartKind::E1_E2:
        case ChartKind::Ek_Ep:
        case ChartKind::Ekp12:
            return {TIME, ENERGY};
        case ChartKind::pos2_pos1:
            // The horizontal caption comes first, so arm 1 leads here although the kind's name
            // starts with pos2; phasePoint puts pos1 on the horizontal axis.
            return {Chart::tr("arm1 (varv)"), Chart::tr("arm2 (varv)")};
        case ChartKind::w2_w1:
            return {Chart::tr("arm1 (varv/s)"), Chart::tr("arm2 (varv/s)")};
        case ChartKind::w1_pos1:
        case ChartKind::w2_pos2:
            return {POSITION, ROTATION};
        case ChartKind::diff_dist:
            // The distance stays in radians, unlike the other angles, and its logarithm is
            // plotted: 0.01 rad stands at -2.
            return {TIME, Chart::tr("log10 avstånd (rad)")};
        default:
            return {};
    }
}

}  // namespace trindel::charts
