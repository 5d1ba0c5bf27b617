// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Ends the whole test program with a message when the work it watches has not come back in
// time: a cue that blocks the program fails the run at once instead of hanging it.
class Watchdog
{
public:
    Watchdog(const char *what, std::chrono::seconds limit) : m_what(what)
    {
        m_thread = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_isDone; })) {
                std::fprintf(stderr, "FAIL! still blocked after %lld s: %s\n", qint64(limit.count()), m_what);
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }

    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_isDone = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    const char *m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_isDone = false;
    std::thread m_thread;
};
