// The progress bar of long work: a box over the window that started the job
// (every window waits while the job runs), shown only when the work lasts more
// than half a second, with the text of what is being done and "Annulla".
// follow() is the Progress the core job takes: it moves the bar, keeps the
// windows painted and answers false once "Annulla" (or Escape) was pressed.
//
// In test mode no bar is shown: each one is recorded (its text and what its
// Progress was told) and can be scripted to cancel at a given call, as if
// "Annulla" had been pressed just then.
#pragma once

#include "base/core/Progress.h"

#include <QList>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class ProgressBar
{
public:
    ProgressBar(QWidget* parent, const QString& text);
    ~ProgressBar();

    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // The Progress of the job; it must not outlive the bar.
    Progress follow();
    bool wasCancelled() const { return m_cancelled; }
    // Puts the bar away (the destructor does it too).
    void close();

    QProgressDialog* dialog() const { return m_dialog.get(); }

    // What a window says after a cancelled job: one that would have written
    // the data ("Operazione annullata: nessun dato è stato modificato.") and
    // an export ("Esportazione annullata: nessun file è stato scritto.").
    static QString nothingChangedMessage();
    static QString nothingExportedMessage();

    // --- test mode -------------------------------------------------------
    struct Seen
    {
        QString text;
        int calls = 0; // of follow()'s Progress
        qint64 done = -1; // as the last call told it
        qint64 total = -1;
        bool rising = true; // done never went down
        bool cancelled = false;
    };

    static void setTestMode(bool on);
    static bool testMode();
    // The next bar made answers false at the call-th call of its Progress
    // (counted from 1) and at every later one.
    static void queueCancel(int call);
    // The bars made so far in test mode, oldest first.
    static QList<Seen> seen();
    static int pendingCancels();
    static void resetTestState();

private:
    bool step(qint64 done, qint64 total);

    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_cancelled = false;
    int m_calls = 0;
    int m_cancelAt = 0; // scripted; 0 for never
    int m_seen = -1; // its record in test mode
};
