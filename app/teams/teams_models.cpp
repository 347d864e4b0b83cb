/*
 * Turns the server's JSON for the Teams screens into typed records and derives the texts shown
 * from them: names, titles, snippets, meeting times, sizes and attachment addresses. Each fromJson
 * reads its fields through a few shared readers of two kinds. The lenient ones (toInt, toBool,
 * str) convert what they can and fall back to 0, false or none; the strict ones (katiMetin,
 * katiMetinYok, list) throw TeamsTurHatasi on a wrong type, which abandons the whole record being
 * read. Which reader a field uses thus decides whether a bad value is tolerated.
 */
#include "app/teams/teams_models.h"

#include "app/core/duz_metin.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/teams/teams_kayit_listesi.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

namespace tarvix::teams {

namespace {

// The key's UTF-8 text, for the error messages that name the field.
QString anahtarMetni(const char *anahtar) {
    return QString::fromUtf8(anahtar);
}

// "a b" from first and last name, trimmed at both ends.
QString tamAd(const QString &ad, const QString &soyad) {
    // Built in one string and trimmed in place: an opened conversation joins the names of every
    // contact.
    QString s;
    // The extra 1 is for the blank. When one name is missing, trimming removes that blank: an
    // empty first name with "Ay" gives "Ay".
    s.reserve(ad.size() + 1 + soyad.size());
    s.append(ad).append(QLatin1Char(' ')).append(soyad);
    return std::move(s).trimmed();
}

// Makes one line of a text: "a", two line breaks and "b" give "a b". The copy is needed because
// replace() changes its string in place; the static pattern is compiled once.
QString bosluklariTopla(const QString &metin) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    return QString(metin).replace(bosluk, QStringLiteral(" ")).trimmed();
}

} // namespace

TeamsTurHatasi::TeamsTurHatasi(const QString &metin) : std::runtime_error(metin.toStdString()) {}

QString metinBicimi(const Json &v) {
    return crMetin(v);
}

// Takes whole numbers directly and anything else through its text, which must be a decimal integer
// as a whole: "42" gives 42, "42a" gives 0. Callers cannot tell a bad value from a real 0.
qint64 toInt(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    bool tamam = false;
    const qint64 sayi = metinBicimi(v).toLongLong(&tamam, 10);
    return tamam ? sayi : 0;
}

// For ids, where only positive numbers count: null, empty text, 0, negatives and text that is no
// number all give none.
std::optional<qint64> toIntOrNull(const Json &v) {
    if (v.is_null() || metinBicimi(v).isEmpty())
        return std::nullopt;
    const qint64 sayi = toInt(v);
    return sayi > 0 ? std::optional<qint64>(sayi) : std::nullopt;
}

// Among numbers only 1 is true, so 2 is false. Text must be exactly "1" or "true"; the comparison
// is case-sensitive.
bool toBool(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    const QString metin = metinBicimi(v);
    return metin == QLatin1String("1") || metin == QLatin1String("true");
}

// Blank text counts as none, but any other text is returned untrimmed. Unlike katiMetinYok, a
// number is accepted and becomes its text.
std::optional<QString> str(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    const QString metin = metinBicimi(v);
    if (metin.trimmed().isEmpty())
        return std::nullopt;
    return metin;
}

// Null is an empty list, while any other non-array, or one element that is no object, throws. The
// caller gets the whole list or nothing, never a part of it.
QList<Json> list(const Json &v, const char *anahtar) {
    if (v.is_null())
        return {};
    if (!v.is_array())
        throw TeamsTurHatasi(QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: \"%1\" bir liste değil.")
                                 .arg(anahtarMetni(anahtar)));
    QList<Json> sonuc;
    sonuc.reserve(static_cast<qsizetype>(v.size()));
    for (const Json &oge : v) {
        if (!oge.is_object())
            throw TeamsTurHatasi(QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: \"%1\" listesinde nesne "
                                                "olmayan bir öğe var.")
                                     .arg(anahtarMetni(anahtar)));
        sonuc.append(oge);
    }
    return sonuc;
}

