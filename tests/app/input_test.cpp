// Input off the default path, driven through the controller and by control name: numbers as
// people type them under a Swedish locale, and counters that must not wrap.

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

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
// Starting values whose energies are not finite

const char* const ENERGY_CELLS[] = {"lblEk1",   "lblEp1", "lblEtot1", "lblEk2", "lblEp2",
                                    "lblEtot2", "lblEk",  "lblEp",    "lblEtot"};

class InputTest : public ProgramTest {
  protected:
    QStringList table() const {
        QStringList texts;
        for (const char* cell : ENERGY_CELLS)
            texts << ctl<QLabel>(cell)->text();
        return texts;
    }
    struct Shown {
        double angle1, angle2, rate1, rate2;
        QStringList table;
        QImage arms;
        int etotTop, etotHeight;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const {
        const auto* etot = ctl<QWidget>("box_Etot");
        return {program->startAngle1[1],
                program->startAngle2[1],
                program->startRate1[1],
                program->startRate2[1],
                table(),
                arms(),
                etot->y(),
                etot->height()};
    }
};

// A huge rate, or an everyday one on a huge arm, overflows the energies; leaving the field
// keeps the starting state shown before, and says why.
TEST_F(InputTest, LeavingAFieldRefusesStartingValuesWithoutFiniteEnergies) {
    const struct {
        const char* length;  // arm 1's length, applied with "Visa" first
        const char* field;
        const char* text;
    } cases[] = {
        {"670", "txtArm1Rot0", "1e200"}, {"670", "txtArm2Rot0", "-1e200"},
        {"670", "txtArm1Rot0", "1e160"}, {"670", "txtArm2Rot0", "1e155"},
        {"1e78", "txtArm1Rot0", "1e80"}, {"1e78", "txtArm1Rot0", "-3e80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " mm, " << c.field << " = " << c.text);
        start();
        field("txtArm1L")->setText(c.length);
        program->cmdShow_Click();
        ASSERT_TRUE(program->message().isEmpty()) << program->message().toStdString();
        const Shown before = shown();

        field(c.field)->setText(c.text);
        leave(c.field);
        EXPECT_EQ(program->message(), "Startvärdena ger oändlig energi.");
        EXPECT_TRUE(shown() == before);
        for (const QString& cell : table())
            EXPECT_FALSE(cell.contains("inf") || cell.contains("nan")) << cell.toStdString();
        // Start refuses the same values, and so does "Visa".
        program->cmdStart_Click();
        EXPECT_FALSE(running());
        program->cmdShow_Click();
        EXPECT_TRUE(shown() == before);
        EXPECT_EQ(program->message(), "Startvärdena ger oändlig energi.");
    }
}

// The other way round: a rate that is fine on the arm in force, and a length that "Visa"
// would apply with it.
TEST_F(InputTest, ShowRefusesAHugeLengthThatTheRateCannotTurn) {
    field("txtArm1Rot0")->setText("1e80");
    leave("txtArm1Rot0");
    ASSERT_TRUE(program->message().isEmpty());
    const Shown before = shown();
    field("txtArm1L")->setText("1e78");
    leave("txtArm1L");
    EXPECT_EQ(program->message(), "Startvärdena ger oändlig energi.");
    program->cmdShow_Click();
    EXPECT_EQ(program->message(), "Startvärdena ger oändlig energi.");
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.67);
    EXPECT_TRUE(shown() == before);
    // Back to an everyday length, the line clears and "Visa" takes it.
    field("txtArm1L")->setText("500");
    leave("txtArm1L");
    EXPECT_TRUE(program->message().isEmpty());
    program->cmdShow_Click();
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.5);
}

// ----------------------------------------------------------------------------------------------
// Negative sizes, masses and friction; the message line follows the fields

struct NegativeCase {
    const char* field;
    const char* caption;
    int arm;
    std::function<double(const frmProgram&)> value;
};

