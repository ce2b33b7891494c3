// "Candidati dall'archivio": candidates of the archive who have no interview
// card yet, ticked to be convoked in the calendar.
#pragma once

#include "sittings/core/SittingCalendar.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class ArchiveChoiceWindow : public QDialog
{
    Q_OBJECT

public:
    ArchiveChoiceWindow(const QList<CalendarCandidate>& candidates, QWidget* parent = nullptr);

    QLineEdit* txtCerca = nullptr;
    QListWidget* lstCandidati = nullptr;
    QPushButton* btnAggiungi = nullptr;
    QPushButton* btnChiudi = nullptr;

    // The ticked candidates, in the archive's order.
    QList<CalendarCandidate> chosen() const;

private slots:
    void txtCercaChange(const QString& text);
    void btnAggiungiClick();

private:
    QList<CalendarCandidate> m_candidates;
};
