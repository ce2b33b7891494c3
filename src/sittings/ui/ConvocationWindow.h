// "Convocazioni": the letter that calls each candidate of a calendar, from a
// template the office can change; previewed, printed, saved as one PDF or
// one PDF and one invitation per candidate, and sent by e-mail.
#pragma once

#include "sittings/core/SittingCalendar.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class ConvocationWindow;
}

class ConvocationWindow : public QDialog
{
    Q_OBJECT

public:
    // calendar is the calendar as stored in the session's side file.
    ConvocationWindow(const QString& sessionPath, const QString& sessionName, const QString& archivePath,
                      const SittingCalendar& calendar, QWidget* parent = nullptr);
    ~ConvocationWindow() override;

    QPlainTextEdit* txtModello = nullptr;
    QLineEdit* txtDocumenti = nullptr;
    QListWidget* lstCandidati = nullptr;
    QPushButton* btnAnteprima = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnPdfUnico = nullptr;
    QPushButton* btnPdfCandidati = nullptr;
    QPushButton* btnEmail = nullptr;
    QPushButton* btnSalva = nullptr;
    QPushButton* btnChiudi = nullptr;

    // The calendar with the template and documents as last stored.
    const SittingCalendar& calendar() const { return m_calendar; }

public slots:
    bool btnSalvaClick();

protected:
    // A template changed and not stored is not lost without a question.
    void reject() override;

private slots:
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnPdfUnicoClick();
    void btnPdfCandidatiClick();
    void btnEmailClick();
    void previewChosen();

private:
    // The calendar with the template as typed; false (said) when the template
    // has fields the program does not know.
    bool typed(SittingCalendar* calendar);
    SittingCalendar withTyped() const;

    std::unique_ptr<Ui::ConvocationWindow> m_ui;
    QString m_session;
    QString m_name;
    SittingCalendar m_calendar;
    QHash<QString, QString> m_addresses; // by slot key
};
