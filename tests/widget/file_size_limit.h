// A limit on the size of every file this process writes, as `ulimit -f` sets it, while the object
// lives: for the tests of writes that fail midway. SIGXFSZ is ignored meanwhile, so that a write
// beyond the limit fails with EFBIG rather than ending the tests.
#pragma once

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
        const rlimit limited { bytes, before_.rlim_max };
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_ {};
    void (*handler_)(int) = SIG_DFL;
};
