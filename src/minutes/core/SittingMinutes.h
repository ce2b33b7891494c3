// The minutes ("verbale") of the committee's sittings of a session: when and
// where each sitting was held, who of the committee was there, the
// declarations they signed, what was noted; the criteria, the candidates
// and the ranking are read from the session's own files when the minutes
// are printed, with the fingerprints of those files at that moment.
#pragma once

#include "sessions/core/ScoringGrid.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

struct MinutesMember
{
    QString name;
    GridMember::Role role = GridMember::Role::Member;
    bool present = true;
};

// The SHA-256 of the session's files when the minutes were made; a side
// file that did not exist has an empty fingerprint.
struct MinutesSeal
{
    QString session;
    QString grid;
    QString calendar;
    QDateTime when;
    bool isSet() const { return !session.isEmpty(); }
    bool operator==(const MinutesSeal& o) const
    {
        return session == o.session && grid == o.grid && calendar == o.calendar;
    }
};

struct SittingMinutes
{
    int number = 1; // "Verbale n. 1"
    QDate date;
    QString place;
    QTime start;
    QTime end;
    QList<MinutesMember> members;
    QString declaration; // empty: the program's own text
    QString notes; // free paragraphs, a blank line between them
    bool closesRanking = false; // the sitting approves the official ranking
    MinutesSeal seal; // set when the minutes were last printed or saved

    // What keeps the minutes from being printed, one Italian sentence each.
    QStringList problems() const;
    QList<MinutesMember> present() const;
};

struct MinutesBook
{
    static constexpr const char* Format = "selvora-verbali";
    static constexpr int Version = 1;

    QString session; // the session's file name
    QList<SittingMinutes> sittings; // by number

    int nextNumber() const;
};

namespace MinutesText {

// The declaration every member signs when none was written.
QString defaultDeclaration();
QString declarationOf(const SittingMinutes& minutes);

} // namespace MinutesText
