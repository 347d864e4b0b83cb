/*
 * Reads the workspace's JSON records into plain structs and writes a meeting input as the JSON
 * body of a create. The fromJson functions take single fields through shared readers, and the
 * project and meeting details build their nested lists with kayitListesi. toJson() has a
 * counterpart in the meeting form, which reads a pending body back by the same keys, so a renamed
 * key or a changed time format must be changed in both places.
 */
#include "app/teams/teams_workspace_models.h"

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/teams/teams_kayit_listesi.h"

#include <nlohmann/json.hpp>

namespace tarvix::teams {

TeamsErpProject TeamsErpProject::fromJson(const Json &m) {
    return {toInt(azAlan(m, "id")), katiMetin(m, "ad"), str(azAlan(m, "kod"))};
}

TeamsSection TeamsSection::fromJson(const Json &m) {
    (void)katiMetinYok(m, "key");
    return {katiMetin(m, "label"), iN(azAlan(m, "conversation_id")), toInt(azAlan(m, "unread_count"))};
}

TeamsMember TeamsMember::fromJson(const Json &m) {
    TeamsMember u;
    u.userId = toInt(azAlan(m, "user_id"));
    u.name = katiMetin(m, "name");
    u.role = str(azAlan(m, "role"));
    u.status = katiMetin(m, "status", QStringLiteral("online"));
    u.statusLabel = katiMetin(m, "status_label", QStringLiteral("Online"));
    return u;
}

// The values fill the struct by position. The start and the end come from the same reader, so
// swapping them would still compile and exchange the two.
TeamsMeetingShort TeamsMeetingShort::fromJson(const Json &m) {
    return {toInt(azAlan(m, "id")), katiMetin(m, "title"), str(azAlan(m, "starts_at")),
            str(azAlan(m, "ends_at"))};
}

TeamsProjectDetail TeamsProjectDetail::fromJson(const Json &m) {
    TeamsProjectDetail p;
    p.id = toInt(azAlan(m, "id"));
    p.name = katiMetin(m, "name");
    p.erpProjectId = iN(azAlan(m, "erp_project_id"));
    p.erpProjectName = str(azAlan(m, "erp_project_name"));
    p.isManager = toBool(azAlan(m, "is_manager"));
    p.sections = kayitListesi<TeamsSection>(m, "sections");
    p.members = kayitListesi<TeamsMember>(m, "members");
    p.meetings = kayitListesi<TeamsMeetingShort>(m, "meetings");
    return p;
}

TeamsParticipant TeamsParticipant::fromJson(const Json &m) {
    return {toInt(azAlan(m, "user_id")), katiMetin(m, "name"),
            katiMetin(m, "status", QStringLiteral("invited")), toBool(azAlan(m, "is_organizer"))};
}

TeamsMeetingDetail TeamsMeetingDetail::fromJson(const Json &m) {
    TeamsMeetingDetail d;
    d.id = toInt(azAlan(m, "id"));
    d.title = katiMetin(m, "title");
    d.description = str(azAlan(m, "description"));
    // The times stay as texts and are parsed where they are needed, so a date that cannot be read
    // does not stop the rest of the meeting from loading.
    d.startsAt = str(azAlan(m, "starts_at"));
    d.endsAt = str(azAlan(m, "ends_at"));
    d.meetingUrl = str(azAlan(m, "meeting_url"));
    d.notes = str(azAlan(m, "notes"));
    d.decisions = str(azAlan(m, "decisions"));
    d.projectName = str(azAlan(m, "project_name"));
    d.conversationId = iN(azAlan(m, "conversation_id"));
    d.organizerName = str(azAlan(m, "organizer_name"));
    d.isOrganizer = toBool(azAlan(m, "is_organizer"));
    d.myStatus = katiMetin(m, "my_status", QStringLiteral("invited"));
    d.participants = kayitListesi<TeamsParticipant>(m, "participants");
    return d;
}

Json TeamsMeetingInput::toJson() const {
    Json j = Json::object();
    j["title"] = title.toStdString();
    j["starts_at"] = fmt(startsAt).toStdString();
    j["ends_at"] = fmt(endsAt).toStdString();
    j["meeting_url"] = meetingUrl.toStdString();
    j["description"] = description.toStdString();
    // Without a project the key is left out, not sent as 0, and reading the body back then gives
    // no project again.
    if (projectId)
        j["project_id"] = *projectId;
    j["invite_project_members"] = inviteProjectMembers;
    // Written even when nobody is chosen, as an empty array.
    Json idler = Json::array();
    for (qint64 id : participantIds)
        idler.push_back(id);
    j["participant_ids"] = std::move(idler);
    return j;
}

// Local time to the minute, with no seconds and no offset: 06:30 UTC on 5 March 2026 gives
// 2026-03-05T09:30 on a machine three hours ahead. An invalid time gives an empty text.
QString TeamsMeetingInput::fmt(const QDateTime &zaman) {
    const QDateTime yerel = zaman.toLocalTime();
    return yerel.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
}

} // namespace tarvix::teams
