#include "app/frmProgram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <cmath>
#include <limits>

#include "display/energytable_access.h"
#include "model/drift.h"
#include "model/motion.h"
#include "model/numbers.h"
#include "ui/access.h"
#include "ui/controls.h"
#include "ui/screen.h"
#include "ui/surface.h"

namespace trindel {

namespace {

// One tick is 0.02 s three times over: the timer interval, the playback time it adds, and
// SAMPLES_PER_TICK steps of TIME_STEP.
constexpr std::int32_t TICK_MS = 20;
constexpr double TICK_SECONDS = TICK_MS / 1000.0;
constexpr double TIME_STEP = 0.001;

QString numberField(double value) {
    return QString::fromStdString(numberText(value));
}

// A caption as it reads with no Alt key: each "&" that marks a mnemonic dropped, "&&" kept.
QString withoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            plain += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            plain += u"&&";
            ++i;
        }
    }
    return plain;
}

constexpr const char* DIFFERENCE_FIELDS[4] = {"txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1",
                                              "txtDiffRotArm2"};

}  // namespace

frmProgram::frmProgram() = default;
frmProgram::~frmProgram() = default;

// ---------------------------------------------------------------------------------------------
// Controls by name

template <class T>
T* frmProgram::ctl(const char* name) const {
    return mainForm->control<T>(QString::fromLatin1(name));
}

QString frmProgram::text(const char* field) const {
    return ctl<QLineEdit>(field)->text();
}

// A text that is no number reads as NaN, for the checks to refuse by the field's name.
double frmProgram::number(const char* field) const {
    return readNumber(text(field).toStdString()).value_or(std::numeric_limits<double>::quiet_NaN());
}

void frmProgram::setText(const char* field, const QString& value) {
    ctl<QLineEdit>(field)->setText(value);
}

bool frmProgram::isSelected(const char* option) const {
    return ctl<QRadioButton>(option)->isChecked();
}

bool frmProgram::chartOrTorusSelected() const {
    return !isSelected("opt_Energy") && !isSelected("opt_None");
}

bool frmProgram::torusShown() const {
    return isSelected("opt_torus") && !butterflyOn;
}

void frmProgram::setCaption(const QString& caption) {
    mainForm->setWindowTitle(caption);
}

QString frmProgram::message() const {
    return ctl<QLabel>("lblMessage")->text();
}

void frmProgram::showMessage(const QString& text) {
    auto* line = ctl<ui::MessageLine>("lblMessage");
    line->setMessage(text);
    line->setVisible(true);
}

void frmProgram::clearMessage() {
    ctl<ui::MessageLine>("lblMessage")->setMessage(QString());
}

// A problem in the fields comes first; while there is none, the line tells of the run.
void frmProgram::showMessageLine() {
    if (!fieldProblem_.isEmpty()) {
        showMessage(fieldProblem_);
    } else if (!runWarning_.isEmpty()) {
        showMessage(runWarning_);
    } else {
        clearMessage();
    }
}

void frmProgram::recheckFields() {
    fieldProblem_ = fieldProblem(readFields());
    showMessageLine();
}

// ---------------------------------------------------------------------------------------------
// Start-up

// The arms view spans 2.5 times the two half lengths, so arms of any length fit in it.
double frmProgram::armsScale() const {
    return (params.arm1.halfLength + params.arm2.halfLength) * 2.5 / viewWidth;
}

void frmProgram::Form_Load(QSize screen) {
    Form_Load(QRect(QPoint(0, 0), screen), QMargins());
}

void frmProgram::Form_Load(QRect available, QMargins frame) {
    butterflyOn = false;
    layout = chooseLayout(available.size(), frame);
    sidePanelTop = layout == LayoutId::w1200 ? 30 : 10;
    display::installEnergyTableAccess();
    mainForm = std::make_unique<ui::Form>(layoutSpec(layout), this);
    mainForm->setAttribute(Qt::WA_QuitOnClose);
    // On a screen too small even for the smallest layout the window takes the free area, and
    // its controls scroll.
    mainForm->scrollWithin(available.size().shrunkBy(frame));
    chartControls_ = charts::ChartControls::find(*mainForm);
    torusControls_ = torus::TorusControls::find(*mainForm);
    energyControls_ = display::EnergyControls::find(*mainForm);
    display::quietEnergyCells(energyControls_);
    QLabel* messageLine = ctl<QLabel>("lblMessage");
    QPalette palette = messageLine->palette();
    palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    messageLine->setPalette(palette);
    auto* picTrindel = ctl<ui::DrawingSurface>("picTrindel");
    // Queued: the surfaces hear of a new screen one by one, and all of them take up its
    // ratio before anything is drawn again.
    connect(picTrindel, &ui::DrawingSurface::ratioChanged, this, &frmProgram::redrawAtNewRatio,
            Qt::QueuedConnection);
    viewWidth = picTrindel->scaleWidth();
    viewHeight = picTrindel->scaleHeight();
    resumeKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_P), mainForm.get());
    resumeKey_->setEnabled(false);
    connect(resumeKey_, &QShortcut::activated, ctl<QPushButton>("cmdPaus"),
            &QPushButton::animateClick);
    // The first edit of a field's text ends its first key: a character typed, and a deletion
    // or a paste as well, so that the next digit adds to what the user has made of it.
    for (auto* box : mainForm->findChildren<ui::TextBox*>())
        connect(box, &QLineEdit::textEdited, this, [this] { fieldEditing = true; });
    dragTimer_ = new QTimer(mainForm.get());
    dragTimer_->setSingleShot(true);
    dragTimer_->setInterval(TICK_MS);
    connect(dragTimer_, &QTimer::timeout, this, [this] {
        if (dragPending_ && armDrag_.active())
            applyDrag();
    });
    mainForm->show();

    neverStarted = true;
    paused = false;
    torus::buildTorus(torusModel, torusControls_.picTorus->scaleWidth(),
                      torusControls_.picTorus->scaleHeight());
    torus::paintTorusBuffer(torusModel, *torusControls_.picTorusBuffer);

    fieldEditing = false;
    elapsedMs = playIndex = blockCount = 0;
    setDefaultParameters(params);
    pivotX = intDiv(viewWidth, 2);
    pivotY = intDiv(viewHeight, 2);
    picTrindel->setFillStyle(ui::DrawingSurface::FillStyle::solid);
    ctl<ui::DrawingSurface>("picTrinBuf")->setFillStyle(ui::DrawingSurface::FillStyle::solid);
    metresPerPixel = armsScale();

    showStartValues();
    showParameters();
    blockSteps = roundHalfEven(params.graphTime / TIME_STEP);
    worker_.resize(block, blockSteps, copiesNeeded());
    coefficients = computeCoefficients(params);
    energies = computeEnergies(coefficients, params, startAngle1[1], startAngle2[1], startRate1[1],
                               startRate2[1]);
    display::showEnergyTable(energyControls_, energies.Ek1, energies.Ek2, energies.Ep1,
                             energies.Ep2);
    ctl<QScrollBar>("scr_m1Pos")->setValue(50);
    ctl<QScrollBar>("scr_m2Pos")->setValue(50);
    // Every layout opens with the arms and the energy bars drawn (the smaller layouts'
    // scroll bars happen to refresh while the fields are filled; the largest one's do not).
    refreshViews();

    ui::centreWindow(*mainForm, available, frame);
}