// Null gives none and text is kept as it is, even when empty. Other types are not converted: a
// number throws with the field's name.
std::optional<QString> katiMetinYok(const Json &m, const char *anahtar) {
    const Json &v = azAlan(m, anahtar);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_string())
        throw TeamsTurHatasi(QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: \"%1\" bir metin değil.")
                                 .arg(anahtarMetni(anahtar)));
    return QString::fromStdString(v.get<std::string>());
}

// The default replaces only null; an empty text from the server stays empty.
QString katiMetin(const Json &m, const char *anahtar, const QString &varsayilan) {
    return katiMetinYok(m, anahtar).value_or(varsayilan);
}

namespace {

// A server's date text as the date and time fields it writes: the blank before the time made "T",
// a trailing zone cut off (bolgeli then says there was one).
QString yazilanAlanlar(const QString &metin, bool &bolgeli) {
    QString s = metin;
    // Only the first blank is replaced, the one between date and time.
    const qsizetype bosluk = s.indexOf(QLatin1Char(' '));
    if (bosluk >= 0)
        s[bosluk] = QLatin1Char('T');
    static const QRegularExpression bolge(QStringLiteral("(Z|[+-]\\d{2}(:?\\d{2})?)$"));
    const QRegularExpressionMatch m = bolge.match(s);
    // The "T" is required because a date alone looks zoned to the pattern: "2024-05-01" ends in
    // "-01", and cutting that would leave "2024-05".
    bolgeli = s.contains(QLatin1Char('T')) && m.hasMatch();
    return bolgeli ? s.left(m.capturedStart()) : s;
}

// The fields read as times of that zone (a date alone at midnight); invalid when they do not parse.
QDateTime alanlariOku(const QString &yerel, Qt::TimeSpec bolge) {
    // Without the "Z" Qt would read a text with a time as local time.
    const QString metin =
        bolge == Qt::UTC && yerel.contains(QLatin1Char('T')) ? yerel + QLatin1Char('Z') : yerel;
    QDateTime zaman = QDateTime::fromString(metin, Qt::ISODateWithMs);
    if (!zaman.isValid())
        zaman = QDateTime::fromString(metin, Qt::ISODate);
    if (!zaman.isValid()) {
        const QDate gun = QDate::fromString(yerel, Qt::ISODate);
        if (gun.isValid())
            zaman = QDateTime(gun, QTime(0, 0), bolge);
    }
    return zaman;
}

} // namespace

// For "2024-05-01 10:30:00+03:00" the result is 10:30 UTC: the offset is dropped, not converted.
// The same text without a zone gives 10:30 local time. Date and time fields are therefore as
// written, but the two results are not the same kind of instant.
std::optional<QDateTime> teamsParseDate(const std::optional<QString> &metin) {
    if (!metin)
        return std::nullopt;
    bool bolgeli = false;
    const QString yerel = yazilanAlanlar(*metin, bolgeli);
    // The fields as written: a zone is dropped and the time taken as UTC.
    QDateTime zaman = alanlariOku(yerel, Qt::LocalTime);
    if (!zaman.isValid())
        return std::nullopt;
    // Built from the date and time fields instead of converted, so the clock time stays the same.
    if (bolgeli)
        zaman = QDateTime(zaman.date(), zaman.time(), Qt::UTC);
    return zaman;
}

// Differs from teamsParseDate in that a text with a time is read as UTC whether or not it had a
// zone, so such results can be compared field by field on one scale.
std::optional<QDateTime> teamsParseFields(const std::optional<QString> &metin) {
    if (!metin)
        return std::nullopt;
    bool bolgeli = false;
    const QDateTime zaman = alanlariOku(yazilanAlanlar(*metin, bolgeli), Qt::UTC);
    if (!zaman.isValid())
        return std::nullopt;
    return zaman;
}

