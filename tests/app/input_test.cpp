// Input off the default path, driven through the controller and by control name: numbers as
// people type them under a Swedish locale, and counters that must not wrap.

#include <cmath>
#include <functional>
#include <limits>

#include "model/numbers.h"
#include "program_fixture.h"

using trindel::frmProgram;
using trindel::PI;

namespace {

// ----------------------------------------------------------------------------------------------
// The decimal comma and the typographic minus

struct TypedCase {
    const char* field;
    QString text;
    // Which model value the field sets, and what it should hold once the field has taken effect.
    std::function<double(const frmProgram&)> value;
    double expected;
};

const QString MINUS = QString(QChar(0x2212));

TEST_F(ProgramTest, EveryFieldReadsADecimalCommaAndATypographicMinus) {
    const TypedCase cases[] = {
        {"txtArm1L", "500,5", [](const frmProgram& p) { return p.params.arm1.length; }, 0.5005},
        {"txtArm1W", "75,5", [](const frmProgram& p) { return p.params.arm1.width; }, 0.0755},
        {"txtArm1Mass", "438,25", [](const frmProgram& p) { return p.params.arm1.mass; }, 0.43825},
        {"txtArm1m", "242,5", [](const frmProgram& p) { return p.params.arm1.extraMass; }, 0.2425},
        {"txtArm1bigM", "541,5", [](const frmProgram& p) { return p.params.counterMass; }, 0.5415},
        {"txtArm1k", "0,4", [](const frmProgram& p) { return p.params.arm1.frictionHalf; }, 0.2},
        {"txtGraphTime", "2,5", [](const frmProgram& p) { return p.params.graphTime; }, 2.5},
        {"txtArm2L", "680,5", [](const frmProgram& p) { return p.params.arm2.length; }, 0.6805},
        {"txtArm2W", "70,5", [](const frmProgram& p) { return p.params.arm2.width; }, 0.0705},
        {"txtArm2Mass", "565,5", [](const frmProgram& p) { return p.params.arm2.mass; }, 0.5655},
        {"txtArm2m", "246,5", [](const frmProgram& p) { return p.params.arm2.extraMass; }, 0.2465},
        {"txtArm2k", "0,15", [](const frmProgram& p) { return p.params.arm2.frictionHalf; }, 0.075},
        {"txtArm1Pos0", MINUS + "20,5", [](const frmProgram& p) { return p.startAngle1[1]; },
         (-20.5 - 90) * PI / 180},
        {"txtArm1Rot0", MINUS + "0,5", [](const frmProgram& p) { return p.startRate1[1]; },
         -0.5 * 2 * PI},
        {"txtArm2Rot0", "1,25", [](const frmProgram& p) { return p.startRate2[1]; }, 1.25 * 2 * PI},
        {"txtArm2Pos0", MINUS + "40",
         [](const frmProgram& p) { return p.startAngle2[1] + p.startAngle1[1]; },
         (-40 - 90) * PI / 180},
        {"txtDiffPosArm1", "0,5",
         [](const frmProgram& p) { return p.startAngle1[2] - p.startAngle1[1]; }, 0.5 * PI / 180},
        {"txtDiffPosArm2", MINUS + "0,25",
         [](const frmProgram& p) { return p.startAngle2[2] - p.startAngle2[1]; }, -0.25 * PI / 180},
        {"txtDiffRotArm1", "2,5",
         [](const frmProgram& p) { return p.startRate1[2] - p.startRate1[1]; }, 2.5 * PI / 180},
        {"txtDiffRotArm2", MINUS + "1,5",
         [](const frmProgram& p) { return p.startRate2[2] - p.startRate2[1]; }, -1.5 * PI / 180},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.field);
        start();
        ctl<QCheckBox>("chk_butterfly")->click();  // the differences take effect at Start
        field(c.field)->setText(c.text);
        leave(c.field);
        program->cmdStart_Click();
        ASSERT_TRUE(running());
        EXPECT_TRUE(program->message().isEmpty()) << program->message().toStdString();
        EXPECT_NEAR(c.value(*program), c.expected, 1e-12 * std::fabs(c.expected));
    }
}

// ----------------------------------------------------------------------------------------------
// Counters

TEST_F(ProgramTest, TheBlockCountStopsAtItsLargestValue) {
    field("txtGraphTime")->setText("0.01");  // every tick ends a block
    program->cmdStart_Click();
    ASSERT_TRUE(running());
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    program->blockCount = largest - 1;
    ticks(6);
    EXPECT_EQ(program->blockCount, largest);
    EXPECT_TRUE(running());
}

}  // namespace