// ---------------------------------------------------------------------------------------------
// Parameter entry

void frmProgram::showParameters() {
    setText("txtGraphTime", numberField(params.graphTime));
    setText("txtArm1L", numberField(params.arm1.length * 1000));
    setText("txtArm1W", numberField(params.arm1.width * 1000));
    setText("txtArm1Mass", numberField(params.arm1.mass * 1000));
    setText("txtArm1bigM", numberField(params.counterMass * 1000));
    setText("txtArm1m", numberField(params.arm1.extraMass * 1000));
    auto* bar1 = ctl<QScrollBar>("scr_m1Pos");
    bar1->setValue(50);
    params.arm1.extraPos = bar1->value() * params.arm1.halfLength / 100;
    params.arm1.frictionHalf = 0;
    setText("txtArm1k", numberField(0));
    setText("txtArm2L", numberField(params.arm2.length * 1000));
    setText("txtArm2W", numberField(params.arm2.width * 1000));
    setText("txtArm2Mass", numberField(params.arm2.mass * 1000));
    setText("txtArm2m", numberField(params.arm2.extraMass * 1000));
    auto* bar2 = ctl<QScrollBar>("scr_m2Pos");
    bar2->setValue(50);
    params.arm2.extraPos = bar2->value() * params.arm2.halfLength / 100;
    params.arm2.frictionHalf = 0;
    setText("txtArm2k", numberField(0));
}

void frmProgram::applyExtraPositionsAndFriction(ModelParams& p) const {
    p.arm1.frictionHalf = number("txtArm1k") / 2;
    p.arm1.extraPos = ctl<QScrollBar>("scr_m1Pos")->value() * p.arm1.halfLength / 100;
    p.arm2.frictionHalf = number("txtArm2k") / 2;
    p.arm2.extraPos = ctl<QScrollBar>("scr_m2Pos")->value() * p.arm2.halfLength / 100;
}

ModelParams frmProgram::typedParameters() const {
    ModelParams p = params;
    p.graphTime = number("txtGraphTime");
    p.arm1.length = number("txtArm1L") / 1000;
    p.arm1.halfLength = p.arm1.length / 2;
    p.arm1.width = number("txtArm1W") / 1000;
    p.arm1.mass = number("txtArm1Mass") / 1000;
    p.counterMass = number("txtArm1bigM") / 1000;
    p.arm1.extraMass = number("txtArm1m") / 1000;
    p.arm2.length = number("txtArm2L") / 1000;
    p.arm2.halfLength = p.arm2.length / 2;
    p.arm2.width = number("txtArm2W") / 1000;
    p.arm2.mass = number("txtArm2Mass") / 1000;
    p.arm2.extraMass = number("txtArm2m") / 1000;
    applyExtraPositionsAndFriction(p);
    return p;
}

std::optional<ModelParams> frmProgram::parameterFields() const {
    const ModelParams p = typedParameters();
    if (!parameterProblem(p).isEmpty())
        return std::nullopt;
    return p;
}

bool frmProgram::readParameters() {
    const std::optional<ModelParams> fields = parameterFields();
    if (!fields)
        return false;
    const std::int32_t steps = roundHalfEven(fields->graphTime / TIME_STEP);
    // "Standard" resets the graph time the block was sized for without re-sizing it, so
    // the block's own size is checked as well.
    if (fields->graphTime != params.lastGraphTime || block.blockSteps() != steps ||
        block.copies() != copiesNeeded()) {
        if (!sizeBlocks(steps, copiesNeeded(), fields->graphTime))
            return false;
    }
    params = *fields;
    params.lastGraphTime = params.graphTime;
    blockSteps = steps;
    samplesPerTick = SAMPLES_PER_TICK;
    ticksPerBlock = roundHalfEven(params.graphTime / TICK_SECONDS);
    metresPerPixel = armsScale();
    return true;
}

// The old arrays go before the new ones are made (at 1000 s both would not fit beside each
// other). When the new ones do not fit, the old size is made again, and a block being played
// is integrated once more from its inputs, to the same bits: the run goes on as it was.
bool frmProgram::sizeBlocks(std::int32_t steps, int copies, double graphTime) {
    const std::int32_t oldSteps = block.blockSteps();
    const int oldCopies = block.copies();
    try {
        worker_.resize(block, steps, copies);
        return true;
    } catch (const std::bad_alloc&) {
    }
    try {
        if (oldSteps >= 0)
            worker_.resize(block, oldSteps, oldCopies);
    } catch (const std::bad_alloc&) {
        // Not even the old block comes back: there is nothing left to play.
        cmdStop_Click();
    }
    if (blockCount > 0) {
        integrateHere(playing_);
        prepareNextBlock();
    }
    showMessage(tr("GrafTid %1 s får inte plats i minnet.").arg(graphTime));
    return false;
}

