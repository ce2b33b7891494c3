// "Intestazione": the office's lines and logo that the prints to be kept
// carry on every page. Typed here, the logo chosen from a file, tried on a
// sample page in the preview and stored in the program folder.
#pragma once

#include "output/core/Letterhead.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class LetterheadWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LetterheadWindow(QWidget* parent = nullptr);

    QLabel* lblUfficio = nullptr;
    QPlainTextEdit* txtUfficio = nullptr;
    QLabel* lblLogo = nullptr;
    QLabel* imgLogo = nullptr;
    QPushButton* btnScegliLogo = nullptr;
    QPushButton* btnTogliLogo = nullptr;
    QPushButton* btnAnteprima = nullptr;
    QPushButton* btnSalva = nullptr;
    QPushButton* btnChiudi = nullptr;

    // The letterhead as typed and chosen in the window.
    Letterhead typed() const;
    // The letterhead as last stored (or read when the window opened).
    const Letterhead& stored() const { return m_stored; }

public slots:
    bool btnSalvaClick();

protected:
    // Changes not stored are not lost without a question.
    void reject() override;

private slots:
    void btnScegliLogoClick();
    void btnTogliLogoClick();
    void btnAnteprimaClick();

private:
    void showLogo();
    bool changed() const;

    Letterhead m_stored;
    QImage m_logo;
};