const NegativeCase NEGATIVE_CASES[] = {
    {"txtArm1L", "Längd (mm)", 1, [](const frmProgram& p) { return p.params.arm1.length; }},
    {"txtArm1W", "Bredd (mm)", 1, [](const frmProgram& p) { return p.params.arm1.width; }},
    {"txtArm1Mass", "Massa (g)", 1, [](const frmProgram& p) { return p.params.arm1.mass; }},
    {"txtArm1m", "Extravikt (g)", 1, [](const frmProgram& p) { return p.params.arm1.extraMass; }},
    {"txtArm1k", "Friktion (1/s)", 1,
     [](const frmProgram& p) { return p.params.arm1.frictionHalf; }},
    {"txtArm1bigM", "Motvikt (g)", 1, [](const frmProgram& p) { return p.params.counterMass; }},
    {"txtArm2L", "Längd (mm)", 2, [](const frmProgram& p) { return p.params.arm2.length; }},
    {"txtArm2W", "Bredd (mm)", 2, [](const frmProgram& p) { return p.params.arm2.width; }},
    {"txtArm2Mass", "Massa (g)", 2, [](const frmProgram& p) { return p.params.arm2.mass; }},
    {"txtArm2m", "Extravikt (g)", 2, [](const frmProgram& p) { return p.params.arm2.extraMass; }},
    {"txtArm2k", "Friktion (1/s)", 2,
     [](const frmProgram& p) { return p.params.arm2.frictionHalf; }},
};

QString negativeMessage(const NegativeCase& c) {
    return QString("%1 för arm %2 kan inte vara negativ.")
        .arg(QString::fromUtf8(c.caption))
        .arg(c.arm);
}

TEST_F(InputTest, NegativeValuesAreRefusedWithTheFieldNamed) {
    for (const NegativeCase& c : NEGATIVE_CASES) {
        for (const QString& text : {QString("-5"), MINUS + "0,5", QString("-1e400")}) {
            SCOPED_TRACE(testing::Message() << c.field << " = " << text.toStdString());
            start();
            const double inForce = c.value(*program);
            const QString kept = field(c.field)->text();
            field(c.field)->setText(text);
            leave(c.field);
            const QString expected = text == "-1e400" ? QString("%1 för arm %2 är för stor.")
                                                            .arg(QString::fromUtf8(c.caption))
                                                            .arg(c.arm)
                                                      : negativeMessage(c);
            EXPECT_EQ(program->message(), expected);
            program->cmdShow_Click();
            EXPECT_EQ(program->message(), expected);
            program->cmdStart_Click();
            EXPECT_FALSE(running());
            EXPECT_EQ(program->message(), expected);
            EXPECT_EQ(c.value(*program), inForce);
            // Put right, the line clears as the field is left, and Start runs.
            field(c.field)->setText(kept);
            leave(c.field);
            EXPECT_TRUE(program->message().isEmpty()) << program->message().toStdString();
            program->cmdStart_Click();
            EXPECT_TRUE(running());
        }
    }
}

TEST_F(InputTest, ARefusedStartLeavesTheRunGoing) {
    program->cmdStart_Click();
    ticks(5);
    const double sample = program->block.angle1(1, 5000);
    field("txtArm2Mass")->setText("-565");
    program->cmdStart_Click();
    EXPECT_EQ(program->message(), "Massa (g) för arm 2 kan inte vara negativ.");
    EXPECT_TRUE(running());
    EXPECT_EQ(program->playIndex, 100);
    EXPECT_EQ(program->block.angle1(1, 5000), sample);
    EXPECT_DOUBLE_EQ(program->params.arm2.mass, 0.565);
}

