// The worker threads: the next block prepared while one plays, the butterfly copies integrated
// side by side, and the run they give, which must be the run without them to the last bit.

#include "app/blockworker.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "model/model_fixture.h"
#include "program_fixture.h"

namespace trindel {
namespace {

bool sameSamples(const TrajectoryBlock& a, const TrajectoryBlock& b, int copies) {
    if (a.blockSteps() != b.blockSteps() || a.copies() < copies || b.copies() < copies)
        return false;
    for (int copy = 1; copy <= copies; ++copy) {
        for (std::int32_t s = 0; s <= a.blockSteps(); ++s) {
            const Sample x = sampleAt(a, copy, s), y = sampleAt(b, copy, s);
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        }
    }
    return true;
}

// ----------------------------------------------------------------------------------------------
// The worker on its own

class BlockWorkerTest : public ::testing::Test {
  protected:
    static constexpr std::int32_t kSteps = 3000;

    void SetUp() override {
        in.params = testing::defaultParams();
        in.coefficients = computeCoefficients(in.params);
        const auto s = testing::defaultStart();
        in.start[0] = {s.angle1, s.angle2, s.rate1, s.rate2};
        in.start[1] = {s.angle1 + 0.1 * PI / 180, s.angle2, s.rate1, s.rate2};
        in.dt = 0.001;
        in.steps = kSteps;
        in.butterflyOn = true;
        worker.resize(block, kSteps, 2);
    }

    // The block of `inputs` the plain way, one copy after the other on this thread.
    static TrajectoryBlock reference(const BlockInputs& inputs) {
        TrajectoryBlock b;
        b.resize(inputs.steps, 2);
        for (int copy = 1; copy <= inputs.copies(); ++copy)
            setSample(b, copy, 0, inputs.start[copy - 1]);
        integrateBlock(b, inputs.coefficients, inputs.params, inputs.dt, inputs.steps,
                       inputs.butterflyOn);
        return b;
    }

