#include "display/energyview.h"

#include <QLabel>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/numbers.h"

namespace trindel::display {

namespace {

// Pixel rows of the bar panel. A row far beyond the panel looks the same as one just
// beyond it, so rows are held within one panel height of it: bars of huge energies still
// reach past the edge, and no widget is handed a coordinate its geometry would overflow.
struct Rows {
    std::int32_t bottom;
    std::int32_t clamp(std::int32_t row) const {
        const std::int32_t margin = std::max(bottom, 1);
        return std::clamp(row, -margin, bottom + margin);
    }
};

// A bar spans from the zero line to its value: up for a positive energy, down for zero or
// a negative one. Taking the upper of the two rows as the top keeps the bar on the zero line
// even for a kinetic energy that comes out negative or a scale whose ends are swapped.
void setBar(ui::ShapeControl* bar, double energy, std::int32_t y0, const Rows& rows,
            double energyMin, double& energyMax) {
    if (!bar)
        return;
    std::int32_t v = y0;
    if (std::isfinite(energy))
        v = rows.clamp(pix(rows.bottom, 0, energyMin, energyMax, energy));
    ui::setTop(bar, std::min(v, y0));
    ui::setHeight(bar, std::abs(v - y0));
}

}  // namespace

EnergyControls EnergyControls::find(const QObject& form) {
    EnergyControls c;
    c.picEnergy = form.findChild<ui::DrawingSurface*>("picEnergy");
    c.xAxis = form.findChild<ui::LineControl*>("xAxis");
    c.box_Ek1 = form.findChild<ui::ShapeControl*>("box_Ek1");
    c.box_Ep1 = form.findChild<ui::ShapeControl*>("box_Ep1");
    c.box_Ek2 = form.findChild<ui::ShapeControl*>("box_Ek2");
    c.box_Ep2 = form.findChild<ui::ShapeControl*>("box_Ep2");
    c.box_E1 = form.findChild<ui::ShapeControl*>("box_E1");
    c.box_E2 = form.findChild<ui::ShapeControl*>("box_E2");
    c.box_Ek = form.findChild<ui::ShapeControl*>("box_Ek");
    c.box_Ep = form.findChild<ui::ShapeControl*>("box_Ep");
    c.box_Etot = form.findChild<ui::ShapeControl*>("box_Etot");
    c.lblEk1 = form.findChild<QLabel*>("lblEk1");
    c.lblEp1 = form.findChild<QLabel*>("lblEp1");
    c.lblEtot1 = form.findChild<QLabel*>("lblEtot1");
    c.lblEk2 = form.findChild<QLabel*>("lblEk2");
    c.lblEp2 = form.findChild<QLabel*>("lblEp2");
    c.lblEtot2 = form.findChild<QLabel*>("lblEtot2");
    c.lblEk = form.findChild<QLabel*>("lblEk");
    c.lblEp = form.findChild<QLabel*>("lblEp");
    c.lblEtot = form.findChild<QLabel*>("lblEtot");
    return c;
}

QString energyText(double joules, const QLocale& locale) {
    // The pattern "0.00": plain digits and a plain minus sign, no grouping; only the decimal
    // separator is the user's.
    QString text = QString::number(joules, 'f', 2);
    // A small negative value would read "-0.00"; the table shows it as the zero it rounds to.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

void showEnergyTable(const EnergyControls& controls, double ek1, double ek2, double ep1, double ep2,
                     const QLocale& locale) {
    const auto show = [&locale](QLabel* label, double joules) {
        if (label)
            label->setText(energyText(joules, locale));
    };
    show(controls.lblEk1, ek1);
    show(controls.lblEk2, ek2);
    show(controls.lblEp1, ep1);
    show(controls.lblEp2, ep2);
    show(controls.lblEtot1, ep1 + ek1);
    show(controls.lblEtot2, ep2 + ek2);
    show(controls.lblEk, ek2 + ek1);
    show(controls.lblEp, ep2 + ep1);
    show(controls.lblEtot, ek2 + ek1 + ep1 + ep2);
}

// The controller first moves picTrindel up to its side-panel place (unless only the arms
// are shown); what is left is the panel's own content.
void showEnergyBars(const EnergyControls& controls, const EnergySet& e, double energyMin,
                    double& energyMax) {
    if (!controls.picEnergy)
        return;
    const Rows rows{controls.picEnergy->scaleHeight()};
    const std::int32_t y0 = rows.clamp(pix(rows.bottom, 0, energyMin, energyMax, 0.0));
    if (controls.xAxis) {
        controls.xAxis->setY1(y0);
        controls.xAxis->setY2(y0);
    }
    setBar(controls.box_Ek1, e.Ek1, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep1, e.Ep1, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ek2, e.Ek2, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep2, e.Ep2, y0, rows, energyMin, energyMax);
    setBar(controls.box_E1, e.E1, y0, rows, energyMin, energyMax);
    setBar(controls.box_E2, e.E2, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ek, e.Ek, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep, e.Ep, y0, rows, energyMin, energyMax);
    setBar(controls.box_Etot, e.Etot, y0, rows, energyMin, energyMax);
}

}  // namespace trindel::display
