// A new starting value is checked against the parameters in force, which the refresh uses,
// not against parameters typed but not yet taken with "Visa".

#include <cmath>

#include "program_fixture.h"

namespace {

using trindel::PI;

class RefreshCheckTest : public ProgramTest {
  protected:
    void enter(const char* name, const QString& text) {
        field(name)->setText(text);
        leave(name);
    }
};

// Arm 1's mass typed as 1e300 g and not taken: with it, a spin of a million turns a second
// would have infinite kinetic energy, so Start refuses it; with the mass in force the energy
// is finite, so the refresh takes the spin, and the line says why Start would not.
TEST_F(RefreshCheckTest, ASpinTooFastOnlyForAMassNotYetTakenIsShown) {
    const double massInForce = program->params.arm1.mass;
    enter("txtArm1Mass", "1e300");
    ASSERT_EQ(program->params.arm1.mass, massInForce);
    const double turns = 1e6;
    enter("txtArm1Rot0", QString::number(turns, 'g', 17));
    EXPECT_EQ(program->startRate1[1], turns * 2 * PI);
    EXPECT_EQ(ctl<QLabel>("lblMessage")->text(), "Startvärdena ger oändlig energi.");

    // Taken with "Visa", the mass is refused with the spin, and both stay as they were.
    ctl<QPushButton>("cmdShow")->click();
    EXPECT_EQ(program->params.arm1.mass, massInForce);
    EXPECT_EQ(program->startRate1[1], turns * 2 * PI);
    EXPECT_EQ(ctl<QLabel>("lblMessage")->text(), "Startvärdena ger oändlig energi.");
}

}  // namespace
