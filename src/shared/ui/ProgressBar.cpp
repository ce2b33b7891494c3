// The progress bar of long work, and its scripted stand-in for tests.
#include "shared/ui/ProgressBar.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QQueue>

namespace {
bool g_test = false;
QQueue<int> g_cancels;
QList<ProgressBar::Seen> g_seen;
constexpr int kSteps = 1000;
} // namespace

ProgressBar::ProgressBar(QWidget* parent, const QString& text)
    : m_dialog(std::make_unique<QProgressDialog>(text, QStringLiteral("Annulla"), 0, kSteps, parent))
{
    m_dialog->setObjectName(QStringLiteral("dlgAvanzamento"));
    m_dialog->setWindowTitle(QStringLiteral(" Selvora"));
    // Every window waits, not only the one that started the job: the bar
    // keeps the program answering while the job runs, and no other window
    // may start a second job on the same files meanwhile.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setAccessibleName(text);
    if (g_test) {
        // Never on screen in tests: the job's answers come from the script.
        m_dialog->reset();
        Seen seen;
        seen.text = text;
        m_seen = int(g_seen.size());
        g_seen.append(seen);
        m_cancelAt = g_cancels.isEmpty() ? 0 : g_cancels.dequeue();
    } else {
        // Shown once the work has lasted half a second.
        m_dialog->setMinimumDuration(500);
    }
}

ProgressBar::~ProgressBar()
{
    close();
}

void ProgressBar::close()
{
    if (m_dialog)
        m_dialog->close();
}

Progress ProgressBar::follow()
{
    return [this](qint64 done, qint64 total) { return step(done, total); };
}

bool ProgressBar::step(qint64 done, qint64 total)
{
    ++m_calls;
    if (m_seen >= 0) {
        Seen& seen = g_seen[m_seen];
        seen.calls = m_calls;
        seen.rising = seen.rising && done >= seen.done;
        seen.done = done;
        seen.total = total;
        if (m_cancelAt > 0 && m_calls >= m_cancelAt)
            m_cancelled = true;
        seen.cancelled = m_cancelled;
        return !m_cancelled;
    }
    if (m_cancelled)
        return false;
    if (total > 0)
        m_dialog->setValue(int(qBound(qint64(0), done * kSteps / total, qint64(kSteps))));
    // The windows stay painted and "Annulla" can be pressed.
    QCoreApplication::processEvents();
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}

QString ProgressBar::nothingChangedMessage()
{
    return QStringLiteral("Operazione annullata: nessun dato è stato modificato.");
}

QString ProgressBar::nothingExportedMessage()
{
    return QStringLiteral("Esportazione annullata: nessun file è stato scritto.");
}

void ProgressBar::setTestMode(bool on)
{
    g_test = on;
}

bool ProgressBar::testMode()
{
    return g_test;
}

void ProgressBar::queueCancel(int call)
{
    g_cancels.enqueue(call);
}

QList<ProgressBar::Seen> ProgressBar::seen()
{
    return g_seen;
}

int ProgressBar::pendingCancels()
{
    return int(g_cancels.size());
}

void ProgressBar::resetTestState()
{
    g_cancels.clear();
    g_seen.clear();
}
