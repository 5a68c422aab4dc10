#pragma once
// The controller: it owns all state of a run and every handler of the main window. The
// window itself (one of three layouts) holds no logic; each control event arrives here at
// the handler of the same name.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/backbuffer.h"
#include "app/blockworker.h"
#include "app/fieldchecks.h"
#include "app/layouts.h"
#include "charts/chart.h"
#include "display/armdrag.h"
#include "display/arms.h"
#include "display/energyview.h"
#include "display/trail.h"
#include "model/energy.h"
#include "model/params.h"
#include "model/pens.h"
#include "model/ranges.h"
#include "model/trajectory.h"
#include "torus/cells.h"
#include "torus/view.h"
#include "ui/form.h"

class QAbstractButton;
class QShortcut;
class QTimer;

namespace trindel {

class frmProgram : public QObject {
    Q_OBJECT
  public:
    // The longest block the program holds: 1,000,001 samples of three copies.
    static constexpr double MAX_GRAPH_TIME = GRAPH_TIME_MAX;

    frmProgram();
    ~frmProgram() override;

    // Window and run control.
    std::unique_ptr<ui::Form> mainForm;
    LayoutId layout = LayoutId::w1024;
    std::int32_t viewWidth = 0;
    std::int32_t viewHeight = 0;
    std::int32_t pivotX = 0;
    std::int32_t pivotY = 0;
    double metresPerPixel = 0.0;
    std::int32_t sidePanelTop = 10;
    std::int32_t axleX = 0;
    std::int32_t axleY = 0;
    bool butterflyOn = false;
    bool neverStarted = true;
    // The focused field has had its first key (the first character typed, or any edit), so
    // what is typed next stays; false again when the field loses the focus.
    bool fieldEditing = false;
    bool paused = false;
    std::int32_t blockCount = 0;
    std::int32_t blockSteps = 0;
    std::int32_t samplesPerTick = 0;
    std::int32_t ticksPerBlock = 0;
    std::int32_t playIndex = 0;
    std::int32_t elapsedMs = 0;

    // The model.
    ModelParams params;
    Coefficients coefficients;
    double startAngle1[3] = {};
    double startAngle2[3] = {};
    double startRate1[3] = {};
    double startRate2[3] = {};
    TrajectoryBlock block;  // copy 2 only in butterfly mode
    EnergySet energies;
    double energyMin = 0.0;
    double energyMax = 0.0;
    ChartRanges ranges;

    // Butterfly mode: the growth rate of the copies' distance, fitted at every tick since
    // Start, and the samples from Start to the current block's sample 0.
    charts::LyapunovFit lyapunov;
    std::int64_t blockStartSample = 0;

    // The views.
    charts::ChartFrame chartFrame;
    PenSet pens;
    torus::TorusModel torusModel;

    // Operations.
    void showParameters();
    bool readParameters();
    void showStartValues();
    bool readStartValues();
    void readButterfly();
    void refreshViews();
    void drawArms(double a1, double a2);
    void showEnergyBars();
    void redrawChart();
    void redrawTorus();

    // The message line under the arms view: refused input and what the program did about it.
    QString message() const;

    // The next block is integrated on worker threads while the current one plays, and in
    // butterfly mode the two copies side by side. Off, every block is integrated here, at
    // the block end; the samples are the same to the last bit either way.
    bool useWorkerThreads = true;
    // Blocks played since start-up that the worker had prepared.
    std::int32_t preparedBlocksPlayed = 0;
    bool nextBlockReady() const { return worker_.ready(); }
    // Waits until the worker has finished whatever it works on.
    void waitForNextBlock() { worker_.waitIdle(); }

    // Without real-time drawing, the next block's chart or torus is drawn ahead on a hidden
    // surface while this block plays, this many ticks of it per timer tick, and shown at the
    // block end. Off, the block end draws it there; the pixels are the same either way.
    bool useBackBuffer = true;
    std::int32_t backBufferTicks = 250;
    // Block ends since start-up that showed the picture drawn ahead.
    std::int32_t picturesDrawnAhead = 0;
    // A picture of the next block is being drawn ahead, or waits for the block end.
    bool drawingAhead() const { return backBuffer_.job() != 0; }

