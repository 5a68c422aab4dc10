#pragma once
// The energy display: nine bars on a common zero line in picEnergy, and the table of
// energies in joules in frameEnergy.

#include <QLocale>
#include <QString>

#include "model/energy.h"
#include "ui/controls.h"
#include "ui/surface.h"

class QLabel;
class QObject;
class QWidget;

namespace trindel::display {

// The controls the energy display moves and writes, found by name in the main window.
// A control the window lacks stays nullptr and is left out.
struct EnergyControls {
    ui::DrawingSurface* picEnergy = nullptr;
    ui::LineControl* xAxis = nullptr;
    ui::ShapeControl* box_Ek1 = nullptr;
    ui::ShapeControl* box_Ep1 = nullptr;
    ui::ShapeControl* box_Ek2 = nullptr;
    ui::ShapeControl* box_Ep2 = nullptr;
    ui::ShapeControl* box_E1 = nullptr;
    ui::ShapeControl* box_E2 = nullptr;
    ui::ShapeControl* box_Ek = nullptr;
    ui::ShapeControl* box_Ep = nullptr;
    ui::ShapeControl* box_Etot = nullptr;
    QLabel* lblEk1 = nullptr;
    QLabel* lblEp1 = nullptr;
    QLabel* lblEtot1 = nullptr;
    QLabel* lblEk2 = nullptr;
    QLabel* lblEp2 = nullptr;
    QLabel* lblEtot2 = nullptr;
    QLabel* lblEk = nullptr;
    QLabel* lblEp = nullptr;
    QLabel* lblEtot = nullptr;
    // The table's frame and the heads over its three columns, which follow the columns' widths.
    QWidget* frameEnergy = nullptr;
    QLabel* lblHeadEk = nullptr;
    QLabel* lblHeadEp = nullptr;
    QLabel* lblHeadEtot = nullptr;

    static EnergyControls find(const QObject& form);
};

// An energy as the table writes it, in the pattern "0.00": two decimals, at least one digit
// before the locale's decimal separator, "-" for a negative value, no digit grouping. A value
// that rounds to zero is written without a minus sign ("0,00", never "-0,00").
QString energyText(double joules, const QLocale& locale = QLocale());

// An energy in exponent form, two decimals and a signed exponent of at least two digits, with the
// locale's decimal separator: "6,73E+25". A value that is not finite is written as energyText
// writes it.
QString energyExponentText(double joules, const QLocale& locale = QLocale());

// Fills the nine cells of the table; the sums are formed here from the unrounded values. Every
// text is shown whole: a column too narrow for its longest text widens into the room the frame
// has to its right, and a text that still does not fit is drawn narrower, then smaller, until it
// does. A value longer than 12 characters in the pattern "0.00", or one that would have to be
// drawn smaller than three quarters of the table's font and is narrower in exponent form, is
// written in exponent form instead.
// Texts that fit keep the table as the layout made it.
void showEnergyTable(const EnergyControls& controls, double ek1, double ek2, double ep1, double ep2,
                     const QLocale& locale = QLocale());

// Sets the zero line and the nine bars from the energies on the scale energyMin (the bottom
// row of picEnergy) to energyMax (row 0). A scale narrower than 0.00001 is widened by
// raising energyMax, which keeps the raised value. A non-finite energy gives a bar of
// height 0 on the zero line.
void showEnergyBars(const EnergyControls& controls, const EnergySet& energies, double energyMin,
                    double& energyMax);

}  // namespace trindel::display