// A negative friction takes effect at a refresh like any friction, so the refresh is refused
// and the starting state stays as it was.
TEST_F(InputTest, ANegativeFrictionHoldsBackTheNextRefresh) {
    const double angle = program->startAngle1[1];
    field("txtArm2k")->setText("-0.4");
    leave("txtArm2k");
    field("txtArm1Pos0")->setText("10");
    leave("txtArm1Pos0");
    EXPECT_EQ(program->message(), "Friktion (1/s) för arm 2 kan inte vara negativ.");
    EXPECT_EQ(program->startAngle1[1], angle);
    EXPECT_EQ(program->params.arm2.frictionHalf, 0.0);
    ctl<QScrollBar>("scr_m1Pos")->setValue(80);
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 0.1675);
    EXPECT_EQ(program->message(), "Friktion (1/s) för arm 2 kan inte vara negativ.");
    field("txtArm2k")->setText("0.4");
    leave("txtArm2k");
    EXPECT_TRUE(program->message().isEmpty());
    // Leaving the friction field took nothing; the next refresh takes both fields.
    EXPECT_EQ(program->params.arm2.frictionHalf, 0.0);
    leave("txtArm1Pos0");
    EXPECT_DOUBLE_EQ(program->params.arm2.frictionHalf, 0.2);
    EXPECT_DOUBLE_EQ(program->startAngle1[1], (10 - 90) * PI / 180);
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 0.8 * 0.335);
}

// The line shows the first problem of the fields as they stand, in the window's order,
// whichever field was left last.
TEST_F(InputTest, TheMessageLineFollowsTheFields) {
    const struct {
        const char* field;
        const char* text;
        const char* leaveField;  // the field left afterwards
        const char* message;     // the line then; "" for none
    } steps[] = {
        {"txtArm2W", "-70", "txtArm2W", "Bredd (mm) för arm 2 kan inte vara negativ."},
        // An unrelated field left, of either kind: the problem still holds.
        {"txtArm1Pos0", "30", "txtArm1Pos0", "Bredd (mm) för arm 2 kan inte vara negativ."},
        {"txtGraphTime", "10", "txtGraphTime", "Bredd (mm) för arm 2 kan inte vara negativ."},
        // A problem earlier in the window comes first, wherever it was typed.
        {"txtArm1Mass", "-438", "txtArm1Mass", "Massa (g) för arm 1 kan inte vara negativ."},
        {"txtGraphTime", "0", "txtGraphTime", "Massa (g) för arm 1 kan inte vara negativ."},
        {"txtArm1Mass", "438", "txtArm1Mass", "GrafTid måste vara minst 0.001 s."},
        {"txtGraphTime", "5", "txtGraphTime", "Bredd (mm) för arm 2 kan inte vara negativ."},
        {"txtArm1Rot0", "1e400", "txtArm2W", "Bredd (mm) för arm 2 kan inte vara negativ."},
        {"txtArm2W", "70", "txtArm2W", "Ett startvärde är för stort."},
        {"txtArm1Rot0", "-0.3", "txtArm1Rot0", ""},
        // Zero is no problem for any of them.
        {"txtArm1m", "0", "txtArm1m", ""},
        {"txtArm1k", "-0", "txtArm1k", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.field << " = " << s.text << ", left " << s.leaveField);
        field(s.field)->setText(s.text);
        leave(s.leaveField);
        EXPECT_EQ(program->message(), QString::fromUtf8(s.message));
    }
}

// ----------------------------------------------------------------------------------------------
// Texts that are not one number

const char* const NOT_NUMBERS[] = {"abc", "", "12abc", "5 00", " 6 0", "0x10", "0.1.2", "-", "1e"};

struct FieldCase {
    const char* field;
    const char* message;
    // The value in force that the field would set.
    std::function<double(const frmProgram&)> value;
};