void frmProgram::showStartValues() {
    setText("txtArm1Pos0", numberField(40));
    startAngle1[1] = (40 - 90) * PI / 180;
    setText("txtArm1Rot0", "-0.3");
    startRate1[1] = (-0.3) * 2 * PI;
    setText("txtArm2Pos0", numberField(-20));
    startAngle2[1] = (-20 - 90) * PI / 180 - startAngle1[1];
    setText("txtArm2Rot0", "0.3");
    startRate2[1] = 0.3 * 2 * PI;
    for (const char* field : DIFFERENCE_FIELDS)
        setText(field, "0.1");
}

StartValues frmProgram::typedStartValues() const {
    StartValues v;
    v.angle1 = (number("txtArm1Pos0") - 90) * PI / 180;
    v.rate1 = number("txtArm1Rot0") * 2 * PI;
    v.angle2 = (number("txtArm2Pos0") - 90) * PI / 180 - v.angle1;
    v.rate2 = number("txtArm2Rot0") * 2 * PI;
    return v;
}

FieldReadings frmProgram::readFields() const {
    FieldReadings r;
    r.typed = typedParameters();
    r.inForce = params;
    applyExtraPositionsAndFriction(r.inForce);
    r.start = typedStartValues();
    const char* startFields[4] = {"txtArm1Pos0", "txtArm2Pos0", "txtArm1Rot0", "txtArm2Rot0"};
    for (int i = 0; i < 4; ++i)
        r.startEntries[i] = number(startFields[i]);
    for (int i = 0; i < 4; ++i)
        r.differences[i] = number(DIFFERENCE_FIELDS[i]);
    r.butterflyOn = butterflyOn;
    return r;
}

std::optional<StartValues> frmProgram::startFields() const {
    const FieldReadings r = readFields();
    if (!refreshRefusal(r).isEmpty())
        return std::nullopt;
    return r.start;
}

bool frmProgram::readStartValues() {
    const std::optional<StartValues> v = startFields();
    if (!v)
        return false;
    startAngle1[1] = v->angle1;
    startRate1[1] = v->rate1;
    startAngle2[1] = v->angle2;
    startRate2[1] = v->rate2;
    applyExtraPositionsAndFriction(params);
    return true;
}

void frmProgram::readButterfly() {
    // Differences that are no numbers or too large leave copy 2 equal to copy 1; Start
    // refuses them.
    const auto diff = [this](const char* field) {
        const double d = number(field) * PI / 180;
        return std::isfinite(d) ? d : 0.0;
    };
    startAngle1[2] = startAngle1[1] + diff("txtDiffPosArm1");
    startAngle2[2] = startAngle2[1] + diff("txtDiffPosArm2");
    startRate1[2] = startRate1[1] + diff("txtDiffRotArm1");
    startRate2[2] = startRate2[1] + diff("txtDiffRotArm2");
}

// A starting state the fields cannot give is refused whole: the previous one stays shown.
void frmProgram::refreshViews() {
    const bool taken = readStartValues();
    recheckFields();
    if (!taken)
        return;
    coefficients = computeCoefficients(params);
    chartControls_.picGraph->clear();
    backBuffer_.drop();
    clearTrail();
    showState(startAngle1[1], startAngle2[1], startRate1[1], startRate2[1]);
    if (torusShown())
        redrawTorus();
    // A scroll bar or a friction moved during a run: the next block is prepared afresh.
    prepareNextBlock();
}

void frmProgram::cmdShow_Click() {
    // The refresh reads the starting values; checked first, a refusal there leaves the
    // parameters with the coefficients worked out from them.
    if (!showRefusal(readFields()).isEmpty()) {
        recheckFields();
        return;
    }
    const double oldGraphTime = params.graphTime;
    if (!readParameters())
        return;
    if (blockCount > 0 && params.graphTime != oldGraphTime) {
        // The block being played was re-sized for the new graph time, so playback cannot go
        // on over it: the run stops and shows the starting position.
        cmdStop_Click();
        showMessage(tr("GrafTid ändrad: körningen stoppades."));
        return;
    }
    if (blockCount > 0) {
        restartFromShownSample();
        return;
    }
    refreshViews();
}

void frmProgram::showState(double a1, double a2, double r1, double r2) {
    energies = computeEnergies(coefficients, params, a1, a2, r1, r2);
    display::showEnergyTable(energyControls_, energies.Ek1, energies.Ek2, energies.Ep1,
                             energies.Ep2);
    computeEnergyScale(coefficients, params, a1, a2, r1, r2, energyMin, energyMax);
    showEnergyBars();
    drawArms(a1, a2);
}

// The sample shown becomes sample 0 of a new block, as at a block end, so that the arms go on
// from where they are and every view after it shows the motion with the new parameters. The
// block prepared and the picture drawn ahead were made with the old ones and are given up.
// The run's time goes on; the new block's time axis starts at the time of the sample shown.
void frmProgram::restartFromShownSample() {
    worker_.discard();
    backBuffer_.drop();
    const Sample shown[] = {sampleAt(block, 1, playIndex),
                            butterflyOn ? sampleAt(block, 2, playIndex) : Sample{}};
    // As a refresh does: the friction fields and the scroll bars count from now on too.
    readStartValues();
    recheckFields();
    coefficients = computeCoefficients(params);
    blockStartShift_ += playIndex * TIME_STEP - params.graphTime;
    playIndex = 0;
    if (blockCount < std::numeric_limits<std::int32_t>::max())
        ++blockCount;
    // The copies now move as another pendulum: their growth rate is fitted afresh, from the
    // separation they have here, as from a Start.
    lyapunov.reset();
    blockStartSample = 0;
    playing_ = blockInputs(shown);
    if (!modelRuns() || !integrateAndScan(playing_))
        return;
    addLyapunovTick();
    prepareNextBlock();
    double a1 = 0.0, a2 = 0.0;
    showCurrentSample(a1, a2);
    redrawPlaybackView();
    if (paused && torusShown())
        torus::drawTorusArrows(torusControls_, torusModel);
    // The arms may be of other lengths now: the trail starts again from here.
    clearTrail();
    showState(a1, a2, startRate1[1], startRate2[1]);
}

