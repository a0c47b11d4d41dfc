#include "common/core/ChunkedRows.h"

#include "common/core/FailureLog.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace SpreadsheetExport {

namespace {

// What the workers and the writing thread share, under one lock. Chunk c, once made, waits in
// slot c % window until it is written; a worker takes chunk c only when chunk c - window has
// been written, so the slot is free.
class Chunks
{
public:
    Chunks(int count, int window) : m_count(count), m_window(window), m_slots(size_t(window)) {}

    // The next chunk to make (and memory to make it in), or -1: none left, or stopped.
    int take(QByteArray &spare)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(
            lock, [this] { return m_stop || m_next >= m_count || m_next < m_written + m_window; });
        if (m_stop || m_next >= m_count)
            return -1;
        if (!m_spare.empty()) {
            spare = std::move(m_spare.back());
            m_spare.pop_back();
        }
        return m_next++;
    }
    void made(int chunk, QByteArray bytes, bool ok)
    {
        {
            std::lock_guard lock(m_mutex);
            Slot &s = m_slots[size_t(chunk % m_window)];
            s.bytes = std::move(bytes);
            s.state = ok ? State::Made : State::Failed;
        }
        m_ready.notify_one(); // only the writing thread waits for a chunk
    }
    // Waits for chunk c; false when it could not be made.
    bool next(int chunk, QByteArray &bytes)
    {
        std::unique_lock lock(m_mutex);
        Slot &s = m_slots[size_t(chunk % m_window)];
        m_ready.wait(lock, [&s] { return s.state != State::Waiting; });
        const bool ok = s.state == State::Made;
        bytes = std::move(s.bytes);
        s.state = State::Waiting;
        return ok;
    }
    // Chunk c is written: its memory goes back, and the workers may go one chunk further.
    // Workers that found no room are woken together once half the window is free, rather than
    // one at a time at every chunk: waking a thread costs the writing thread more than
    // writing a good part of a chunk.
    void written(int chunk, QByteArray &&spent)
    {
        bool wake = false;
        {
            std::lock_guard lock(m_mutex);
            m_written = chunk + 1;
            if (spent.capacity() > 0)
                m_spare.push_back(std::move(spent));
            wake = m_next - m_written <= m_window / 2;
        }
        if (wake)
            m_room.notify_all();
    }
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
    }

private:
    enum class State { Waiting, Made, Failed };
    struct Slot {
        QByteArray bytes;
        State state = State::Waiting;
    };
    std::mutex m_mutex;
    std::condition_variable m_room;  // a worker may take a chunk
    std::condition_variable m_ready; // a chunk is made
    const int m_count;
    const int m_window;
    int m_next = 0;
    int m_written = 0;
    bool m_stop = false;
    std::vector<Slot> m_slots;
    std::vector<QByteArray> m_spare;
};

// Stops and joins the workers however the writing ends.
class Workers
{
public:
    explicit Workers(Chunks &chunks) : m_chunks(chunks) {}
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;
    ~Workers()
    {
        m_chunks.stop();
        for (std::thread &t : m_threads)
            t.join();
    }
    // Starts up to n workers; false when not even one could be started.
    template <typename Work> bool start(int n, const Work &work)
    {
        m_threads.reserve(size_t(n)); // a thread started is always kept, to be joined
        for (int i = 0; i < n; ++i) {
            try {
                m_threads.emplace_back(work);
            } catch (...) {
                // The workers started carry on with every chunk.
                FailureLog::caught(QStringLiteral("starting an export worker"));
                break;
            }
        }
        return !m_threads.empty();
    }

private:
    Chunks &m_chunks;
    std::vector<std::thread> m_threads;
};

} // namespace

bool writeChunks(Writer &w, const QVector<ExportHeader> &headers, int count, int threads,
                 const MakeChunk &make)
{
    threads = std::max(1, threads);
    Chunks chunks(count, chunksAhead(threads));
    const auto work = [&chunks, &headers, &make] {
        RowWriter rows(headers);
        QByteArray scratch;
        for (;;) {
            QByteArray spare;
            const int c = chunks.take(spare);
            if (c < 0)
                return;
            // Whatever happens while the chunk is made, the writing thread hears of it.
            bool ok = false;
            QByteArray bytes;
            try {
                rows.reuse(std::move(spare));
                ok = make(c, rows, scratch);
                bytes = rows.takeBytes();
            } catch (...) {
                FailureLog::caught(QStringLiteral("export rows, chunk ") + QString::number(c));
                ok = false;
                bytes = QByteArray();
                rows.takeBytes();
            }
            chunks.made(c, std::move(bytes), ok);
        }
    };
    Workers workers(chunks);
    if (!workers.start(threads, work)) {
        // No thread to be had: the chunks are made here, one after the other.
        RowWriter rows(headers);
        QByteArray scratch;
        for (int c = 0; c < count; ++c) {
            if (!make(c, rows, scratch))
                return false;
            const QByteArray bytes = rows.takeBytes();
            if (!w.rowBytes(bytes))
                return false;
        }
        return true;
    }
    for (int c = 0; c < count; ++c) {
        QByteArray bytes;
        if (!chunks.next(c, bytes) || !w.rowBytes(bytes))
            return false; // the workers stop as `workers` goes
        chunks.written(c, std::move(bytes));
    }
    return true;
}

} // namespace SpreadsheetExport
