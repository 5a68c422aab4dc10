#pragma once
// The energy table as screen readers are given it: one table of 3 x 3 energies in joules, its
// rows headed Arm1, Arm2 and Båda, its columns E_k, E_p and E_tot, read from the labels the
// window shows. The labels themselves are not given to readers on their own, and tell them
// nothing as their values change, so that a run does not flood a reader with new values; a
// reader that reads the table is given the values the window shows at that moment.

#include "display/energyview.h"

namespace trindel::display {

// Installs the table's interface for the frame named frameEnergy, before the window is made.
// Once is enough; further calls do nothing.
void installEnergyTableAccess();

// Keeps the table's labels quiet as their values change.
void quietEnergyCells(const EnergyControls& controls);

}  // namespace trindel::display
