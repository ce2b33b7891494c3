// Long work tells how far it has come and may be told to stop.
//
// A job that can take a while on a large archive (an export, the duplicate
// scan, a search, an erasure, a backup) takes a Progress and calls it now and
// then with the work done so far and the whole of it, in records or bytes;
// the answer false cancels the job. A cancelled job stops, writes nothing
// (or takes back what it was writing) and says so with its JobResult.
#pragma once

#include <QtGlobal>

#include <functional>

// Called with done rising up to total; answering false cancels.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// How a job that takes a Progress ended: done, failed or cancelled. It reads
// as true only when done, so a caller that only asks whether the job worked
// needs nothing more; a cancelled job is no failure and says so.
class JobResult
{
public:
    static constexpr JobResult done() { return JobResult(End::Done); }
    static constexpr JobResult failed() { return JobResult(End::Failed); }
    static constexpr JobResult cancelled() { return JobResult(End::Cancelled); }
    static constexpr JobResult of(bool ok) { return ok ? done() : failed(); }

    constexpr bool isDone() const { return m_end == End::Done; }
    constexpr bool isFailed() const { return m_end == End::Failed; }
    constexpr bool isCancelled() const { return m_end == End::Cancelled; }
    constexpr operator bool() const { return isDone(); }

private:
    enum class End
    {
        Done,
        Failed,
        Cancelled
    };
    constexpr explicit JobResult(End end)
        : m_end(end)
    {
    }
    End m_end;
};

// Paces the calls of a Progress: the job tells it every unit of work it
// finishes and the Progress hears of it only every `step` units, and once
// more at the end. An empty Progress never cancels.
class ProgressSteps
{
public:
    ProgressSteps(const Progress& progress, qint64 total, qint64 step)
        : m_progress(progress)
        , m_total(total)
        , m_step(qMax<qint64>(1, step))
        , m_next(m_step)
    {
    }

    // False once the job is to stop; the Progress is called when done has
    // reached the next step.
    bool at(qint64 done)
    {
        if (m_stopped)
            return false;
        if (done < m_next || !m_progress)
            return true;
        m_next = (done / m_step + 1) * m_step;
        if (done >= m_total)
            return finish();
        m_stopped = !m_progress(done, m_total);
        return !m_stopped;
    }

    // The last call, with done equal to total; false when the job is to
    // stop even now (before it commits what it wrote).
    bool finish()
    {
        if (m_stopped)
            return false;
        if (m_finished || !m_progress)
            return true;
        m_finished = true;
        m_stopped = !m_progress(m_total, m_total);
        return !m_stopped;
    }

    bool stopped() const { return m_stopped; }
    qint64 total() const { return m_total; }

private:
    const Progress& m_progress;
    qint64 m_total;
    qint64 m_step;
    qint64 m_next;
    bool m_stopped = false;
    bool m_finished = false;
};