const FieldCase NOT_NUMBER_CASES[] = {
    {"txtArm1L", "Längd (mm) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.arm1.length; }},
    {"txtArm1W", "Bredd (mm) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.arm1.width; }},
    {"txtArm1Mass", "Massa (g) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.arm1.mass; }},
    {"txtArm1m", "Extravikt (g) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.arm1.extraMass; }},
    {"txtArm1k", "Friktion (1/s) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.arm1.frictionHalf; }},
    {"txtArm1bigM", "Motvikt (g) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.params.counterMass; }},
    {"txtGraphTime", "GrafTid (s) är inget tal.",
     [](const frmProgram& p) { return p.params.graphTime; }},
    {"txtArm2L", "Längd (mm) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.params.arm2.length; }},
    {"txtArm2W", "Bredd (mm) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.params.arm2.width; }},
    {"txtArm2Mass", "Massa (g) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.params.arm2.mass; }},
    {"txtArm2m", "Extravikt (g) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.params.arm2.extraMass; }},
    {"txtArm2k", "Friktion (1/s) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.params.arm2.frictionHalf; }},
    {"txtArm1Pos0", "Läge (grader) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.startAngle1[1]; }},
    {"txtArm2Pos0", "Läge (grader) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.startAngle2[1]; }},
    {"txtArm1Rot0", "Rotation (varv/s) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.startRate1[1]; }},
    {"txtArm2Rot0", "Rotation (varv/s) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.startRate2[1]; }},
    {"txtDiffPosArm1", "Differens i läge (grader) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.startAngle1[2]; }},
    {"txtDiffPosArm2", "Differens i läge (grader) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.startAngle2[2]; }},
    {"txtDiffRotArm1", "Differens i rotation (grad/s) för arm 1 är inget tal.",
     [](const frmProgram& p) { return p.startRate1[2]; }},
    {"txtDiffRotArm2", "Differens i rotation (grad/s) för arm 2 är inget tal.",
     [](const frmProgram& p) { return p.startRate2[2]; }},
};

bool isDifference(const char* field) {
    return std::string_view(field).starts_with("txtDiff");
}

// Refused as a negative mass is: the field named, the value in force and the picture kept,
// Start and "Visa" refused while the text stands, the line cleared once it is mended.
TEST_F(InputTest, ATextThatIsNotOneNumberIsRefusedWithTheFieldNamed) {
    for (const FieldCase& c : NOT_NUMBER_CASES) {
        start();
        if (isDifference(c.field))
            ctl<QCheckBox>("chk_butterfly")->click();  // only there do the differences count
        const QString kept = field(c.field)->text();
        for (const char* text : NOT_NUMBERS) {
            SCOPED_TRACE(testing::Message() << c.field << " = \"" << text << '"');
            const double inForce = c.value(*program);
            const Shown before = shown();
            field(c.field)->setText(text);
            leave(c.field);
            EXPECT_EQ(program->message(), QString::fromUtf8(c.message));
            EXPECT_EQ(c.value(*program), inForce);
            EXPECT_TRUE(shown() == before);
            // "Visa" takes no other field either: a width typed beside it waits.
            const char* other = c.field == std::string_view("txtArm2W") ? "txtArm1W" : "txtArm2W";
            const QString otherKept = field(other)->text();
            const trindel::ModelParams params = program->params;
            field(other)->setText("33");
            program->cmdShow_Click();
            EXPECT_EQ(program->message(), QString::fromUtf8(c.message));
            EXPECT_EQ(program->params.arm1.width, params.arm1.width);
            EXPECT_EQ(program->params.arm2.width, params.arm2.width);
            program->cmdStart_Click();
            EXPECT_FALSE(running());
            EXPECT_EQ(program->message(), QString::fromUtf8(c.message));
            EXPECT_EQ(c.value(*program), inForce);
            EXPECT_TRUE(shown() == before);
            // Mended, the line clears as the field is left, and Start runs.
            field(other)->setText(otherKept);
            field(c.field)->setText(kept);
            leave(c.field);
            EXPECT_TRUE(program->message().isEmpty()) << program->message().toStdString();
            program->cmdStart_Click();
            EXPECT_TRUE(running());
            program->cmdStop_Click();
        }
    }
}

// Blanks around a number are no part of it; within it they are.
TEST_F(InputTest, BlanksAroundANumberAreAllowed) {
    field("txtArm1L")->setText("  500\t ");
    field("txtArm1Rot0")->setText(" " + MINUS + "0,5 ");
    leave("txtArm1Rot0");
    program->cmdShow_Click();
    EXPECT_TRUE(program->message().isEmpty()) << program->message().toStdString();
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.5);
    EXPECT_DOUBLE_EQ(program->startRate1[1], -0.5 * 2 * PI);
}

// During a run a text that is no number holds back Start, "Visa" and the refresh alike: the
// block plays on as it was.
TEST_F(InputTest, ATextThatIsNotANumberLeavesTheRunGoing) {
    program->cmdStart_Click();
    ticks(5);
    const double sample = program->block.angle1(1, 5000);
    const double angle = program->startAngle1[1];
    field("txtArm1L")->setText("5 00");
    field("txtArm1Pos0")->setText("abc");
    leave("txtArm1Pos0");
    program->cmdShow_Click();
    program->cmdStart_Click();
    EXPECT_EQ(program->message(), "Längd (mm) för arm 1 är inget tal.");
    EXPECT_TRUE(running());
    EXPECT_EQ(program->playIndex, 100);
    EXPECT_EQ(program->block.angle1(1, 5000), sample);
    EXPECT_EQ(program->startAngle1[1], angle);
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.67);
    // The length mended, the angle is the first problem left.
    field("txtArm1L")->setText("500");
    leave("txtArm1L");
    EXPECT_EQ(program->message(), "Läge (grader) för arm 1 är inget tal.");
}

// ----------------------------------------------------------------------------------------------
// The message line

// The longest of the field messages, each whole on the message line of every layout.
TEST_F(InputTest, FieldMessagesFitTheMessageLineInEveryLayout) {
    for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        start(screen);
        auto* line = ctl<QLabel>("lblMessage");
        for (const NegativeCase& c : NEGATIVE_CASES) {
            for (const char* text : {"-1", "1e400"}) {
                SCOPED_TRACE(testing::Message()
                             << screen.width() << ": " << c.field << " = " << text);
                const QString kept = field(c.field)->text();
                field(c.field)->setText(text);
                leave(c.field);
                ASSERT_FALSE(line->text().isEmpty());
                EXPECT_LE(line->heightForWidth(line->width()), line->height());
                field(c.field)->setText(kept);
            }
        }
        field("txtArm1Rot0")->setText("1e200");
        leave("txtArm1Rot0");
        ASSERT_FALSE(line->text().isEmpty());
        EXPECT_LE(line->heightForWidth(line->width()), line->height());
        field("txtArm1Rot0")->setText("0.3");
        ctl<QCheckBox>("chk_butterfly")->click();
        for (const FieldCase& c : NOT_NUMBER_CASES) {
            SCOPED_TRACE(testing::Message() << screen.width() << ": " << c.field);
            const QString kept = field(c.field)->text();
            field(c.field)->setText("abc");
            leave(c.field);
            ASSERT_EQ(line->text(), QString::fromUtf8(c.message));
            EXPECT_LE(line->heightForWidth(line->width()), line->height());
            field(c.field)->setText(kept);
        }
    }
}

// The differences count only in butterfly mode, and the line follows the mode as it switches.
TEST_F(InputTest, ADifferenceTooLargeCountsInButterflyModeOnly) {
    field("txtDiffRotArm2")->setText("1e400");
    leave("txtDiffRotArm2");
    EXPECT_TRUE(program->message().isEmpty());
    auto* butterfly = ctl<QCheckBox>("chk_butterfly");
    butterfly->click();
    EXPECT_EQ(program->message(), "En differens är för stor.");
    program->cmdStart_Click();
    EXPECT_FALSE(running());
    butterfly->click();
    EXPECT_TRUE(program->message().isEmpty());
    program->cmdStart_Click();
    EXPECT_TRUE(running());
}

// The parameters take effect only through "Visa" or Start, however the line changes.
TEST_F(InputTest, LeavingAParameterFieldAppliesNothing) {
    for (const NegativeCase& c : NEGATIVE_CASES) {
        SCOPED_TRACE(c.field);
        const double inForce = c.value(*program);
        const QString kept = field(c.field)->text();
        field(c.field)->setText("1");
        leave(c.field);
        EXPECT_EQ(c.value(*program), inForce);
        EXPECT_TRUE(program->message().isEmpty());
        field(c.field)->setText(kept);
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
    program->preparedBlocksPlayed = largest - 1;  // and so does the count of prepared blocks
    ticks(6);
    EXPECT_EQ(program->blockCount, largest);
    EXPECT_EQ(program->preparedBlocksPlayed, largest);
    EXPECT_TRUE(running());
}

}  // namespace