    BlockInputs in;
    BlockWorker worker;
    TrajectoryBlock block;
};

TEST_F(BlockWorkerTest, IntegratesBothCopiesSideBySideToTheSameBits) {
    ASSERT_TRUE(worker.threaded());
    for (bool butterflyOn : {true, false}) {
        in.butterflyOn = butterflyOn;
        for (int copy = 1; copy <= in.copies(); ++copy)
            setSample(block, copy, 0, in.start[copy - 1]);
        worker.integrate(block, in);
        EXPECT_TRUE(sameSamples(block, reference(in), in.copies())) << butterflyOn;
    }
}

TEST_F(BlockWorkerTest, APreparedBlockIsTheBlockWithItsChartRanges) {
    ChartRanges before;
    before.pos1Min[2] = 42;  // left alone without butterfly mode
    for (bool butterflyOn : {true, false}) {
        in.butterflyOn = butterflyOn;
        worker.prepare(in, before);
        const std::optional<PreparedBlock> prepared = worker.take(in, block);
        ASSERT_TRUE(prepared) << butterflyOn;
        const TrajectoryBlock expected = reference(in);
        EXPECT_TRUE(sameSamples(block, expected, in.copies()));
        ChartRanges ranges = before;
        EnergySet last;
        computeChartRanges(ranges, last, expected, in.coefficients, in.params, kSteps, butterflyOn);
        EXPECT_TRUE(prepared->finite);
        EXPECT_TRUE(sameBits(prepared->ranges, ranges));
        EXPECT_TRUE(sameBits(prepared->last, last));
        EXPECT_FALSE(worker.ready());  // taken: nothing waits any more
    }
}

// A block is taken over only when every input it was integrated from is still the same.
TEST_F(BlockWorkerTest, ABlockPreparedFromOtherInputsIsNotTaken) {
    const std::pair<const char*, std::function<void(BlockInputs&)>> changes[] = {
        {"friction", [](BlockInputs& b) { b.params.arm1.frictionHalf = 0.05; }},
        {"a friction of -0", [](BlockInputs& b) { b.params.arm2.frictionHalf = -0.0; }},
        {"extra weight", [](BlockInputs& b) { b.params.arm2.extraPos *= 0.5; }},
        {"coefficients", [](BlockInputs& b) { b.coefficients.coupling += 1e-12; }},
        {"start of copy 1", [](BlockInputs& b) { b.start[0].rate2 += 1e-15; }},
        {"start of copy 2", [](BlockInputs& b) { b.start[1].angle1 += 1e-15; }},
        {"steps", [](BlockInputs& b) { b.steps -= 20; }},
        {"butterfly mode", [](BlockInputs& b) { b.butterflyOn = false; }},
    };
    for (const auto& [name, change] : changes) {
        BlockInputs other = in;
        change(other);
        worker.resize(block, kSteps, 2);
        setSample(block, 1, 7, {1, 2, 3, 4});
        worker.prepare(in, ChartRanges{});
        worker.waitIdle();
        ASSERT_TRUE(worker.ready()) << name;
        EXPECT_FALSE(worker.take(other, block)) << name;
        EXPECT_EQ(block.angle1(1, 7), 1) << name;  // untouched
        EXPECT_FALSE(worker.ready()) << name;      // and given up
        EXPECT_FALSE(worker.take(in, block)) << name;
    }
}

TEST_F(BlockWorkerTest, ADiscardedOrReplacedBlockIsNotTaken) {
    worker.prepare(in, ChartRanges{});
    worker.discard();
    EXPECT_FALSE(worker.take(in, block));

    BlockInputs second = in;
    second.start[0].angle1 += 0.5;
    worker.prepare(in, ChartRanges{});
    worker.prepare(second, ChartRanges{});
    EXPECT_FALSE(worker.take(in, block));
    worker.prepare(in, ChartRanges{});
    worker.prepare(second, ChartRanges{});
    ASSERT_TRUE(worker.take(second, block));
    EXPECT_TRUE(sameSamples(block, reference(second), 2));
}

// A worker destroyed in the middle of a long block calls it off and joins its threads.
TEST(BlockWorkerShutdown, DestroyedWhilePreparingALongBlock) {
    BlockInputs in;
    in.params = testing::defaultParams();
    in.coefficients = computeCoefficients(in.params);
    in.dt = 0.001;
    in.steps = 200000;
    in.butterflyOn = true;
    TrajectoryBlock block;
    auto worker = std::make_unique<BlockWorker>();
    worker->resize(block, in.steps, 2);
    worker->prepare(in, ChartRanges{});
    EXPECT_FALSE(worker->ready());
    worker.reset();
}

// Destroyed at any point of a butterfly block, while both threads are at work on it: the copy
// thread must be done with the preparing thread's job before that job's state goes away.
TEST(BlockWorkerShutdown, DestroyedAtAnyPointOfAButterflyBlock) {
    BlockInputs in;
    in.params = testing::defaultParams();
    in.coefficients = computeCoefficients(in.params);
    in.dt = 0.001;
    in.steps = 100000;
    in.butterflyOn = true;
    for (int wait = 0; wait < 40; ++wait) {
        TrajectoryBlock block;
        auto worker = std::make_unique<BlockWorker>();
        worker->resize(block, in.steps, 2);
        worker->prepare(in, ChartRanges{});
        std::this_thread::sleep_for(std::chrono::microseconds(250 * wait));
        worker.reset();
    }
}

// ----------------------------------------------------------------------------------------------
// The run through the controller

class WorkerRunTest : public ProgramTest {
  protected:
    // Two programs driven alike: one with the worker threads, one without.
    void SetUp() override {
        qtApp();
        program = started(true);
        plain = started(false);
    }
    static std::unique_ptr<frmProgram> started(bool workers) {
        auto p = std::make_unique<frmProgram>();
        p->useWorkerThreads = workers;
        p->Form_Load(QSize(1024, 768));
        return p;
    }
    void both(const std::function<void(frmProgram&)>& step) {
        step(*program);
        step(*plain);
    }
    static void setField(frmProgram& p, const char* name, const QString& text) {
        p.mainForm->control<QLineEdit>(QString::fromLatin1(name))->setText(text);
    }
    static void click(frmProgram& p, const char* name) {
        p.mainForm->control<QAbstractButton>(QString::fromLatin1(name))->click();
    }
    static QImage image(frmProgram& p, const char* name) {
        return p.mainForm->control<ui::DrawingSurface>(QString::fromLatin1(name))->image();
    }
    // Plays both programs to the end of their block and checks the block that follows.
    void playToBlockEnd(const std::string& where) {
        const std::int32_t endsBefore = program->blockCount;
        while (program->blockCount == endsBefore) {
            both([](frmProgram& p) { p.timer_Timer(); });
            ASSERT_EQ(program->playIndex, plain->playIndex) << where;
        }
        expectSameRun(where);
    }
    void expectSameRun(const std::string& where) {
        ASSERT_EQ(program->blockCount, plain->blockCount) << where;
        EXPECT_TRUE(sameSamples(program->block, plain->block, program->butterflyOn ? 2 : 1))
            << where;
        EXPECT_TRUE(sameBits(program->ranges, plain->ranges)) << where;
        EXPECT_TRUE(sameBits(program->energies, plain->energies)) << where;
        EXPECT_EQ(program->message(), plain->message()) << where;
        EXPECT_EQ(image(*program, "picTrindel"), image(*plain, "picTrindel")) << where;
        EXPECT_EQ(image(*program, "picGraph"), image(*plain, "picGraph")) << where;
    }

