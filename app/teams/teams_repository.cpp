#include "app/teams/teams_repository.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/teams/teams_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace tarvix::teams {

namespace {

using namespace std::chrono_literals;

// Builds TeamsHata with what a transport failure said, so the operations can word it.
class TeamsHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return TeamsHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &baglam) const override {
        if (!baglam.aktarim)
            return std::make_exception_ptr(TeamsHata(std::move(temel)));
        QString yanitMesaji;
        if (const std::optional<HttpYanit> &y = baglam.aktarim->yanit(); y && y->govde.is_object()) {
            const auto m = y->govde.find("message");
            if (m != y->govde.end() && m->is_string())
                yanitMesaji = QString::fromStdString(m->get<std::string>()).trimmed();
        }
        const QString metin = temel.message();
        return std::make_exception_ptr(TeamsHata(std::move(temel), true, metin, yanitMesaji));
    }
};

ModulAktarim::Ayar aktarimAyari() {
    static const auto okuyucu = std::make_shared<const TeamsHataOkuyucu>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

QString yol(const char *bicim, qint64 a) {
    return QString::fromLatin1(bicim).arg(a);
}

QString yol(const char *bicim, qint64 a, qint64 b) {
    return QString::fromLatin1(bicim).arg(a).arg(b);
}

Json idler(const QList<qint64> &liste) {
    Json j = Json::array();
    for (qint64 id : liste)
        j.push_back(id);
    return j;
}

ModulIstegi istek(const char *yontem, QString yolu, Json govde = nullptr, QString kimlik = {}) {
    ModulIstegi i;
    i.yontem = QByteArray(yontem);
    i.yol = std::move(yolu);
    if (!govde.is_null())
        i.govde = std::move(govde);
    i.kimlik = std::move(kimlik);
    return i;
}

Json nesne(const Json &veri) {
    if (!veri.is_object())
        throw TeamsTurHatasi(QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: veri bir nesne değil."));
    return veri;
}

Json sohbetNesnesi(const Json &veri) {
    const Json v = nesne(veri);
    const auto s = v.find("conversation");
    if (s == v.end() || !s->is_object())
        throw TeamsTurHatasi(QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: konuşma bilgisi yok."));
    return *s;
}

template <class T> QList<T> kayitlar(const Json &veri, const char *ad) {
    QList<T> sonuc;
    for (const Json &oge : list(veri, ad))
        sonuc.append(T::fromJson(oge));
    return sonuc;
}

} // namespace

TeamsRepository::TeamsRepository(HttpClient &client)
    : aktarim_(std::make_unique<ModulAktarim>(client, aktarimAyari())) {}

TeamsRepository::~TeamsRepository() = default;

QCoro::Task<Json> TeamsRepository::zarf(ModulIstegi istek, Bicim bicim, QString metin) {
    try {
        const Json sonuc = co_await aktarim_->zarf(std::move(istek));
        co_return sonuc;
    } catch (const TeamsHata &hata) {
        if (!hata.aktarim())
            throw;
        if (bicim == Bicim::onEk)
            throw hata.metinle(metin + hata.aktarimMetni());
        // A write whose reply was lost keeps the text that says it may have been stored.
        if (hata.belirsiz())
            throw;
        const QString mesaj = !hata.yanitMesaji().isEmpty()    ? hata.yanitMesaji()
                              : !hata.aktarimMetni().isEmpty() ? hata.aktarimMetni()
                                                               : metin;
        throw hata.metinle(mesaj);
    }
}

QCoro::Task<Json> TeamsRepository::cagir(ModulIstegi istek, Bicim bicim, QString metin) {
    const Json z = co_await zarf(std::move(istek), bicim, std::move(metin));
    const auto v = z.find("data");
    co_return v == z.end() ? Json() : *v;
}

QCoro::Task<TeamsBootstrap> TeamsRepository::bootstrap() {
    ModulIstegi i = istek("GET", QStringLiteral("/teams/bootstrap"));
    const Json v = co_await cagir(std::move(i), Bicim::onEk, QStringLiteral("Teams yüklenemedi: "));
    co_return TeamsBootstrap::fromJson(nesne(v));
}

QCoro::Task<TeamsSearchResult> TeamsRepository::search(QString q) {
    ModulIstegi i = istek("GET", QStringLiteral("/teams/search"));
    i.sorgu = {{QStringLiteral("q"), q}};
    const Json v = co_await cagir(std::move(i), Bicim::onEk, QStringLiteral("Arama başarısız: "));
    co_return TeamsSearchResult::fromJson(nesne(v));
}

QCoro::Task<QList<TeamsMessage>> TeamsRepository::messages(qint64 conversationId,
                                                           std::optional<qint64> beforeId) {
    ModulIstegi i = istek("GET", yol("/teams/conversations/%1/messages", conversationId));
    if (beforeId)
        i.sorgu = {{QStringLiteral("before_id"), QString::number(*beforeId)}};
    const Json v = co_await cagir(std::move(i), Bicim::onEk, QStringLiteral("Mesajlar yüklenemedi: "));
    co_return kayitlar<TeamsMessage>(v, "data");
}

QCoro::Task<TeamsMessage> TeamsRepository::postMessage(qint64 conversationId, QString body,
                                                       std::optional<qint64> replyToId, QString kimlik) {
    Json g{{"body", body.toStdString()}};
    if (replyToId)
        g["reply_to_id"] = *replyToId;
    ModulIstegi i = istek("POST", yol("/teams/conversations/%1/messages", conversationId), std::move(g),
                          std::move(kimlik));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Mesaj gönderilemedi"));
    co_return TeamsMessage::fromJson(nesne(v));
}

QCoro::Task<TeamsMessage> TeamsRepository::postAttachment(qint64 conversationId, QByteArray bytes,
                                                          QString fileName, QString kimlik) {
    ModulIstegi i =
        istek("POST", yol("/teams/conversations/%1/upload", conversationId), nullptr, std::move(kimlik));
    i.govde = HttpCokParca{{HttpParca::alan(QStringLiteral("caption"), QString()),
                            HttpParca::dosya(QStringLiteral("file"), std::move(fileName), std::move(bytes))}};
    // A file takes longer than a message: a minute each way.
    i.sureler.gonderim = 60s;
    i.sureler.alim = 60s;
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Dosya gönderilemedi"));
    co_return TeamsMessage::fromJson(nesne(v));
}

QCoro::Task<TeamsMessage> TeamsRepository::editMessage(qint64 messageId, QString body) {
    ModulIstegi i = istek("PATCH", yol("/teams/messages/%1", messageId), Json{{"body", body.toStdString()}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Mesaj düzenlenemedi"));
    co_return TeamsMessage::fromJson(nesne(v));
}

QCoro::Task<Json> TeamsRepository::deleteMessage(qint64 messageId) {
    ModulIstegi i = istek("DELETE", yol("/teams/messages/%1", messageId));
    co_return co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Mesaj silinemedi"));
}

QCoro::Task<TeamsMessage> TeamsRepository::setPinned(qint64 messageId, bool pin) {
    ModulIstegi i = istek("POST", yol("/teams/messages/%1/pin", messageId), Json{{"pinned", pin}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("İşlem yapılamadı"));
    co_return TeamsMessage::fromJson(nesne(v));
}

QCoro::Task<qint64> TeamsRepository::forwardMessage(qint64 messageId, QList<qint64> conversationIds,
                                                    QList<qint64> userIds) {
    ModulIstegi i = istek("POST", yol("/teams/messages/%1/forward", messageId),
                          Json{{"conversation_ids", idler(conversationIds)}, {"user_ids", idler(userIds)}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Mesaj iletilemedi"));
    if (v.is_null())
        co_return 0;
    const Json d = nesne(v);
    const auto f = d.find("forwarded");
    if (f == d.end() || !f->is_number())
        co_return 0;
    co_return static_cast<qint64>(f->get<double>());
}

QCoro::Task<QString> TeamsRepository::reportMessage(qint64 messageId, QString note, QString reason) {
    ModulIstegi i = istek("POST", yol("/teams/messages/%1/report", messageId),
                          Json{{"reason", reason.toStdString()}, {"note", note.toStdString()}});
    const Json z = co_await zarf(std::move(i), Bicim::sunucuOnce, QStringLiteral("Bildirim gönderilemedi"));
    const auto m = z.find("message");
    const QString metin =
        m != z.end() && m->is_string() ? QString::fromStdString(m->get<std::string>()).trimmed() : QString();
    co_return metin.isEmpty() ? QStringLiteral("Bildiriminiz alındı.") : metin;
}

QCoro::Task<QList<TeamsPinned>> TeamsRepository::pinned(qint64 conversationId) {
    try {
        ModulIstegi i = istek("GET", yol("/teams/conversations/%1/pinned", conversationId));
        const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QString());
        co_return kayitlar<TeamsPinned>(v, "data");
    } catch (const std::exception &) {
    }
    co_return QList<TeamsPinned>{};
}

QCoro::Task<TeamsConvState> TeamsRepository::convState(qint64 conversationId) {
    try {
        ModulIstegi i = istek("GET", yol("/teams/conversations/%1/state", conversationId));
        const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QString());
        co_return TeamsConvState::fromJson(nesne(v));
    } catch (const std::exception &) {
    }
    co_return TeamsConvState::empty();
}

QCoro::Task<> TeamsRepository::markRead(qint64 conversationId) {
    try {
        ModulIstegi i = istek("POST", yol("/teams/conversations/%1/read", conversationId));
        (void)co_await aktarim_->ham(std::move(i));
    } catch (const TeamsHata &) {
    }
}

QCoro::Task<> TeamsRepository::sendTyping(qint64 conversationId) {
    try {
        ModulIstegi i = istek("POST", yol("/teams/conversations/%1/typing", conversationId));
        (void)co_await aktarim_->ham(std::move(i));
    } catch (const TeamsHata &) {
    }
}

QCoro::Task<TeamsConversation> TeamsRepository::directConversation(qint64 userId, QString kimlik) {
    ModulIstegi i =
        istek("POST", QStringLiteral("/teams/direct"), Json{{"user_id", userId}}, std::move(kimlik));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Konuşma başlatılamadı"));
    co_return TeamsConversation::fromJson(sohbetNesnesi(v));
}

QCoro::Task<TeamsConversation> TeamsRepository::createGroup(QString name, QList<qint64> memberIds,
                                                            QString kimlik) {
    ModulIstegi i =
        istek("POST", QStringLiteral("/teams/groups"),
              Json{{"name", name.toStdString()}, {"member_ids", idler(memberIds)}}, std::move(kimlik));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Grup oluşturulamadı"));
    co_return TeamsConversation::fromJson(sohbetNesnesi(v));
}

QCoro::Task<QList<qint64>> TeamsRepository::blockedUserIds() {
    ModulIstegi i = istek("GET", QStringLiteral("/teams/blocked"));
    const Json v =
        co_await cagir(std::move(i), Bicim::onEk, QStringLiteral("Engellenen kişiler yüklenemedi: "));
    QList<qint64> sonuc;
    if (v.is_null())
        co_return sonuc;
    const Json d = nesne(v);
    const auto l = d.find("user_ids");
    if (l == d.end() || l->is_null())
        co_return sonuc;
    if (!l->is_array())
        throw TeamsTurHatasi(
            QStringLiteral("Sunucu yanıtı beklenmeyen biçimde: \"user_ids\" bir liste değil."));
    for (const Json &oge : *l)
        if (const qint64 id = toInt(oge); id > 0)
            sonuc.append(id);
    co_return sonuc;
}

QCoro::Task<> TeamsRepository::blockUser(qint64 userId) {
    ModulIstegi i = istek("POST", QStringLiteral("/teams/block"), Json{{"user_id", userId}});
    (void)co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Kullanıcı engellenemedi"));
}

QCoro::Task<Json> TeamsRepository::setFavorite(QString targetType, qint64 targetId, bool favorite) {
    ModulIstegi i = istek(
        "POST", QStringLiteral("/teams/favorites"),
        Json{{"target_type", targetType.toStdString()}, {"target_id", targetId}, {"favorite", favorite}});
    co_return co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Favori güncellenemedi"));
}

QCoro::Task<> TeamsRepository::setStatus(QString status) {
    try {
        ModulIstegi i =
            istek("POST", QStringLiteral("/teams/status"), Json{{"status", status.toStdString()}});
        (void)co_await aktarim_->ham(std::move(i));
    } catch (const TeamsHata &hata) {
        if (!hata.aktarim())
            throw;
        throw hata.metinle(QStringLiteral("Durum güncellenemedi: ") + hata.aktarimMetni());
    }
}

QCoro::Task<QList<TeamsErpProject>> TeamsRepository::erpProjects() {
    ModulIstegi i = istek("GET", QStringLiteral("/teams/erp-projects"));
    const Json v =
        co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("ERP projeleri yüklenemedi"));
    co_return kayitlar<TeamsErpProject>(v, "data");
}

QCoro::Task<TeamsProjectDetail> TeamsRepository::projectDetail(qint64 projectId) {
    ModulIstegi i = istek("GET", yol("/teams/projects/%1", projectId));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Proje yüklenemedi"));
    co_return TeamsProjectDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsProjectDetail> TeamsRepository::createProject(QString name, QList<qint64> memberIds,
                                                               std::optional<qint64> erpProjectId,
                                                               QString kimlik) {
    Json g{{"name", name.toStdString()}, {"member_ids", idler(memberIds)}};
    if (erpProjectId)
        g["erp_project_id"] = *erpProjectId;
    ModulIstegi i = istek("POST", QStringLiteral("/teams/projects"), std::move(g), std::move(kimlik));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Proje oluşturulamadı"));
    co_return TeamsProjectDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsProjectDetail> TeamsRepository::updateProject(qint64 projectId, std::optional<QString> name,
                                                               std::optional<qint64> erpProjectId) {
    Json g = Json::object();
    if (name)
        g["name"] = name->toStdString();
    if (erpProjectId)
        g["erp_project_id"] = *erpProjectId;
    ModulIstegi i = istek("PATCH", yol("/teams/projects/%1", projectId), std::move(g));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Proje güncellenemedi"));
    co_return TeamsProjectDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsProjectDetail> TeamsRepository::addProjectMembers(qint64 projectId, QList<qint64> userIds) {
    ModulIstegi i =
        istek("POST", yol("/teams/projects/%1/members", projectId), Json{{"user_ids", idler(userIds)}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Üye eklenemedi"));
    co_return TeamsProjectDetail::fromJson(nesne(v));
}

QCoro::Task<Json> TeamsRepository::removeProjectMember(qint64 projectId, qint64 userId) {
    ModulIstegi i = istek("DELETE", yol("/teams/projects/%1/members/%2", projectId, userId));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Üye çıkarılamadı"));
    co_return nesne(v);
}

QCoro::Task<TeamsProjectDetail> TeamsRepository::setProjectMemberRole(qint64 projectId, qint64 userId,
                                                                      QString role) {
    ModulIstegi i = istek("PATCH", yol("/teams/projects/%1/members/%2", projectId, userId),
                          Json{{"role", role.toStdString()}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Rol değiştirilemedi"));
    co_return TeamsProjectDetail::fromJson(nesne(v));
}

QCoro::Task<Json> TeamsRepository::archiveProject(qint64 projectId) {
    ModulIstegi i = istek("PATCH", yol("/teams/projects/%1/archive", projectId));
    co_return co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Proje arşivlenemedi"));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::meetingDetail(qint64 meetingId) {
    ModulIstegi i = istek("GET", yol("/teams/meetings/%1", meetingId));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Toplantı yüklenemedi"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::createMeeting(TeamsMeetingInput input, QString kimlik) {
    ModulIstegi i = istek("POST", QStringLiteral("/teams/meetings"), input.toJson(), std::move(kimlik));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Toplantı oluşturulamadı"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::updateMeeting(qint64 meetingId, Json fields) {
    ModulIstegi i = istek("PATCH", yol("/teams/meetings/%1", meetingId), std::move(fields));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Toplantı güncellenemedi"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::addMeetingParticipants(qint64 meetingId,
                                                                        QList<qint64> userIds) {
    ModulIstegi i =
        istek("POST", yol("/teams/meetings/%1/participants", meetingId), Json{{"user_ids", idler(userIds)}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Katılımcı eklenemedi"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::removeMeetingParticipant(qint64 meetingId, qint64 userId) {
    ModulIstegi i = istek("DELETE", yol("/teams/meetings/%1/participants/%2", meetingId, userId));
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Katılımcı çıkarılamadı"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

QCoro::Task<Json> TeamsRepository::cancelMeeting(qint64 meetingId) {
    ModulIstegi i = istek("PATCH", yol("/teams/meetings/%1/cancel", meetingId));
    co_return co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Toplantı iptal edilemedi"));
}

QCoro::Task<TeamsMeetingDetail> TeamsRepository::respondMeeting(qint64 meetingId, QString status) {
    ModulIstegi i =
        istek("POST", yol("/teams/meetings/%1/respond", meetingId), Json{{"status", status.toStdString()}});
    const Json v = co_await cagir(std::move(i), Bicim::sunucuOnce, QStringLiteral("Yanıt gönderilemedi"));
    co_return TeamsMeetingDetail::fromJson(nesne(v));
}

} // namespace tarvix::teams