void frmProgram::cmdDefault_Click() {
    setDefaultParameters(params);
    metresPerPixel = armsScale();
    showParameters();
    showStartValues();
    clearMessage();
    cmdStop_Click();
}

// A refused starting value keeps the weight where the coefficients have it; the refresh
// that follows the corrected field reads the bar again.
void frmProgram::scr_m1Pos_Change() {
    if (!startFields()) {
        recheckFields();
        return;
    }
    params.arm1.extraPos = ctl<QScrollBar>("scr_m1Pos")->value() * params.arm1.halfLength / 100;
    refreshViews();
}

void frmProgram::scr_m2Pos_Change() {
    if (!startFields()) {
        recheckFields();
        return;
    }
    params.arm2.extraPos = ctl<QScrollBar>("scr_m2Pos")->value() * params.arm2.halfLength / 100;
    refreshViews();
}

// A first key that starts a number replaces the text shown; any other goes where the cursor
// is. Whatever it types ends the first key, as every edit of the text does (Form_Load).
void frmProgram::fieldKeyDown(const char* field, const QString& typed) {
    if (!fieldEditing && beginsNumber(typed.toStdString()))
        setText(field, QString());
}

// Leaving a parameter field takes nothing, but the message line follows what it now holds.
void frmProgram::fieldLostFocus(bool refresh) {
    fieldEditing = false;
    if (refresh) {
        refreshViews();
    } else {
        recheckFields();
    }
}

// Enter takes the field's value as leaving the field does; in a parameter field it then
// applies the parameters, as "Visa" does.
void frmProgram::fieldEnter(void (frmProgram::*lostFocus)(), bool startingValue) {
    (this->*lostFocus)();
    if (!startingValue)
        cmdShow_Click();
}

#define TRINDEL_FIELD(name, refresh)                                          \
    void frmProgram::name##_KeyDown(int keycode, int, const QString& typed) { \
        if (keycode == ui::ENTER_KEY)                                         \
            return fieldEnter(&frmProgram::name##_LostFocus, refresh);        \
        fieldKeyDown(#name, typed);                                           \
    }                                                                         \
    void frmProgram::name##_LostFocus() {                                     \
        fieldLostFocus(refresh);                                              \
    }

TRINDEL_FIELD(txtArm1L, false)
TRINDEL_FIELD(txtArm1W, false)
TRINDEL_FIELD(txtArm1Mass, false)
TRINDEL_FIELD(txtArm1m, false)
TRINDEL_FIELD(txtArm1k, false)
TRINDEL_FIELD(txtArm1bigM, false)
TRINDEL_FIELD(txtGraphTime, false)
TRINDEL_FIELD(txtArm2L, false)
TRINDEL_FIELD(txtArm2W, false)
TRINDEL_FIELD(txtArm2Mass, false)
TRINDEL_FIELD(txtArm2m, false)
TRINDEL_FIELD(txtArm2k, false)
TRINDEL_FIELD(txtArm1Pos0, true)
TRINDEL_FIELD(txtArm2Pos0, true)
TRINDEL_FIELD(txtArm1Rot0, true)
TRINDEL_FIELD(txtArm2Rot0, true)
TRINDEL_FIELD(txtDiffPosArm1, true)
TRINDEL_FIELD(txtDiffPosArm2, true)
TRINDEL_FIELD(txtDiffRotArm1, true)
TRINDEL_FIELD(txtDiffRotArm2, true)

#undef TRINDEL_FIELD

// ---------------------------------------------------------------------------------------------
// Run control

BlockInputs frmProgram::blockInputs(const Sample (&start)[TrajectoryBlock::maxCopies]) const {
    BlockInputs in;
    in.params = params;
    in.coefficients = coefficients;
    in.start[0] = start[0];
    if (butterflyOn)
        in.start[1] = start[1];
    in.dt = TIME_STEP;
    in.steps = blockSteps;
    in.butterflyOn = butterflyOn;
    return in;
}

// The block after the one being played starts from its last sample.
BlockInputs frmProgram::nextBlockInputs() const {
    const Sample start[] = {sampleAt(block, 1, blockSteps),
                            butterflyOn ? sampleAt(block, 2, blockSteps) : Sample{}};
    return blockInputs(start);
}

bool frmProgram::modelRuns() {
    // Start has checked the parameters, but a scroll bar moved during a run can still take
    // arm 2's extra weight onto its axle when the bar itself has no mass.
    if (checkModel(params) != ModelCheck::ok) {
        cmdStop_Click();
        showMessage(tr("Arm 2 saknar massa: går inte att simulera."));
        return false;
    }
    return true;
}

bool frmProgram::integrateHere(const BlockInputs& in) {
    for (int copy = 1; copy <= in.copies(); ++copy)
        setSample(block, copy, 0, in.start[copy - 1]);
    return useWorkerThreads ? worker_.integrate(block, in) : integrateOnThisThread(block, in);
}

bool frmProgram::integrateAndScan(const BlockInputs& in) {
    const bool drifts = integrateHere(in);
    if (!finiteEnd(block, in)) {
        cmdStop_Click();
        showMessage(tr("Rörelsen blev instabil: körningen stoppades."));
        return false;
    }
    computeChartRanges(ranges, energies, block, coefficients, params, blockSteps, butterflyOn);
    if (drifts)
        warnOfFastSpin();
    return true;
}

// The step cannot follow the motion, but the run goes on: the warning stays on the line for
// as long as this run lasts, behind any problem in the fields.
void frmProgram::warnOfFastSpin() {
    runWarning_ = tr("Rotationen är för snabb för tidssteget 1 ms.");
    showMessageLine();
}

// The block prepared while the last one played is taken over when it was made from exactly
// what the block would be integrated from now; anything else is integrated here.
bool frmProgram::beginNextBlock() {
    if (!modelRuns())
        return false;
    playing_ = nextBlockInputs();
    std::optional<PreparedBlock> prepared;
    if (useWorkerThreads) {
        const auto next = worker_.readyBlock();
        const bool drawnAhead = next && next->job == backBuffer_.job();
        prepared = worker_.take(playing_, block);
        if (prepared && drawnAhead) {
            backBuffer_.moveTo(block);
        } else {
            backBuffer_.drop();
        }
    }
    if (!prepared) {
        if (!integrateAndScan(playing_))
            return false;
    } else if (!prepared->finite) {
        cmdStop_Click();
        showMessage(tr("Rörelsen blev instabil: körningen stoppades."));
        return false;
    } else {
        ranges = prepared->ranges;
        energies = prepared->last;
        if (prepared->drifts)
            warnOfFastSpin();
        if (preparedBlocksPlayed < std::numeric_limits<std::int32_t>::max())
            ++preparedBlocksPlayed;
    }
    prepareNextBlock();
    return true;
}