// A start "2024-05-01 10:00:00" and an end at 11:30 that day give "Çar 01.05 10:00–11:30". Without
// a readable start the text is empty; an end that is missing, unreadable or on another day is left
// out.
QString teamsMeetingWhen(const std::optional<QString> &startsAt, const std::optional<QString> &endsAt) {
    const std::optional<QDateTime> bas = teamsParseDate(startsAt);
    if (!bas)
        return {};
    static const char16_t *const kGunler[] = {u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};
    auto iki = [](int n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the -1 into the table.
    QString metin = QString::fromUtf16(kGunler[bas->date().dayOfWeek() - 1]) + QLatin1Char(' ') +
                    iki(bas->date().day()) + QLatin1Char('.') + iki(bas->date().month()) + QLatin1Char(' ') +
                    iki(bas->time().hour()) + QLatin1Char(':') + iki(bas->time().minute());
    const std::optional<QDateTime> son = teamsParseDate(endsAt);
    if (son && son->date() == bas->date())
        metin += QStringLiteral("–") + iki(son->time().hour()) + QLatin1Char(':') + iki(son->time().minute());
    return metin;
}

// The email and status_label fields are read only for their type check: the values are dropped,
// but one that is neither null nor text still throws.
TeamsUser TeamsUser::fromJson(const Json &m) {
    TeamsUser u;
    u.id = toInt(azAlan(m, "id"));
    u.firstName = katiMetin(m, "first_name");
    u.lastName = katiMetin(m, "last_name");
    u.status = katiMetin(m, "status", QStringLiteral("online"));
    (void)katiMetinYok(m, "email");
    (void)katiMetinYok(m, "status_label");
    return u;
}

QString TeamsUser::fullName() const {
    return tamAd(firstName, lastName);
}

TeamsContact TeamsContact::fromJson(const Json &m) {
    TeamsContact c;
    c.id = toInt(azAlan(m, "id"));
    c.firstName = katiMetin(m, "first_name");
    c.lastName = katiMetin(m, "last_name");
    c.email = katiMetin(m, "email");
    c.unreadCount = toInt(azAlan(m, "unread_count"));
    return c;
}

QString TeamsContact::fullName() const {
    return tamAd(firstName, lastName);
}

// The type field is checked to be text or null and not kept.
TeamsConversation TeamsConversation::fromJson(const Json &m) {
    TeamsConversation c;
    c.id = toInt(azAlan(m, "id"));
    c.title = katiMetinYok(m, "title");
    c.unreadCount = toInt(azAlan(m, "unread_count"));
    c.updatedAt = katiMetinYok(m, "updated_at");
    (void)katiMetinYok(m, "type");
    return c;
}

// A missing or blank title shows as "Konuşma"; title itself stays as the server sent it.
QString TeamsConversation::displayTitle() const {
    const QString t = title.value_or(QString()).trimmed();
    return t.isEmpty() ? QStringLiteral("Konuşma") : t;
}

// The name must be text or null, whereas role and ERP project name go through str, so blank ones
// become none.
TeamsProject TeamsProject::fromJson(const Json &m) {
    TeamsProject p;
    p.id = toInt(azAlan(m, "id"));
    p.name = katiMetin(m, "name");
    p.myRole = str(azAlan(m, "my_role"));
    p.erpProjectName = str(azAlan(m, "erp_project_name"));
    p.memberCount = toInt(azAlan(m, "member_count"));
    p.unreadCount = toInt(azAlan(m, "unread_count"));
    return p;
}

TeamsFavorite TeamsFavorite::fromJson(const Json &m) {
    TeamsFavorite f;
    f.targetType = katiMetin(m, "target_type");
    f.targetId = toInt(azAlan(m, "target_id"));
    f.name = katiMetin(m, "name");
    f.sub = katiMetin(m, "sub");
    f.conversationId = iN(azAlan(m, "conversation_id"));
    f.unreadCount = toInt(azAlan(m, "unread_count"));
    return f;
}

TeamsMeeting TeamsMeeting::fromJson(const Json &m) {
    TeamsMeeting t;
    t.id = toInt(azAlan(m, "id"));
    t.title = katiMetin(m, "title");
    t.startsAt = katiMetinYok(m, "starts_at");
    t.endsAt = katiMetinYok(m, "ends_at");
    const Json &saglayici = azAlan(m, "provider_meeting_url");
    // The provider's address wins whenever it is not null; meeting_url is read only when it is
    // null.
    t.meetingUrl = !saglayici.is_null() ? str(saglayici) : str(azAlan(m, "meeting_url"));
    // An id of 0 means no conversation, and such a meeting is not offered as a forward target.
    t.conversationId = toIntOrNull(azAlan(m, "conversation_id"));
    t.myStatus = katiMetin(m, "my_status", QStringLiteral("invited"));
    t.participantCount = toInt(azAlan(m, "participant_count"));
    t.isPast = toBool(azAlan(m, "is_past"));
    t.unreadCount = toInt(azAlan(m, "unread_count"));
    (void)katiMetinYok(m, "provider");
    return t;
}

TeamsBootstrap TeamsBootstrap::fromJson(const Json &m) {
    TeamsBootstrap b;
    const Json &kullanici = azAlan(m, "user");
    // Anything but an object leaves the user unset instead of throwing; nameById then lists the
    // contacts alone.
    if (kullanici.is_object())
        b.user = TeamsUser::fromJson(kullanici);
    b.contacts = kayitListesi<TeamsContact>(m, "contacts");
    b.groups = kayitListesi<TeamsConversation>(m, "groups");
    b.projects = kayitListesi<TeamsProject>(m, "projects");
    b.meetings = kayitListesi<TeamsMeeting>(m, "meetings");
    b.favorites = kayitListesi<TeamsFavorite>(m, "favorites");
    b.recent = kayitListesi<TeamsFavorite>(m, "recent");
    return b;
}

// Type and id are compared together, since favorites of different types may have equal ids.
bool TeamsBootstrap::isFavorite(const QString &targetType, qint64 targetId) const {
    return std::any_of(favorites.begin(), favorites.end(), [&](const TeamsFavorite &f) {
        return f.targetType == targetType && f.targetId == targetId;
    });
}

// Contacts are inserted after the user, so a contact with the same id replaces the user's name.
QMap<qint64, QString> TeamsBootstrap::nameById() const {
    QMap<qint64, QString> adlar;
    if (user)
        adlar.insert(user->id, user->fullName());
    for (const TeamsContact &c : contacts)
        adlar.insert(c.id, c.fullName());
    return adlar;
}

TeamsSearchResult TeamsSearchResult::fromJson(const Json &m) {
    TeamsSearchResult r;
    r.contacts = kayitListesi<TeamsContact>(m, "contacts");
    // Search groups are read for id and title alone; unread count and update time keep their
    // defaults, and other fields are not checked.
    for (const Json &g : list(azAlan(m, "groups"), "groups")) {
        TeamsConversation c;
        c.id = toInt(azAlan(g, "id"));
        c.title = katiMetinYok(g, "title");
        r.groups.append(c);
    }
    r.projects = kayitListesi<TeamsProject>(m, "projects");
    return r;
}

TeamsMessage TeamsMessage::fromJson(const Json &m) {
    TeamsMessage t;
    t.id = toInt(azAlan(m, "id"));
    t.conversationId = toInt(azAlan(m, "conversation_id"));
    const Json &gonderen = azAlan(m, "sender_id");
    // Only null leaves the sender unset, which marks a system message and gives it no menu.
    // toIntOrNull would do the same to an id of 0, so it is not used here.
    if (!gonderen.is_null())
        t.senderId = toInt(gonderen);
    t.body = katiMetin(m, "body");
    t.createdAt = katiMetinYok(m, "created_at");
    const std::optional<QString> yol = katiMetinYok(m, "attachment_path");
    // A blank path counts as no attachment; any other is stored untrimmed.
    if (yol && !yol->trimmed().isEmpty())
        t.attachmentPath = yol;
    t.attachmentName = katiMetinYok(m, "attachment_name");
    t.attachmentMime = katiMetinYok(m, "attachment_mime");
    t.attachmentSize = toInt(azAlan(m, "attachment_size"));
    // Only "1" or true: the text "true" is no picture here.
    const Json &resim = azAlan(m, "attachment_is_image");
    t.attachmentIsImage =
        (resim.is_boolean() && resim.get<bool>()) || metinBicimi(resim) == QLatin1String("1");
    t.replyToId = toIntOrNull(azAlan(m, "reply_to_id"));
    t.replySenderId = toIntOrNull(azAlan(m, "reply_sender_id"));
    t.replyBody = str(azAlan(m, "reply_body"));
    t.replyAttachmentName = str(azAlan(m, "reply_attachment_name"));
    t.replyDeleted = toBool(azAlan(m, "reply_deleted"));
    t.forwardedFromId = toIntOrNull(azAlan(m, "forwarded_from_id"));
    t.pinnedAt = str(azAlan(m, "pinned_at"));
    t.editedAt = str(azAlan(m, "edited_at"));
    return t;
}

// Text comes before the attachment. 90 characters are shown whole; of 91 the first 90 remain,
// followed by "…". With neither text nor attachment the result is empty.
QString TeamsMessage::snippet() const {
    const QString govde = bosluklariTopla(body);
    if (!govde.isEmpty())
        return govde.size() <= 90 ? govde : govde.left(90) + QStringLiteral("…");
    if (!hasAttachment())
        return {};
    if (attachmentIsImage)
        return QStringLiteral("📷 Fotoğraf");
    // An attachment without a name is called "Dosya".
    return QStringLiteral("📎 ") + gorunenAd(attachmentName.value_or(QStringLiteral("Dosya")));
}

// Steps of 1024 with one decimal and a point in every locale: 1023 is "1023 B", 1536 is "1.5 KB"
// and 1048576 is "1.0 MB".
QString TeamsMessage::attachmentSizeLabel() const {
    const qint64 n = attachmentSize;
    if (n < 1024)
        return QString::number(n) + QStringLiteral(" B");
    if (n < 1048576)
        return QString::number(n / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(n / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

// Joins the stored path to the origin of the API address, that is its scheme, host and port. The
// path, query and user name of the API address are not carried over.
std::optional<QUrl> TeamsMessage::attachmentUrl(const QUrl &apiTabani) const {
    if (!hasAttachment() || !apiTabani.isValid())
        return std::nullopt;
    const QString yol = *attachmentPath;
    // Only a path of the API's own host: no other host ("//…", "\\…"), no full address or scheme.
    static const QRegularExpression sema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (yol.startsWith(QLatin1String("//")) || yol.startsWith(QLatin1Char('\\')) ||
        sema.match(yol).hasMatch() || yol.contains(QLatin1String("://")))
        return std::nullopt;
    QString goreli = yol;
    // Paths starting with two slashes were refused above, so at most one is removed; the join
    // below puts one back, and "a.png" and "/a.png" give the same address.
    while (goreli.startsWith(QLatin1Char('/')))
        goreli.remove(0, 1);
    QUrl koken;
    koken.setScheme(apiTabani.scheme());
    koken.setHost(apiTabani.host());
    koken.setPort(apiTabani.port());
    const QUrl adres(koken.toString(QUrl::FullyEncoded) + QLatin1Char('/') + goreli);
    // The host is compared once more on the parsed result, after the text was joined.
    if (!adres.isValid() || adres.host() != apiTabani.host())
        return std::nullopt;
    return adres;
}

TeamsPinned TeamsPinned::fromJson(const Json &m) {
    TeamsPinned p;
    p.id = toInt(azAlan(m, "id"));
    p.body = katiMetin(m, "body");
    p.attachmentName = str(azAlan(m, "attachment_name"));
    // Here the text "true" also counts as a picture, unlike in TeamsMessage.
    p.attachmentIsImage = toBool(azAlan(m, "attachment_is_image"));
    return p;
}

// Not shortened, unlike the message's snippet. The attachment is recognised by its name, as no
// path is read for a pinned message.
QString TeamsPinned::snippet() const {
    const QString govde = bosluklariTopla(body);
    if (!govde.isEmpty())
        return govde;
    if (!attachmentName)
        return {};
    return attachmentIsImage ? QStringLiteral("📷 Fotoğraf")
                             : QStringLiteral("📎 ") + gorunenAd(*attachmentName);
}

TeamsConvState TeamsConvState::fromJson(const Json &m) {
    TeamsConvState s;
    s.lastReadId = toInt(azAlan(m, "last_read_id"));
    s.lastDeliveredId = toInt(azAlan(m, "last_delivered_id"));
    const Json &yazan = azAlan(m, "typing");
    if (yazan.is_object()) {
        const Json &ad = azAlan(yazan, "name");
        // A name that is not text or is blank means nobody is typing; unlike katiMetin it does not
        // throw.
        if (ad.is_string() && !QString::fromStdString(ad.get<std::string>()).trimmed().isEmpty())
            s.typingName = QString::fromStdString(ad.get<std::string>()).trimmed();
    }
    return s;
}

} // namespace tarvix::teams
