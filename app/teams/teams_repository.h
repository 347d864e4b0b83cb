#pragma once

#include "app/teams/teams_workspace_models.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {
class HttpClient;
class ModulAktarim;
struct ModulIstegi;
} // namespace tarvix

namespace tarvix::teams {

// The team workspace's requests under "/teams/…", over the module transport; no cache, no state,
// so calls may overlap. Failures are TeamsHata: a refusal carries the server's message; a
// transport failure is worded per operation, either "<prefix>: <transport text>" (reads) or the
// answer's "message", else the transport text, else the operation's own text. A reply of the
// wrong shape fails with TeamsTurHatasi. The creates take the request id of their write
// ("X-Istek-Kimligi"), which the caller keeps while the same input may be sent again.
class TeamsRepository {
public:
    explicit TeamsRepository(HttpClient &client);
    ~TeamsRepository();

    QCoro::Task<TeamsBootstrap> bootstrap();
    QCoro::Task<TeamsSearchResult> search(QString q);
    QCoro::Task<QList<TeamsMessage>> messages(qint64 conversationId,
                                              std::optional<qint64> beforeId = std::nullopt);
    QCoro::Task<TeamsMessage> postMessage(qint64 conversationId, QString body,
                                          std::optional<qint64> replyToId, QString kimlik);
    QCoro::Task<TeamsMessage> postAttachment(qint64 conversationId, QByteArray bytes, QString fileName,
                                             QString kimlik);
    QCoro::Task<TeamsMessage> editMessage(qint64 messageId, QString body);
    QCoro::Task<Json> deleteMessage(qint64 messageId);
    QCoro::Task<TeamsMessage> setPinned(qint64 messageId, bool pin);
    QCoro::Task<qint64> forwardMessage(qint64 messageId, QList<qint64> conversationIds,
                                       QList<qint64> userIds);
    QCoro::Task<QString> reportMessage(qint64 messageId, QString note, QString reason);
    // Never fail: an empty list, the empty state, nothing.
    QCoro::Task<QList<TeamsPinned>> pinned(qint64 conversationId);
    QCoro::Task<TeamsConvState> convState(qint64 conversationId);
    QCoro::Task<> markRead(qint64 conversationId);
    QCoro::Task<> sendTyping(qint64 conversationId);
    QCoro::Task<TeamsConversation> directConversation(qint64 userId, QString kimlik);
    QCoro::Task<TeamsConversation> createGroup(QString name, QList<qint64> memberIds, QString kimlik);
    QCoro::Task<QList<qint64>> blockedUserIds();
    QCoro::Task<> blockUser(qint64 userId);
    QCoro::Task<Json> setFavorite(QString targetType, qint64 targetId, bool favorite);
    // Only a transport failure fails: a refusal by the server goes unnoticed.
    QCoro::Task<> setStatus(QString status);

    QCoro::Task<QList<TeamsErpProject>> erpProjects();
    QCoro::Task<TeamsProjectDetail> projectDetail(qint64 projectId);
    QCoro::Task<TeamsProjectDetail> createProject(QString name, QList<qint64> memberIds,
                                                  std::optional<qint64> erpProjectId, QString kimlik);
    QCoro::Task<TeamsProjectDetail> updateProject(qint64 projectId,
                                                  std::optional<QString> name = std::nullopt,
                                                  std::optional<qint64> erpProjectId = std::nullopt);
    QCoro::Task<TeamsProjectDetail> addProjectMembers(qint64 projectId, QList<qint64> userIds);
    QCoro::Task<Json> removeProjectMember(qint64 projectId, qint64 userId);
    QCoro::Task<TeamsProjectDetail> setProjectMemberRole(qint64 projectId, qint64 userId, QString role);
    QCoro::Task<Json> archiveProject(qint64 projectId);

    QCoro::Task<TeamsMeetingDetail> meetingDetail(qint64 meetingId);
    QCoro::Task<TeamsMeetingDetail> createMeeting(TeamsMeetingInput input, QString kimlik);
    QCoro::Task<TeamsMeetingDetail> updateMeeting(qint64 meetingId, Json fields);
    QCoro::Task<TeamsMeetingDetail> addMeetingParticipants(qint64 meetingId, QList<qint64> userIds);
    QCoro::Task<TeamsMeetingDetail> removeMeetingParticipant(qint64 meetingId, qint64 userId);
    QCoro::Task<Json> cancelMeeting(qint64 meetingId);
    QCoro::Task<TeamsMeetingDetail> respondMeeting(qint64 meetingId, QString status);

private:
    enum class Bicim { onEk, sunucuOnce };
    // The accepted envelope's "data"; a transport failure worded by the style with metin as the
    // prefix or the fallback.
    QCoro::Task<Json> cagir(ModulIstegi istek, Bicim bicim, QString metin);
    QCoro::Task<Json> zarf(ModulIstegi istek, Bicim bicim, QString metin);

    std::unique_ptr<ModulAktarim> aktarim_;
};

} // namespace tarvix::teams
