/*
 * Checks the pool's order, its survival of a throwing job, and that its workers run in parallel.
 */
#include "app/thread_pool.h"

#include "support/base/log_watch.h"

#include <gmock/gmock.h>

#include <latch>

TEST(ThreadPool, RunsQueuedJobsInOrderBeforeItEndsEvenAfterOneFails) {
    test::expectWarning("broken job");
    std::vector<int> order;
    {
        // One worker makes the order certain; leaving the scope finishes the queue before order is
        // read.
        ctpl::thread_pool pool(1);
        pool.push([](int) { throw std::runtime_error("broken job"); });
        for (int job = 0; job < 3; ++job)
            pool.push([&order, job](int) { order.push_back(job); });
    }
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2));
}

TEST(ThreadPool, RunsAJobOnEachWorkerAtOnce) {
    std::latch together(3);
    std::vector<int> runs(3);
    ctpl::thread_pool pool(3);
    for (int job = 0; job < 3; ++job) {
        pool.push([&](int worker) {
            // Holds each worker until all three have a job, so none can take two.
            together.arrive_and_wait();
            ++runs.at(worker);
        });
    }
    pool.waitUntilIdle();
    EXPECT_THAT(runs, testing::Each(1));
}