void frmProgram::prepareNextBlock() {
    if (!useWorkerThreads || blockCount <= 0 || checkModel(params) != ModelCheck::ok) {
        worker_.discard();
        backBuffer_.drop();
        return;
    }
    worker_.prepare(nextBlockInputs(), ranges);
    // A block prepared from other inputs replaces the one the picture was drawn for.
    const auto next = worker_.readyBlock();
    if (!backBuffer_.taken() && (!next || next->job != backBuffer_.job()))
        backBuffer_.drop();
}

void frmProgram::cmdStart_Click() {
    // Everything Start reads is checked before anything changes, so a refused Start leaves
    // a running or paused block as it was.
    if (!startRefusal(readFields()).isEmpty()) {
        recheckFields();
        return;
    }
    // Sizing the block is the one step that can still refuse (a graph time that does not fit
    // in memory), so it comes before the run is reset.
    worker_.discard();
    backBuffer_.drop();
    if (!readParameters())
        return;
    endDrag();

    neverStarted = false;
    paused = false;
    elapsedMs = 0;
    playIndex = 0;
    blockCount = 0;
    blockStartShift_ = 0.0;
    coefficients = computeCoefficients(params);
    readStartValues();
    runWarning_.clear();
    recheckFields();
    showPauseButton(false);
    blockCount = 1;
    mainForm->timer()->setInterval(TICK_MS);
    Sample first[] = {{startAngle1[1], startAngle2[1], startRate1[1], startRate2[1]}, {}};
    if (butterflyOn) {
        readButterfly();
        first[1] = {startAngle1[2], startAngle2[2], startRate1[2], startRate2[2]};
    }
    playing_ = blockInputs(first);
    lyapunov.reset();
    blockStartSample = 0;
    clearTrail();
    if (!modelRuns() || !integrateAndScan(playing_))
        return;
    addLyapunovTick();
    prepareNextBlock();
    showTorusControls(false);
    redrawPlaybackView();
    mainForm->timer()->start();
}

void frmProgram::showCurrentSample(double& a1, double& a2) {
    a1 = block.angle1(1, playIndex);
    a2 = block.angle2(1, playIndex);
    startRate1[1] = block.rate1(1, playIndex);
    startRate2[1] = block.rate2(1, playIndex);
}

void frmProgram::timer_Timer() {
    if (blockCount <= 0)
        return;  // a tick queued before Stop or a refused Start
    setCaption(QStringLiteral("T=") + numberField(intDiv(elapsedMs, 1000)) + "s");
    // The caption stops at about 24.8 days rather than wrapping to a negative time.
    if (elapsedMs <= std::numeric_limits<std::int32_t>::max() - TICK_MS)
        elapsedMs += TICK_MS;
    playIndex += samplesPerTick;
    double a1 = 0.0, a2 = 0.0;
    if (playIndex < blockSteps) {
        followTrail(playIndex);
        showCurrentSample(a1, a2);
        addLyapunovTick();
        if (playbackViewShown() && ctl<QCheckBox>("chk_RealTime")->isChecked()) {
            const std::int32_t k = roundHalfEven(static_cast<double>(playIndex) / samplesPerTick);
            if (torusShown()) {
                torus::plotTorusTick(torusControls_, torusModel, pens, torusRun(), k);
            } else {
                charts::plotChartTick(chartControls_, chartFrame, pens, energies, chartRun(), k);
            }
        } else {
            drawNextBlockAhead();
        }
    } else {
        // The rest of the block the tip went through, before the next block replaces it.
        followTrail(blockSteps);
        trailNext_ = 1;  // the next block's sample 0 is this one's last
        playIndex = 0;
        // Like the elapsed time, the block count stops at its largest value rather than wrap.
        if (blockCount < std::numeric_limits<std::int32_t>::max())
            ++blockCount;
        blockStartSample += blockSteps;
        if (!beginNextBlock())
            return;
        showCurrentSample(a1, a2);
        addLyapunovTick();
        redrawNewBlock();
    }
    if (isSelected("opt_Energy")) {
        energies = computeEnergies(coefficients, params, a1, a2, startRate1[1], startRate2[1]);
        display::showEnergyTable(energyControls_, energies.Ek1, energies.Ek2, energies.Ep1,
                                 energies.Ep2);
        showEnergyBars();
    }
    drawArms(a1, a2);
}

// Every tick of a butterfly run counts, whichever chart is shown, so that the distance chart
// chosen later shows the estimate since Start.
void frmProgram::addLyapunovTick() {
    if (!butterflyOn || block.copies() < 2)
        return;
    lyapunov.addTick(blockStartSample + playIndex, charts::copyDistance(block, playIndex));
    const charts::ChartRun run = chartRun();
    if (run.kind == charts::ChartKind::diff_dist)
        charts::showLyapunov(chartControls_, chartFrame, run);
}

void frmProgram::showTorusControls(bool shown) {
    torusControls_.chk_circles->setVisible(shown);
    torusControls_.chk_backside->setVisible(shown);
    torusControls_.lblTorusArm1->setVisible(shown);
    torusControls_.lblTorusArm2->setVisible(shown);
}

