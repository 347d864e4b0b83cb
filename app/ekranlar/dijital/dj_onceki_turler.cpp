/*
 * Describes three kinds of pending create as DjOncekiTur values: the key they are stored under, a
 * text for the user, a lookup on the server and a way to send them again. The lookups read the
 * server's lists or calendar and compare them with the stored body. The senders take the id from
 * their caller and drop the server's answer, so an empty object means only that the call came
 * through. Coroutines here take their arguments by value, because they are still needed after a
 * suspension.
 */
#include "app/ekranlar/dijital/dj_onceki_turler.h"

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QFileInfo>

namespace tarvix {

namespace {

// How far the server's clock may stand behind this computer's when it names an upload's time.
constexpr qint64 kSaatPayi = 10 * 60;

// The parameters live in the coroutine's own frame, so the send does not depend on the caller's
// variables while it waits.
QCoro::Task<Json> gorevGonder(DijitalIstemci istemci, Json govde, QString kimlik) {
    (void)co_await istemci.gorevKaydet(std::move(govde), std::move(kimlik));
    co_return Json::object();
}

// Looks for an archived file that agrees with the record in name, category, size and time. A check
// whose data is missing is passed over instead of ruling the file out, except for the name, which
// has to be equal.
QCoro::Task<bool> yuklemeArsivde(DijitalIstemci istemci, BekleyenYazma kayit) {
    const qint64 cari = djI(azAlan(kayit.govde, "cari_id"));
    const QString kategori = djGovdeMetni(kayit.govde, "dosya_kategorisi");
    const QFileInfo dosya(djGovdeMetni(kayit.govde, "dosya"));
    const QString hepsi;
    const DjDosyaVerisi v = co_await dosyaVerisi(istemci, cari, hepsi);
    // An attempt at 14:00 accepts uploads stamped from 13:50 on; one stamped 13:45 is taken for an
    // earlier file.
    const QDateTime enErken = kayit.zaman.addSecs(-kSaatPayi);
    for (const DjDosya &d : v.liste.dosyalar) {
        if (d.isLink || d.dosyaAdi != dosya.fileName())
            continue;
        // The server files an unknown category as "diger".
        if (!kategori.isEmpty() && d.dosyaKategorisi != kategori && d.dosyaKategorisi != u"diger")
            continue;
        // Sizes are compared only while the local file still exists and the archive names a size.
        // Once the local file is gone, the other checks decide.
        if (dosya.isFile() && d.dosyaBoyutu > 0 && d.dosyaBoyutu != dosya.size())
            continue;
        // An upload of the same name from before the attempt is another file.
        const QDateTime yuklendi =
            QDateTime::fromString(d.createdAt.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The 19 characters kept are the length of the pattern, so a fraction of a second after
        // them does no harm. A time that does not read leaves the file a candidate.
        if (yuklendi.isValid() && yuklendi < enErken)
            continue;
        co_return true;
    }
    co_return false;
}

QCoro::Task<Json> yuklemeGonder(DijitalIstemci istemci, QList<std::pair<QString, QString>> alanlar,
                                QString yol, QString kimlik) {
    (void)co_await istemci.dosyaYukle(std::move(alanlar), std::move(yol), std::move(kimlik));
    co_return Json::object();
}

QCoro::Task<bool> isTakvimde(DijitalIstemci istemci, BekleyenYazma kayit) {
    QCoro::Task<std::optional<DjTopluUretim>> okuma =
        dijital_toplu::isiTakvimdeOku(std::move(istemci), std::move(kayit.govde));
    const std::optional<DjTopluUretim> bulunan = co_await std::move(okuma);
    // Only whether a record was found matters here; its content is dropped.
    co_return bulunan.has_value();
}

QCoro::Task<Json> isGonder(DijitalIstemci istemci, Json govde, QString kimlik) {
    (void)co_await istemci.topluUret(std::move(govde), std::move(kimlik));
    co_return Json::object();
}

} // namespace

// The open list is read first and the archived one only when the first has no match, so a task
// found among the open ones costs one request. Title and client both have to be equal, and the
// title is compared exactly, case and spaces included.
QCoro::Task<bool> djYeniGorevListede(DijitalIstemci istemci, Json govde) {
    const QString baslik = djS(azAlan(govde, "baslik"));
    const qint64 cari = djI(azAlan(govde, "cari_id"));
    for (const bool arsiv : {false, true}) {
        const QList<DjGorevKolonu> l = co_await istemci.gorevler(0, arsiv);
        for (const DjGorevKolonu &k : l)
            for (const DjGorev &t : k.gorevler)
                if (t.baslik == baslik && t.cariId == cari)
                    co_return true;
    }
    co_return false;
}

DjOncekiTur djOncekiGorevler() {
    // Without a colon at its end this key has to match a record's key whole, so only the new-task
    // record is taken.
    return {.anahtar = QStringLiteral("gorev:yeni"),
            .ad = QStringLiteral("dj-onceki-gorev"),
            .tanim =
                [](const BekleyenYazma &k) {
                    return QStringLiteral("\u201C%1\u201D görevi").arg(djGovdeMetni(k.govde, "baslik"));
                },
            .bul =
                [](DijitalIstemci istemci, BekleyenYazma kayit) {
                    return djYeniGorevListede(std::move(istemci), std::move(kayit.govde));
                },
            .gonderim = [](const DijitalIstemci &istemci,
                           const BekleyenYazma &kayit) -> std::optional<DjOncekiTur::Gonderim> {
                // The body is copied into the function because kayit is a reference that may be
                // gone when the send runs. Each call passes on a fresh copy, so the function can
                // be called again with the body intact.
                return [istemci, govde = kayit.govde](QString kimlik) {
                    return gorevGonder(istemci, govde, std::move(kimlik));
                };
            }};
}

DjOncekiTur djOncekiYuklemeler() {
    // The colon at the end makes this a prefix: turdan accepts each longer key that starts with
    // it.
    return {.anahtar = QStringLiteral("dosya:"),
            .ad = QStringLiteral("dj-onceki-yukleme"),
            .tanim =
                [](const BekleyenYazma &k) {
                    return QStringLiteral("\u201C%1\u201D yüklemesi")
                        .arg(QFileInfo(djGovdeMetni(k.govde, "dosya")).fileName());
                },
            .bul = &yuklemeArsivde,
            .gonderim = [](const DijitalIstemci &istemci,
                           const BekleyenYazma &kayit) -> std::optional<DjOncekiTur::Gonderim> {
                // The same file as it went, under the same id: only while it is still at hand.
                const QString yol = djGovdeMetni(kayit.govde, "dosya");
                // Returning none marks the record as not sendable, and the band then shows the
                // reason given in neden.
                if (!QFileInfo(yol).isFile())
                    return std::nullopt;
                // djGovdeMetni gives a text only for a JSON string, so cari_id has to be stored as
                // text in this body. The lookup's djI would take a number too.
                const QList<std::pair<QString, QString>> alanlar{
                    {QStringLiteral("cari_id"), djGovdeMetni(kayit.govde, "cari_id")},
                    {QStringLiteral("dosya_kategorisi"), djGovdeMetni(kayit.govde, "dosya_kategorisi")}};
                return [istemci, alanlar, yol](QString kimlik) {
                    return yuklemeGonder(istemci, alanlar, yol, std::move(kimlik));
                };
            },
            .neden =
                QStringLiteral("Dosya bu bilgisayarda artık bulunamadığı için yeniden gönderilemez; arşivde "
                               "görünmüyorsa dosyayı yeniden ekleyin.")};
}

DjOncekiTur djOncekiTopluIsler() {
    return {.anahtar = QStringLiteral("toplu_ai:"),
            .ad = QStringLiteral("dj-onceki-toplu"),
            .tanim =
                [](const BekleyenYazma &k) {
                    const QString tarih = djGovdeMetni(k.govde, "tarih");
                    const QDate gun = QDate::fromString(tarih, Qt::ISODate);
                    // A day that does not read as an ISO date is shown as it was stored. Both
                    // values go into one arg call, so a "%2" inside the first is not replaced by
                    // the second.
                    return QStringLiteral("%1 %2 için toplu AI içeriği")
                        .arg(gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy")) : tarih,
                             djGovdeMetni(k.govde, "saat"));
                },
            .bul = &isTakvimde,
            .gonderim = [](const DijitalIstemci &istemci,
                           const BekleyenYazma &kayit) -> std::optional<DjOncekiTur::Gonderim> {
                // Keeps its own copy of the body for the same reason as the task sender: the
                // record's reference ends before the send may run.
                return [istemci, govde = kayit.govde](QString kimlik) {
                    return isGonder(istemci, govde, std::move(kimlik));
                };
            }};
}

} // namespace tarvix
