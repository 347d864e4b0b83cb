/*
 * Holds plain value types for workspace data: projects with their sections, members and meetings,
 * and single meetings with their participants. The fromJson functions build the read types from a
 * Json value, while TeamsMeetingInput goes the other way through toJson. A std::optional field
 * keeps absence apart from an empty text or a zero id, so it has to be tested before its value is
 * read.
 */
#pragma once

#include "app/teams/teams_models.h"

namespace tarvix::teams {

struct TeamsErpProject {
    qint64 id = 0;
    QString ad;
    std::optional<QString> kod;

    static TeamsErpProject fromJson(const Json &m);
};

struct TeamsSection {
    QString label;
    // Can be empty, and then there is no id to open a conversation with; 0 would be a value, not
    // the mark for absence.
    std::optional<qint64> conversationId;
    qint64 unreadCount = 0;

    static TeamsSection fromJson(const Json &m);
};

struct TeamsMember {
    qint64 userId = 0;
    QString name;
    std::optional<QString> role; // "manager" or "member"
    QString status = QStringLiteral("online");
    QString statusLabel = QStringLiteral("Online");

    static TeamsMember fromJson(const Json &m);
};

struct TeamsMeetingShort {
    qint64 id = 0;
    QString title;
    std::optional<QString> startsAt, endsAt;

    static TeamsMeetingShort fromJson(const Json &m);
};

struct TeamsProjectDetail {
    qint64 id = 0;
    QString name;
    std::optional<qint64> erpProjectId;
    std::optional<QString> erpProjectName;
    bool isManager = false;
    QList<TeamsSection> sections;
    QList<TeamsMember> members;
    QList<TeamsMeetingShort> meetings;

    static TeamsProjectDetail fromJson(const Json &m);
};

struct TeamsParticipant {
    qint64 userId = 0;
    QString name;
    QString status = QStringLiteral("invited"); // "accepted", "declined"
    bool isOrganizer = false;

    static TeamsParticipant fromJson(const Json &m);
};

struct TeamsMeetingDetail {
    qint64 id = 0;
    QString title;
    std::optional<QString> description, startsAt, endsAt, meetingUrl, notes, decisions, projectName;
    std::optional<qint64> conversationId;
    std::optional<QString> organizerName;
    bool isOrganizer = false;
    QString myStatus = QStringLiteral("invited");
    QList<TeamsParticipant> participants;

    static TeamsMeetingDetail fromJson(const Json &m);
};

// The body of a new meeting.
struct TeamsMeetingInput {
    QString title;
    // Date-times here, whereas the read types keep these moments as text; the form fmt gives stops
    // at the minute and names no time zone.
    QDateTime startsAt, endsAt;
    QString meetingUrl, description;
    std::optional<qint64> projectId;
    bool inviteProjectMembers = false;
    QList<qint64> participantIds;

    Json toJson() const;
    // "2024-03-05T09:05" from the local fields.
    static QString fmt(const QDateTime &zaman);
};

} // namespace tarvix::teams
