#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace tarvix::teams {

// A reply of the wrong shape at a place read strictly (a list that is none, a text that is a
// number): the whole reply fails with it, and the screens show its text.
class TeamsTurHatasi : public std::runtime_error {
public:
    explicit TeamsTurHatasi(const QString &metin);
    QString metin() const { return QString::fromUtf8(what()); }
};

// The readers of single values. A value's text form is its plain printing: a text as it is, a
// whole number in digits, a real with its point ("2.0"), true or false; null is the empty text.
QString metinBicimi(const Json &v);
// A whole number as it is; anything else its text form read as a decimal integer, else 0 (so a
// real, 2.0, is 0: the reply keeps 2 and 2.0 apart).
qint64 toInt(const Json &v);
// None for null, an empty text form, or a value that is not above 0.
std::optional<qint64> toIntOrNull(const Json &v);
inline std::optional<qint64> iN(const Json &v) {
    return toIntOrNull(v);
}
// true, 1, "1" and "true"; everything else false.
bool toBool(const Json &v);
// None for null and for a text form that is blank; else the text form untrimmed.
std::optional<QString> str(const Json &v);
// The value must be a list of objects (null: empty); anything else fails.
QList<Json> list(const Json &v, const char *anahtar);
// A text key read strictly: a text, or null (the default); anything else fails.
QString katiMetin(const Json &m, const char *anahtar, const QString &varsayilan = {});
std::optional<QString> katiMetinYok(const Json &m, const char *anahtar);

// A date or a date and time of the server ("2024-03-05 14:00:00", with "T" or a blank): a zone
// is read as UTC, none as local time, the written fields kept. None when it does not parse.
std::optional<QDateTime> teamsParseDate(const std::optional<QString> &metin);
// The same text's written fields as a UTC time, zone or not: what a row shows of it ("09:07")
// without the local zone's rules, which a local time looks up at every reading.
std::optional<QDateTime> teamsParseFields(const std::optional<QString> &metin);
// "Sal 05.03 14:00", and "–15:30" when the end falls on the same day; "" without a start.
QString teamsMeetingWhen(const std::optional<QString> &startsAt, const std::optional<QString> &endsAt);

struct TeamsUser {
    qint64 id = 0;
    QString firstName, lastName;
    QString status = QStringLiteral("online");

    static TeamsUser fromJson(const Json &m);
    QString fullName() const;
};

struct TeamsContact {
    qint64 id = 0;
    QString firstName, lastName, email;
    qint64 unreadCount = 0;

    static TeamsContact fromJson(const Json &m);
    QString fullName() const;
};

struct TeamsConversation {
    qint64 id = 0;
    std::optional<QString> title;
    qint64 unreadCount = 0;
    std::optional<QString> updatedAt;

    static TeamsConversation fromJson(const Json &m);
    // The title trimmed, "Konuşma" without one.
    QString displayTitle() const;
};

struct TeamsProject {
    qint64 id = 0;
    QString name;
    std::optional<QString> myRole, erpProjectName;
    qint64 memberCount = 0, unreadCount = 0;

    static TeamsProject fromJson(const Json &m);
};

struct TeamsFavorite {
    QString targetType;
    qint64 targetId = 0;
    QString name, sub;
    std::optional<qint64> conversationId;
    qint64 unreadCount = 0;

    static TeamsFavorite fromJson(const Json &m);
};

struct TeamsMeeting {
    qint64 id = 0;
    QString title;
    std::optional<QString> startsAt, endsAt;
    std::optional<QString> meetingUrl; // the provider's link, else the meeting's own
    std::optional<qint64> conversationId;
    QString myStatus = QStringLiteral("invited");
    qint64 participantCount = 0;
    bool isPast = false;
    qint64 unreadCount = 0;

    static TeamsMeeting fromJson(const Json &m);
};

struct TeamsBootstrap {
    std::optional<TeamsUser> user;
    QList<TeamsContact> contacts;
    QList<TeamsConversation> groups;
    QList<TeamsProject> projects;
    QList<TeamsMeeting> meetings;
    QList<TeamsFavorite> favorites, recent;

    static TeamsBootstrap fromJson(const Json &m);
    bool isFavorite(const QString &targetType, qint64 targetId) const;
    // Member id → full name: the user, then the contacts (a later id replaces the earlier name).
    QMap<qint64, QString> nameById() const;
};

struct TeamsSearchResult {
    QList<TeamsContact> contacts;
    QList<TeamsConversation> groups;
    QList<TeamsProject> projects;

    static TeamsSearchResult fromJson(const Json &m);
    bool isEmpty() const { return contacts.isEmpty() && groups.isEmpty() && projects.isEmpty(); }
};

struct TeamsMessage {
    qint64 id = 0, conversationId = 0;
    std::optional<qint64> senderId;
    QString body;
    std::optional<QString> createdAt;
    std::optional<QString> attachmentPath, attachmentName, attachmentMime;
    qint64 attachmentSize = 0;
    bool attachmentIsImage = false;
    std::optional<qint64> replyToId, replySenderId;
    std::optional<QString> replyBody, replyAttachmentName;
    bool replyDeleted = false;
    std::optional<qint64> forwardedFromId;
    std::optional<QString> pinnedAt, editedAt;

    static TeamsMessage fromJson(const Json &m);
    bool hasAttachment() const { return attachmentPath && !attachmentPath->isEmpty(); }
    // One line: the body's spaces collapsed, at most 90 characters and "…"; else the file.
    QString snippet() const;
    QString attachmentSizeLabel() const;
    // The attachment on the API's host: origin + "/" + the path. None when the path is no plain
    // absolute path of that host ("//host/…", a full address, a scheme) or there is none.
    std::optional<QUrl> attachmentUrl(const QUrl &apiTabani) const;

    friend bool operator==(const TeamsMessage &, const TeamsMessage &) = default;
};

struct TeamsPinned {
    qint64 id = 0;
    QString body;
    std::optional<QString> attachmentName;
    bool attachmentIsImage = false;

    static TeamsPinned fromJson(const Json &m);
    QString snippet() const;
};

struct TeamsConvState {
    qint64 lastReadId = 0, lastDeliveredId = 0;
    std::optional<QString> typingName;

    static TeamsConvState fromJson(const Json &m);
    static TeamsConvState empty() { return {}; }
};

enum class MsgReceipt { sent, delivered, read };

} // namespace tarvix::teams
