// A block too long for the memory the program may use: refused with a message, and the run
// goes on with the block it had. The limit is set in a child process (this test program run
// again for the one test), so that the rest of the suite keeps its memory.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/blockworker.h"
#include "program_fixture.h"

extern char** environ;

// The address and thread sanitizers reserve terabytes of address space up front, so that no
// limit on it leaves them room to start.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

namespace {

constexpr const char* kChildVariable = "TRINDEL_UNDER_MEMORY_LIMIT";

// The process's address space now, from /proc/self/status ("VmSize:  123456 kB").
rlim_t addressSpaceBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0)
            return static_cast<rlim_t>(std::strtoull(line.c_str() + 7, nullptr, 10)) * 1024;
    }
    return 0;
}

// Runs this test alone in a child process whose address space is limited; true when it
// passed there.
bool passesInAChildProcess() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), filter.data(), nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    std::string mark = std::string(kChildVariable) + "=1";
    env.push_back(mark.data());
    env.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, env.data()) != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

class BlockMemoryTest : public ProgramTest {
  protected:
    // 40 MB more than the program holds with its 10 s blocks: enough for everything it does,
    // not for the two 32 MB blocks of a 1000 s run.
    static void limitAddressSpace() {
        const rlim_t limit = addressSpaceBytes() + (rlim_t{40} << 20);
        rlimit r{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &r), 0);
        r.rlim_cur = std::min(limit, r.rlim_max);
        ASSERT_EQ(setrlimit(RLIMIT_AS, &r), 0);
    }
};

TEST_F(BlockMemoryTest, AGraphTimeThatDoesNotFitIsRefusedAndTheRunGoesOn) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' reserved address space leaves no room for a limit";
    if (!std::getenv(kChildVariable)) {
        EXPECT_TRUE(passesInAChildProcess());
        return;
    }
    program->cmdStart_Click();
    ticks(7);
    const trindel::TrajectoryBlock before = program->block;
    limitAddressSpace();

    field("txtGraphTime")->setText("1000");
    for (const char* button : {"cmdStart", "cmdShow"}) {
        ctl<QPushButton>(button)->click();
        EXPECT_TRUE(program->message().contains("minnet")) << button;
        EXPECT_TRUE(running()) << button;
        EXPECT_EQ(program->playIndex, 140) << button;
        EXPECT_EQ(program->blockSteps, 10000) << button;
        EXPECT_EQ(program->params.graphTime, 10) << button;
        ASSERT_EQ(program->block.blockSteps(), 10000) << button;
        for (std::int32_t s = 0; s <= 10000; ++s) {
            const trindel::Sample a = trindel::sampleAt(program->block, 1, s);
            const trindel::Sample b = trindel::sampleAt(before, 1, s);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << button << ", sample " << s;
        }
    }
    // The run plays on into its next block, prepared as before.
    ticks(500 - 7);
    EXPECT_EQ(program->blockCount, 2);
    EXPECT_EQ(program->block.angle1(1, 0), before.angle1(1, 10000));
    EXPECT_EQ(program->preparedBlocksPlayed, 1);

    // Stopped, the same: the block keeps its size, and a graph time that fits still starts.
    program->cmdStop_Click();
    program->cmdStart_Click();
    EXPECT_TRUE(program->message().contains("minnet"));
    EXPECT_FALSE(running());
    EXPECT_EQ(program->block.blockSteps(), 10000);
    field("txtGraphTime")->setText("20");
    program->cmdStart_Click();
    EXPECT_TRUE(program->message().isEmpty());
    EXPECT_TRUE(running());
    EXPECT_EQ(program->block.blockSteps(), 20000);
}
