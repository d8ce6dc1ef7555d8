#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// A named pipe in the place of a file, for the tests of code that must not open one. Opening a pipe
// for reading waits for a writer: while the object lives, a writer comes along whenever a reader
// waits and leaves at once, so that code which does open it sees an empty file instead of hanging
// the test for ever.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : m_path(QFile::encodeName(path)) {
        m_made = ::mkfifo(m_path.constData(), 0644) == 0;
        if (m_made)
            m_writer = std::thread([this] { releaseReaders(); });
    }
    ~NamedPipe() {
        m_done = true;
        if (m_writer.joinable())
            m_writer.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }
    // How many readers opened the pipe.
    int readersSeen() const { return m_readers; }

private:
    void releaseReaders() {
        while (!m_done) {
            // Without a reader this open fails at once; with one it lets that reader go.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++m_readers;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_readers{0};
    std::thread m_writer;
};

} // namespace testsupport