// While the button reads "&Fortsätt", its Alt key resumes: any other button with the same
// mnemonic ("&Fjärileffekt") gives it up meanwhile, and is still reached with Tab and the
// mouse. Alt+P, the key of "&Paus", resumes as well.
void frmProgram::showPauseButton(bool resume) {
    auto* button = ctl<QPushButton>("cmdPaus");
    button->setText(resume ? tr("&Fortsätt") : tr("&Paus"));
    resumeKey_->setEnabled(resume);
    for (const auto& [other, caption] : mnemonicsGivenUp_)
        other->setText(caption);
    mnemonicsGivenUp_.clear();
    if (!resume)
        return;
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    for (QAbstractButton* other : mainForm->findChildren<QAbstractButton*>()) {
        if (other != button && !key.isEmpty() && QKeySequence::mnemonic(other->text()) == key) {
            mnemonicsGivenUp_.emplace_back(other, other->text());
            other->setText(withoutMnemonic(other->text()));
        }
    }
}

void frmProgram::cmdPaus_Click() {
    if (blockCount <= 0)
        return;
    if (!paused) {
        setCaption(tr("Paus") + QStringLiteral("  T=") + numberField(intDiv(elapsedMs, 1000)) +
                   "s");
        showPauseButton(true);
        if (torusShown()) {
            showTorusControls(true);
            torus::drawTorusArrows(torusControls_, torusModel);
        }
        mainForm->timer()->stop();
        paused = true;
    } else {
        endDrag();
        showPauseButton(false);
        showTorusControls(false);
        if (torusShown())
            redrawTorus();
        mainForm->timer()->start();
        paused = false;
    }
}

void frmProgram::cmdStop_Click() {
    runWarning_.clear();
    paused = false;
    elapsedMs = 0;
    playIndex = 0;
    blockCount = 0;
    blockStartShift_ = 0.0;
    lyapunov.reset();
    blockStartSample = 0;
    worker_.discard();
    backBuffer_.drop();
    setCaption(QStringLiteral("Trindeln"));
    showPauseButton(false);
    mainForm->timer()->stop();
    refreshViews();
    if (torusShown()) {
        torusControls_.chk_circles->setVisible(true);
        torusControls_.chk_backside->setVisible(true);
    }
    redrawPlaybackView();
}

// ---------------------------------------------------------------------------------------------
// Views

display::ArmsGeometry frmProgram::armsGeometry() const {
    return {viewWidth, viewHeight, pivotX, pivotY, metresPerPixel};
}

void frmProgram::drawArms(double a1, double a2) {
    shownAngle1_ = a1;
    shownAngle2_ = a2;
    display::drawArms(*ctl<ui::DrawingSurface>("picTrinBuf"),
                      *ctl<ui::DrawingSurface>("picTrindel"), armsGeometry(), params, a1, a2, axleX,
                      axleY, trailShown() ? &trail_ : nullptr);
}

// ---------------------------------------------------------------------------------------------
// The trail of arm 2's tip

bool frmProgram::trailShown() const {
    return ctl<QCheckBox>("chk_trail")->isChecked();
}

void frmProgram::clearTrail() {
    trail_.clear();
    trailNext_ = blockCount > 0 ? playIndex : 0;
}

void frmProgram::followTrail(std::int32_t last) {
    if (!trailShown())
        return;
    trail_.follow(block, trailNext_, last, armsGeometry(), params);
    trailNext_ = last + 1;
}

void frmProgram::chk_trail_Click() {
    clearTrail();
    drawArms(shownAngle1_, shownAngle2_);
}

// ---------------------------------------------------------------------------------------------
// Dragging the arms into place

