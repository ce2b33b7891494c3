// A small program folder of invented people, for the pictures of the windows
// in the manual and the help: a dozen candidate cards, an interview session
// with scored cards, its scoring grid and its calendar, two tests of a
// competition and the office's letterhead. Every name is made up; every
// fiscal code is made from the person's data with the program's own rules,
// so that the windows show them as valid.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace SampleFolder {

struct Person
{
    QString surname;
    QString name;
    QChar sex; // 'M' or 'F'
    QDate birthDate;
    QString placeCode; // cadastral code of the birthplace
};

// The day the pictures are taken: the windows show it, so it never moves.
QDate today();

// The invented people, in the order of their candidate cards.
QList<Person> people();

// "SURNAME NAME" as the cards hold it.
QString fullName(const Person& person);

// The person's fiscal code: letters of surname and name, birth date and sex,
// birthplace, check letter.
QString fiscalCode(const Person& person);

// The files of the folder.
QString sessionName(); // the interview session, without ".vai"
QString writtenTestName(); // the first test of the competition
QString oralTestName(); // the second
QString competitionName();

// Writes every file into folder (an empty program folder); false with the
// reason when a file cannot be written.
bool make(const QString& folder, QString* error);

} // namespace SampleFolder
