#include "IsolatedCall.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

TEST(IsolatedCall, HandsBackWhatTheWorkProduced)
{
    // Empty, small, and larger than a pipe holds at once.
    for (const qsizetype size : {qsizetype(0), qsizetype(5), qsizetype(3 * 1024 * 1024 + 7)}) {
        QByteArray expected(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            expected[i] = char(i * 31 + 7);
        const auto result = IsolatedCall::run([&]() { return expected; }, 60000);
        ASSERT_TRUE(result.has_value()) << size;
        EXPECT_EQ(*result, expected) << size;
    }
}

TEST(IsolatedCall, TheWorkSeesTheCallersDataAndCannotChangeIt)
{
    int counter = 41;
    const auto result = IsolatedCall::run(
        [&]() {
            ++counter;
            return QByteArray::number(counter);
        },
        60000);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QByteArray("42"));
    EXPECT_EQ(counter, 41);
}

TEST(IsolatedCall, ACrashOrAFailedEndGivesNoResultAndTheCallerGoesOn)
{
    const std::pair<const char*, IsolatedCall::Work> cases[] = {
        {"segmentation fault",
         []() {
             // As a library built without the sanitizers crashes: no
             // handler of theirs reports it as this program's own fault.
             std::signal(SIGSEGV, SIG_DFL);
             std::raise(SIGSEGV);
             return QByteArray("unreached");
         }},
        {"abort",
         []() {
             std::abort();
             return QByteArray("unreached");
         }},
        {"exit with a failure status",
         []() {
             ::_exit(3);
             return QByteArray("unreached");
         }},
    };
    for (const auto& [name, work] : cases)
        EXPECT_FALSE(IsolatedCall::run(work, 60000).has_value()) << name;
    // Still able to call after each of them.
    EXPECT_EQ(IsolatedCall::run([]() { return QByteArray("after"); }, 60000), QByteArray("after"));
}

TEST(IsolatedCall, AHangIsCutOffAtTheTimeLimit)
{
    // pause() never returns on its own, however fast or slow the machine.
    const auto result = IsolatedCall::run(
        []() {
            for (;;)
                ::pause();
            return QByteArray();
        },
        200);
    EXPECT_FALSE(result.has_value());
}

} // namespace