void frmProgram::showHoverPointer(double x, double y) {
    const bool onArm = !playing() && display::armAt(display::armsPose(armsGeometry(), params,
                                                                      shownAngle1_, shownAngle2_),
                                                    x, y) != display::ArmPart::none;
    ctl<ui::DrawingSurface>("picTrindel")
        ->canvas()
        ->setCursor(onArm ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// A paused run ends at the angles it shows, as "St&opp" would end it with those angles
// typed in; a stopped view first takes whatever the fields hold, as leaving them would.
void frmProgram::picTrindel_MouseDown(int button, int, double x, double y) {
    if (button != 1 || playing() || armDrag_.active())
        return;
    const auto shownPart = [&] {
        return display::armAt(display::armsPose(armsGeometry(), params, shownAngle1_, shownAngle2_),
                              x, y);
    };
    if (shownPart() == display::ArmPart::none)
        return;
    if (!startFields()) {
        recheckFields();
        return;
    }
    if (paused) {
        const auto arm1 = display::plumbTenths(shownAngle1_);
        const auto arm2 = display::plumbTenths(shownAngle1_ + shownAngle2_);
        if (arm1 && arm2) {
            setText("txtArm1Pos0", QString::fromStdString(tenthsText(*arm1)));
            setText("txtArm2Pos0", QString::fromStdString(tenthsText(*arm2)));
        }
        cmdStop_Click();
    } else {
        refreshViews();
    }
    const display::ArmPart part = shownPart();
    if (part == display::ArmPart::none)
        return;
    const display::ArmsPose pose =
        display::armsPose(armsGeometry(), params, startAngle1[1], startAngle2[1]);
    if (part == display::ArmPart::arm1) {
        armDrag_.grab(part, pose.arm1.axle, startAngle1[1], x, y);
    } else {
        armDrag_.grab(part, pose.arm2.axle, startAngle1[1] + startAngle2[1], x, y);
    }
    ctl<ui::DrawingSurface>("picTrindel")->canvas()->setCursor(Qt::ClosedHandCursor);
}

void frmProgram::picTrindel_MouseMove(int button, int, double x, double y) {
    if (!armDrag_.active()) {
        showHoverPointer(x, y);
        return;
    }
    // Moves the window system makes up (after a change under a still pointer) hold no button.
    if ((button & 1) == 0)
        return;
    dragX_ = x;
    dragY_ = y;
    dragPending_ = true;
    if (!dragTimer_->isActive())
        applyDrag();
}

void frmProgram::picTrindel_MouseUp(int button, int, double x, double y) {
    if (button != 1 || !armDrag_.active())
        return;
    dragX_ = x;
    dragY_ = y;
    applyDrag();
    endDrag();
    showHoverPointer(x, y);
}

// The angle goes through the field as a typed one does: what the field shows is what the
// refresh reads, so a drag and the same text typed in give the same state to the bit.
void frmProgram::applyDrag() {
    dragPending_ = false;
    dragTimer_->start();
    const std::optional<double> angle = armDrag_.angleAt(dragX_, dragY_);
    const std::optional<std::int32_t> tenths = angle ? display::plumbTenths(*angle) : std::nullopt;
    if (!tenths)
        return;
    const char* field = armDrag_.part() == display::ArmPart::arm1 ? "txtArm1Pos0" : "txtArm2Pos0";
    const QString shown = QString::fromStdString(tenthsText(*tenths));
    if (shown == text(field))
        return;
    setText(field, shown);
    refreshViews();
}

// Also when a run starts or resumes under a pointer that showed an open hand: nothing can be
// grabbed while it plays.
void frmProgram::endDrag() {
    armDrag_.release();
    dragPending_ = false;
    dragTimer_->stop();
    ctl<ui::DrawingSurface>("picTrindel")->canvas()->setCursor(Qt::ArrowCursor);
}

void frmProgram::showEnergyBars() {
    if (!isSelected("opt_None"))
        ui::setTop(ctl<QWidget>("picTrindel"), sidePanelTop);
    display::showEnergyBars(energyControls_, energies, energyMin, energyMax);
}

charts::ChartRun frmProgram::chartRun() const {
    charts::ChartRun run{};
    run.block = &block;
    run.ranges = &ranges;
    run.coefficients = &coefficients;
    run.params = &params;
    run.blockCount = blockCount;
    run.blockStartShift = blockStartShift_;
    run.playIndex = playIndex;
    run.blockSteps = blockSteps;
    run.samplesPerTick = samplesPerTick;
    run.ticksPerBlock = ticksPerBlock;
    run.butterflyOn = butterflyOn;
    run.neverStarted = neverStarted;
    run.realTime = ctl<QCheckBox>("chk_RealTime")->isChecked();
    run.posAbs = isSelected("opt_PosAbs");
    run.kind = charts::chartKindFromButtons(*mainForm, butterflyOn);
    run.lyapunov = &lyapunov;
    return run;
}

torus::TorusRun frmProgram::torusRun() const {
    torus::TorusRun run{};
    run.block = &block;
    run.blockCount = blockCount;
    run.playIndex = playIndex;
    run.blockSteps = blockSteps;
    run.samplesPerTick = samplesPerTick;
    run.ticksPerBlock = ticksPerBlock;
    run.realTime = ctl<QCheckBox>("chk_RealTime")->isChecked();
    run.posAbs = isSelected("opt_PosAbs");
    run.startAngle1 = startAngle1[1];
    run.startAngle2 = startAngle2[1];
    return run;
}

void frmProgram::showSidePanel(SidePanel panel) {
    // The arms view sits at the top beside a panel, and in the window's middle alone.
    auto* picTrindel = ctl<ui::DrawingSurface>("picTrindel");
    ui::setTop(picTrindel,
               panel == SidePanel::none
                   ? intDiv(picTrindel->parentWidget()->height() - picTrindel->scaleWidth(), 2)
                   : sidePanelTop);
    ctl<QWidget>("picEnergy")->setVisible(panel == SidePanel::energy);
    ctl<QWidget>("frameEnergy")->setVisible(panel == SidePanel::energy);
    ctl<QWidget>("picGraph")->setVisible(panel == SidePanel::chart);
    ctl<QWidget>("picTorus")->setVisible(panel == SidePanel::torus);
}

void frmProgram::redrawChart() {
    backBuffer_.drop();
    showSidePanel(SidePanel::chart);
    describeChart();
    charts::redrawChart(chartControls_, chartFrame, pens, energies, chartRun());
}

// The chart area is named for screen readers by the chart it shows, in the words of the option
// that chose it.
void frmProgram::describeChart() {
    const char* frame = butterflyOn ? "frame_graph_butterfly" : "frame_charts";
    QString chart;
    for (const QRadioButton* option : ctl<QWidget>(frame)->findChildren<QRadioButton*>()) {
        if (option->isChecked()) {
            chart = option->accessibleName().isEmpty() ? ui::plainCaption(option->text())
                                                       : option->accessibleName();
        }
    }
    if (butterflyOn)
        chart = ui::plainCaption(ctl<QCheckBox>("chk_butterfly")->text()) + ", " + chart;
    // Each name given is told to screen readers, so only a new one is given.
    const QString name = tr("Diagram: %1").arg(chart);
    auto* picGraph = ctl<QWidget>("picGraph");
    if (picGraph->accessibleName() != name)
        picGraph->setAccessibleName(name);
}

void frmProgram::redrawTorus() {
    backBuffer_.drop();
    showSidePanel(SidePanel::torus);
    torus::redrawTorus(torusControls_, torusModel, pens, torusRun());
}

// The window has moved to a screen of another pixel density. The surfaces have scaled what
// they showed; drawing it again at the new ratio makes it sharp. The shaded torus is painted
// once at start-up, so it is painted again too.
void frmProgram::redrawAtNewRatio() {
    torus::paintTorusBuffer(torusModel, *torusControls_.picTorusBuffer);
    drawArms(shownAngle1_, shownAngle2_);
    redrawPlaybackView();
    if (paused && torusShown())
        torus::drawTorusArrows(torusControls_, torusModel);
}

// In butterfly mode the chart area holds the butterfly chart whatever the hidden view
// options say, so it counts as shown then too.
bool frmProgram::playbackViewShown() const {
    return chartOrTorusSelected() || butterflyOn;
}

void frmProgram::redrawPlaybackView() {
    if (!playbackViewShown())
        return;
    if (torusShown()) {
        redrawTorus();
    } else {
        redrawChart();
    }
}

// The picture of the next block is drawn ahead only once the worker has it ready, and only as
// long as that block stays the one prepared and the view the one shown.
void frmProgram::drawNextBlockAhead() {
    const auto next = useBackBuffer ? worker_.readyBlock() : std::nullopt;
    if (!next || !next->result->finite || !playbackViewShown()) {
        backBuffer_.drop();
        return;
    }
    if (backBuffer_.job() != next->job) {
        // The run as the block end will redraw it: the next block from its first tick.
        const std::int32_t count =
            blockCount < std::numeric_limits<std::int32_t>::max() ? blockCount + 1 : blockCount;
        if (torusShown()) {
            torus::TorusRun run = torusRun();
            run.block = next->block;
            run.blockCount = count;
            run.playIndex = 0;
            backBuffer_.beginTorus(next->job, torusControls_, torusModel, pens, run);
        } else {
            charts::ChartRun run = chartRun();
            run.block = next->block;
            run.ranges = &next->result->ranges;
            run.blockCount = count;
            run.playIndex = 0;
            // The block end takes the energies over from the prepared block's scan.
            backBuffer_.beginChart(next->job, chartControls_, chartFrame, pens, next->result->last,
                                   run);
        }
        return;
    }
    backBuffer_.advance(backBufferTicks);
}

void frmProgram::redrawNewBlock() {
    if (backBuffer_.job() == 0 || !playbackViewShown()) {
        backBuffer_.drop();
        redrawPlaybackView();
        return;
    }
    // Everything the redraw starts from, so that a picture that does not fit after all leaves
    // the whole redraw to begin from the same state.
    const PenSet pensBefore = pens;
    const EnergySet energiesBefore = energies;
    const charts::ChartFrame frameBefore = chartFrame;
    bool shown = false;
    if (torusShown()) {
        showSidePanel(SidePanel::torus);
        torus::TorusRun run = torusRun();
        run.curves = false;
        torus::redrawTorus(torusControls_, torusModel, pens, run);
        shown = backBuffer_.finishTorus(torusControls_, torusModel, pens, torusRun(), pensBefore);
    } else {
        showSidePanel(SidePanel::chart);
        describeChart();
        charts::ChartRun run = chartRun();
        run.curves = false;
        charts::redrawChart(chartControls_, chartFrame, pens, energies, run);
        shown = backBuffer_.finishChart(chartControls_, chartFrame, pens, energies, chartRun(),
                                        pensBefore, energiesBefore, frameBefore.penLifted);
    }
    if (shown) {
        if (picturesDrawnAhead < std::numeric_limits<std::int32_t>::max())
            ++picturesDrawnAhead;
        return;
    }
    pens = pensBefore;
    energies = energiesBefore;
    chartFrame = frameBefore;
    redrawPlaybackView();
}

void frmProgram::chk_RealTime_Click() {
    // In butterfly mode the chart area shows the butterfly chart whatever the hidden view
    // options say, so it is redrawn then too.
    if (blockCount > 0 && (butterflyOn || (chartOrTorusSelected() && !isSelected("opt_torus")))) {
        redrawChart();
    }
    if (torusShown())
        redrawTorus();
}

void frmProgram::opt_PosAbs_Click() {
    chk_RealTime_Click();
}
void frmProgram::opt_PosRel_Click() {
    chk_RealTime_Click();
}

void frmProgram::chk_butterfly_Click() {
    if (ctl<QCheckBox>("chk_butterfly")->isChecked()) {
        cmdStop_Click();
        ctl<QWidget>("frame_start_butterfly")->show();
        ctl<QWidget>("frame_graph_butterfly")->show();
        ctl<QWidget>("frame_charts")->hide();
        butterflyOn = true;
        readButterfly();
        redrawChart();
    } else {
        cmdStop_Click();
        ctl<QWidget>("frame_start_butterfly")->hide();
        ctl<QWidget>("frame_graph_butterfly")->hide();
        ctl<QWidget>("frame_charts")->show();
        butterflyOn = false;
        if (isSelected("opt_None")) {
            opt_none_click();
        } else if (isSelected("opt_Energy")) {
            opt_Energy_Click();
        } else if (isSelected("opt_torus")) {
            opt_torus_Click();
        } else {
            redrawChart();
        }
    }
    // The differences count only in butterfly mode.
    recheckFields();
}

void frmProgram::opt_none_click() {
    showSidePanel(SidePanel::none);
}

// The energies shown are brought up to date by the next tick or refresh.
void frmProgram::opt_Energy_Click() {
    showSidePanel(SidePanel::energy);
}

void frmProgram::opt_torus_Click() {
    redrawTorus();
    // The torus's own check boxes are offered whenever playback is not running, as after a
    // Stop or a Pause in the torus view itself, whichever view was shown then.
    if (blockCount == 0 || paused) {
        torusControls_.chk_circles->setVisible(true);
        torusControls_.chk_backside->setVisible(true);
    }
    if (paused) {
        showTorusControls(true);
        torus::drawTorusArrows(torusControls_, torusModel);
    }
}
void frmProgram::opt_pos_t_Click() {
    redrawChart();
}
void frmProgram::opt_pos2_pos1_Click() {
    redrawChart();
}
void frmProgram::opt_w_t_Click() {
    redrawChart();
}
void frmProgram::opt_w2_w1_Click() {
    redrawChart();
}
void frmProgram::opt_E1_E2_Click() {
    redrawChart();
}
void frmProgram::opt_Ek_Ep_Click() {
    redrawChart();
}
void frmProgram::opt_Ekp12_Click() {
    redrawChart();
}
void frmProgram::opt_w1_pos1_Click() {
    redrawChart();
}
void frmProgram::opt_w2_pos2_Click() {
    redrawChart();
}
void frmProgram::opt_diff_pos1_Click() {
    redrawChart();
}
void frmProgram::opt_diff_pos2_Click() {
    redrawChart();
}
void frmProgram::opt_diff_w1_Click() {
    redrawChart();
}
void frmProgram::opt_diff_w2_Click() {
    redrawChart();
}
void frmProgram::opt_diff_dist_Click() {
    redrawChart();
}

// Either box changes the whole picture, not only what is drawn from now on: the width of the
// path on the front, whether its back is drawn, whether the start marker's ring shows, and the
// helper lines, which lie under the path. So the panel is drawn again from the buffer as the
// run stands now, with the arcs a pause shows on top.
void frmProgram::torusBoxClicked() {
    backBuffer_.drop();
    if (!torusShown())
        return;
    redrawTorus();
    if (paused)
        torus::drawTorusArrows(torusControls_, torusModel);
}

void frmProgram::chk_circles_Click() {
    torusBoxClicked();
}

void frmProgram::chk_backside_Click() {
    torusBoxClicked();
}

}  // namespace trindel
