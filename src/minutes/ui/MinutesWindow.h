// "Verbale della seduta": the minutes of each sitting of a session, written
// by the secretary, previewed, printed and kept as PDF/A with the
// fingerprints of the session's files.
#pragma once

#include "minutes/core/MinutesReport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class SpokenLabel;

class MinutesWindow : public QDialog
{
    Q_OBJECT

public:
    MinutesWindow(const QString& sessionPath, const QString& sessionName, QWidget* parent = nullptr);

    QComboBox* cboVerbale = nullptr;
    QPushButton* btnNuovo = nullptr;
    QLineEdit* txtData = nullptr;
    QLineEdit* txtLuogo = nullptr;
    QLineEdit* txtApertura = nullptr;
    QLineEdit* txtChiusura = nullptr;
    QTableWidget* grdComponenti = nullptr;
    QPlainTextEdit* txtDichiarazione = nullptr;
    QPlainTextEdit* txtAnnotazioni = nullptr;
    QCheckBox* chkGraduatoria = nullptr;
    SpokenLabel* lblImpronte = nullptr;
    SpokenLabel* lblProblemi = nullptr;
    QPushButton* btnAnteprima = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnPdf = nullptr;
    QPushButton* btnSalva = nullptr;
    QPushButton* btnChiudi = nullptr;

    const MinutesBook& book() const { return m_book; }

public slots:
    bool btnSalvaClick();

protected:
    // Minutes changed and not stored are not lost without a question.
    void reject() override;

private slots:
    void cboVerbaleChange(int index);
    void btnNuovoClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnPdfClick();
    void togglePresence();

private:
    void build();
    void display(const SittingMinutes& minutes);
    // The minutes as typed; false (said) when they cannot be printed.
    bool fromControls(SittingMinutes* minutes, bool forPrint);
    SittingMinutes typed() const;
    bool changed() const;
    // Stores the minutes with the fingerprints of the files as they are now.
    bool sealAndStore(SittingMinutes* minutes);
    // Stores the minutes and shows them as stored; failure (with a %1 for
    // the reason) is said when they cannot be.
    bool store(const SittingMinutes& minutes, const QString& failure);
    void fillChoices(int number);

    QString m_session;
    QString m_name;
    MinutesSources m_sources;
    MinutesBook m_book;
    SittingMinutes m_current; // as stored, or the new draft
    bool m_usable = true;
    bool m_filling = false;
};