    std::unique_ptr<frmProgram> plain;
};

struct RunCase {
    const char* name;
    bool butterfly;
};

class WorkerRunCases : public WorkerRunTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(WorkerRunCases, ARunOfSeveralBlocksIsTheSameWithAndWithoutTheWorker) {
    both([](frmProgram& p) {
        if (GetParam().butterfly)
            click(p, "chk_butterfly");
        click(p, "opt_w_t");
        setField(p, "txtGraphTime", "0.5");
        p.cmdStart_Click();
    });
    expectSameRun("first block");
    for (int block = 2; block <= 4; ++block)
        playToBlockEnd("block " + std::to_string(block));
    EXPECT_EQ(program->preparedBlocksPlayed, 3);  // every block end took the prepared block

    // A scroll bar in mid-block, a friction taken by a refresh, a pause.
    both([](frmProgram& p) {
        p.timer_Timer();
        p.mainForm->control<QScrollBar>("scr_m2Pos")->setValue(80);
    });
    playToBlockEnd("after the scroll bar");
    both([](frmProgram& p) {
        setField(p, "txtArm1k", "0.3");
        p.txtArm1Pos0_LostFocus();
        p.cmdPaus_Click();
        p.cmdPaus_Click();
    });
    playToBlockEnd("after the friction");

    // A new start from other values: nothing of the old run carries over.
    both([](frmProgram& p) {
        p.cmdStop_Click();
        setField(p, "txtArm2Rot0", "-1");
        p.cmdStart_Click();
    });
    expectSameRun("restart");
    playToBlockEnd("restart, block 2");
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkerRunCases,
                         ::testing::Values(RunCase{"oneCopy", false}, RunCase{"butterfly", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The check for a spin too fast for the step runs on every block played, prepared ones too, and
// on each copy: here only the butterfly copy spins fast, and its friction is taken off in the
// middle of the first block, so that the first block to warn is a prepared one.
TEST_F(WorkerRunTest, TheFastSpinCheckRunsOnPreparedBlocksAndOnTheSecondCopy) {
    both([](frmProgram& p) {
        click(p, "chk_butterfly");
        // Copy 2 turns at 200 and 0 turns per second, copy 1 at the default -0.3 and 0.3.
        setField(p, "txtDiffRotArm1", "72108");
        setField(p, "txtDiffRotArm2", "-108");
        setField(p, "txtArm1k", "0.4");
        setField(p, "txtArm2k", "0.4");
        setField(p, "txtGraphTime", "0.1");
        p.cmdStart_Click();
        p.timer_Timer();
        setField(p, "txtArm1k", "0");
        setField(p, "txtArm2k", "0");
        p.txtArm1Pos0_LostFocus();
    });
    ASSERT_TRUE(program->message().isEmpty());
    playToBlockEnd("block 2");
    const QString warning = "Rotationen är för snabb för tidssteget 1 ms.";
    EXPECT_EQ(program->message(), warning);
    EXPECT_EQ(program->preparedBlocksPlayed, 1);

    // Started without friction, the first block warns: it is checked while it is integrated.
    both([](frmProgram& p) {
        p.cmdStop_Click();
        p.cmdStart_Click();
    });
    expectSameRun("a new start");
    EXPECT_EQ(program->message(), warning);
}

// What a block end must play after a change in mid-block: the last sample of the block before,
// integrated with the parameters as they are now, and never the block prepared before it.
TEST_F(WorkerRunTest, AChangeInMidBlockDiscardsThePreparedBlock) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"scroll bar", [this] { ctl<QScrollBar>("scr_m1Pos")->setValue(90); }},
        {"friction",
         [this] {
             field("txtArm2k")->setText("0.7");
             leave("txtArm2Pos0");
         }},
    };
    for (const auto& [name, change] : changes) {
        start();
        field("txtGraphTime")->setText("0.4");
        program->cmdStart_Click();
        program->waitForNextBlock();
        ASSERT_TRUE(program->nextBlockReady()) << name;
        ticks(3);
        change();

        TrajectoryBlock expected;
        expected.resize(400, 1);
        setSample(expected, 1, 0, sampleAt(program->block, 1, 400));
        integrateBlock(expected, computeCoefficients(program->params), program->params, 0.001, 400,
                       false);
        ticks(17);
        ASSERT_EQ(program->blockCount, 2) << name;
        EXPECT_TRUE(sameSamples(program->block, expected, 1)) << name;
    }
}

// Closing the window in the middle of a run, while the worker integrates the next block.
TEST_F(WorkerRunTest, ClosingTheWindowMidRunStopsTheWorkerCleanly) {
    for (bool butterfly : {false, true}) {
        start();
        if (butterfly)
            ctl<QCheckBox>("chk_butterfly")->click();
        field("txtGraphTime")->setText("60");
        program->cmdStart_Click();
        ticks(2);
        ASSERT_TRUE(running());
        program->mainForm->close();
        program.reset();
    }
}

}  // namespace
}  // namespace trindel