  public slots:
    // Start-up on a screen whose whole area is free for the window, with no window frame.
    void Form_Load(QSize screen);
    // Start-up in the part of a screen that panels and task bars leave free, for a window
    // that the window manager puts inside the given frame.
    void Form_Load(QRect available, QMargins frame);

    void cmdStart_Click();
    void cmdPaus_Click();
    void cmdStop_Click();
    void timer_Timer();
    void cmdDefault_Click();
    void cmdShow_Click();
    void scr_m1Pos_Change();
    void scr_m2Pos_Change();

    void chk_RealTime_Click();
    void opt_PosAbs_Click();
    void opt_PosRel_Click();
    void chk_butterfly_Click();
    void opt_none_click();
    void opt_Energy_Click();
    void opt_torus_Click();
    void opt_pos_t_Click();
    void opt_pos2_pos1_Click();
    void opt_w_t_Click();
    void opt_w2_w1_Click();
    void opt_E1_E2_Click();
    void opt_Ek_Ep_Click();
    void opt_Ekp12_Click();
    void opt_w1_pos1_Click();
    void opt_w2_pos2_Click();
    void opt_diff_pos1_Click();
    void opt_diff_pos2_Click();
    void opt_diff_w1_Click();
    void opt_diff_w2_Click();
    void opt_diff_dist_Click();
    void chk_circles_Click();
    void chk_backside_Click();
    void chk_trail_Click();

    // The pointer over the arms view: an arm is dragged into place while no run plays.
    void picTrindel_MouseDown(int button, int shift, double x, double y);
    void picTrindel_MouseMove(int button, int shift, double x, double y);
    void picTrindel_MouseUp(int button, int shift, double x, double y);

    // typed: the text the key types into the field, empty for a key that types none.
    void txtArm1L_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1W_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1Mass_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1m_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1k_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1bigM_KeyDown(int keycode, int Shift, const QString& typed);
    void txtGraphTime_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2L_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2W_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2Mass_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2m_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2k_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1Pos0_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2Pos0_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm1Rot0_KeyDown(int keycode, int Shift, const QString& typed);
    void txtArm2Rot0_KeyDown(int keycode, int Shift, const QString& typed);
    void txtDiffPosArm1_KeyDown(int keycode, int Shift, const QString& typed);
    void txtDiffPosArm2_KeyDown(int keycode, int Shift, const QString& typed);
    void txtDiffRotArm1_KeyDown(int keycode, int Shift, const QString& typed);
    void txtDiffRotArm2_KeyDown(int keycode, int Shift, const QString& typed);

    void txtArm1L_LostFocus();
    void txtArm1W_LostFocus();
    void txtArm1Mass_LostFocus();
    void txtArm1m_LostFocus();
    void txtArm1k_LostFocus();
    void txtArm1bigM_LostFocus();
    void txtGraphTime_LostFocus();
    void txtArm2L_LostFocus();
    void txtArm2W_LostFocus();
    void txtArm2Mass_LostFocus();
    void txtArm2m_LostFocus();
    void txtArm2k_LostFocus();
    void txtArm1Pos0_LostFocus();
    void txtArm2Pos0_LostFocus();
    void txtArm1Rot0_LostFocus();
    void txtArm2Rot0_LostFocus();
    void txtDiffPosArm1_LostFocus();
    void txtDiffPosArm2_LostFocus();
    void txtDiffRotArm1_LostFocus();
    void txtDiffRotArm2_LostFocus();

  private:
    template <class T>
    T* ctl(const char* name) const;
    QString text(const char* field) const;
    double number(const char* field) const;
    void setText(const char* field, const QString& text);
    bool isSelected(const char* option) const;
    bool chartOrTorusSelected() const;
    bool torusShown() const;
    // A chart or the torus: the views that playback draws into.
    bool playbackViewShown() const;
    void redrawPlaybackView();
    // The block end's redraw: the picture drawn ahead when it fits, else the whole block.
    void redrawNewBlock();
    // A piece of the next block's picture, when it can be drawn ahead.
    void drawNextBlockAhead();
    void setCaption(const QString& caption);
    // metresPerPixel for the current arm lengths.
    double armsScale() const;
    void showMessage(const QString& text);
    void clearMessage();
    // The field problem found last, else the run's warning, else nothing.
    void showMessageLine();
    // Checks the fields as they stand and brings the message line up to date.
    void recheckFields();

    // What the fields hold, read but not taken.
    ModelParams typedParameters() const;
    StartValues typedStartValues() const;
    FieldReadings readFields() const;
    // Field values as the next read would take them, or nullopt when they are refused.
    std::optional<ModelParams> parameterFields() const;
    std::optional<StartValues> startFields() const;
    void applyExtraPositionsAndFriction(ModelParams& p) const;

    void fieldKeyDown(const char* field, const QString& typed);
    void fieldEnter(void (frmProgram::*lostFocus)(), bool startingValue);
    void showPauseButton(bool resume);
    void fieldLostFocus(bool refresh);
    void warnOfFastSpin();
    int copiesNeeded() const { return butterflyOn ? 2 : 1; }
    bool sizeBlocks(std::int32_t steps, int copies, double graphTime);
    BlockInputs blockInputs(const Sample (&start)[TrajectoryBlock::maxCopies]) const;
    BlockInputs nextBlockInputs() const;
    bool modelRuns();
    bool integrateHere(const BlockInputs& in);
    bool integrateAndScan(const BlockInputs& in);
    bool beginNextBlock();
    void prepareNextBlock();
    // "Visa" during a run: the motion goes on from the sample shown, with the parameters as
    // they now stand.
    void restartFromShownSample();
    // The arms, the energy table and the bars, scaled from it, of one state of copy 1.
    void showState(double a1, double a2, double r1, double r2);
    void showCurrentSample(double& a1, double& a2);
    charts::ChartRun chartRun() const;
    torus::TorusRun torusRun() const;
    void showTorusControls(bool shown);
    void torusBoxClicked();
    enum class SidePanel { none, energy, chart, torus };
    void showSidePanel(SidePanel panel);
    void redrawAtNewRatio();
    void describeChart();

    void addLyapunovTick();
    display::ArmsGeometry armsGeometry() const;
    bool playing() const { return blockCount > 0 && !paused; }
    // The pointer's shape over the arms view where no arm is being dragged.
    void showHoverPointer(double x, double y);
    // The dragged arm's angle for the pointer as last seen, into its field and the views.
    void applyDrag();
    void endDrag();
    bool trailShown() const;
    // Starts the trail afresh from the sample shown now.
    void clearTrail();
    // The tip's path up to this sample of the block being played.
    void followTrail(std::int32_t last);

    // The angles the arms view shows.
    double shownAngle1_ = 0.0;
    double shownAngle2_ = 0.0;

    display::ArmDrag armDrag_;
    // A drag shows the arm at most once per tick: moves in between wait for this timer, and
    // the last of them is shown when it runs out.
    QTimer* dragTimer_ = nullptr;  // owned by mainForm
    double dragX_ = 0.0, dragY_ = 0.0;
    bool dragPending_ = false;

    display::Trail trail_;
    std::int32_t trailNext_ = 0;  // the first sample of the block the trail has not followed

    // The first problem of the fields at their last check, and the warning of the run going
    // on; both empty when there is nothing to say.
    QString fieldProblem_;
    QString runWarning_;

    charts::ChartControls chartControls_;
    torus::TorusControls torusControls_;
    display::EnergyControls energyControls_;
    QShortcut* resumeKey_ = nullptr;  // owned by mainForm
    // The buttons whose mnemonic the resume button has taken over, with their captions.
    std::vector<std::pair<QPointer<QAbstractButton>, QString>> mnemonicsGivenUp_;

    // What chartRun hands on as blockStartShift.
    double blockStartShift_ = 0.0;

    // What the block being played was integrated from: a block that has to be made again
    // comes out the same.
    BlockInputs playing_;
    BackBuffer backBuffer_;
    // Last: its threads are joined before anything else of the controller goes away.
    BlockWorker worker_;
};

}  // namespace trindel
