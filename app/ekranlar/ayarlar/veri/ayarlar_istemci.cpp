/*
 * Sends the settings area's requests through one ModulAktarim and reads the answers into typed
 * records. Reads take either the answer's data or its whole envelope; writes take the envelope,
 * because the message to show is in it. Writes that return only a message share yaz, while the
 * company and user saves build their own request, as they return more. Failures pass through
 * AyarHataOkuyucu and become AyarHata, and the hook set in ayar notes refused rights in
 * YetkiReddi.
 */
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QPointer>

#include <algorithm>
#include <chrono>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Rewraps the transport's ModulHatasi as AyarHata, so callers can catch one type and ask it for
// alan(). It holds no state, which is why one instance can serve every client.
class AyarHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return AyarHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // A certificate failure is read again by AyarHata::aktarimdan to get its own text.
        // b.aktarim can be null and is tested first; an error marked belirsiz skips this branch
        // and keeps what the transport said about it.
        if (b.aktarim && !temel.belirsiz() && b.aktarim->tur() == HttpHataTuru::gecersizSertifika)
            return std::make_exception_ptr(AyarHata::aktarimdan(*b.aktarim, b.istek.yazma()));
        return std::make_exception_ptr(AyarHata(std::move(temel)));
    }
};

ModulAktarim::Ayar ayar(QPointer<YetkiReddi> ret) {
    static const auto okuyucu = std::make_shared<const AyarHataOkuyucu>();
    ModulAktarim::Ayar a{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::basariSart};
    // The hook can run long after the client was made. It holds a QPointer, which turns null when
    // the YetkiReddi object is destroyed, and then does nothing; a client built with a null ret
    // takes the same way out.
    a.reddedildi = [ret](const ModulHatasi &h, const ModulIstegi &) {
        if (!ret)
            return;
        // When the answer names no right, the area's general right is marked instead, so a refusal
        // is recorded either way.
        const QString yetki = crS(azAlan(h.veri(), "yetki"));
        ret->ekle(yetki.isEmpty() ? AyarlarIstemci::kYonetimYetkisi : yetki);
    };
    return a;
}

// The server's own message wins; varsayilan is shown only when that is missing or empty.
QString mesajVeya(const Json &zarf, const QString &varsayilan) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? varsayilan : m;
}

QString sayi(qint64 id) {
    return QString::number(id);
}

// The records under the envelope's "data", each read by T::json.
template <class T> QList<T> veriListesi(const Json &zarf) {
    QList<T> sonuc;
    for (const Json &o : crL(azAlan(zarf, "data")))
        sonuc.append(T::json(o));
    return sonuc;
}

} // namespace

AyarlarIstemci::AyarlarIstemci(Kapsayici &oturum)
    : AyarlarIstemci(oturum.al<HttpClient>(), &oturum.al<YetkiReddi>()) {}

// ret may be null; requests then work as usual and refused rights are just not recorded.
AyarlarIstemci::AyarlarIstemci(HttpClient &client, YetkiReddi *ret) : aktarim_(client, ayar(ret)) {}

QCoro::Task<AyFirmaGorunumu> AyarlarIstemci::firma() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/company")};
    const Json veri = co_await aktarim_.veri(std::move(istek));
    co_return AyFirmaGorunumu::json(veri);
}

HttpCokParca AyarlarIstemci::firmaParcalari(const AyFirmaKaydi &kayit) {
    HttpCokParca c;
    // A key missing from degerler is still sent, as an empty value, so the caller has to fill in
    // every field it wants kept and not only the changed ones.
    for (const AyFirmaAlani &a : ayFirmaAlanlari())
        c.parcalar.append(HttpParca::alan(a.anahtar, kayit.degerler.value(a.anahtar).trimmed()));
    // A picked file outranks both removal and the old address. With a file: "logo" empty,
    // "logo_remove" 0, and "logo_file" added. With removal alone: "logo" empty and "logo_remove"
    // 1. With neither: "logo" carries logoUrl and "logo_remove" is 0.
    const bool dosyaVar = kayit.dosya.has_value();
    c.parcalar.append(HttpParca::alan(QStringLiteral("logo"),
                                      dosyaVar || kayit.logoKaldir ? QString() : kayit.logoUrl.trimmed()));
    c.parcalar.append(HttpParca::alan(QStringLiteral("logo_remove"), kayit.logoKaldir && !dosyaVar
                                                                         ? QStringLiteral("1")
                                                                         : QStringLiteral("0")));
    if (dosyaVar)
        c.parcalar.append(HttpParca::dosya(QStringLiteral("logo_file"), kayit.dosyaAdi, *kayit.dosya,
                                           ayLogoIcerikTuru(kayit.dosyaAdi)));
    return c;
}

QCoro::Task<AyFirmaKayitSonucu> AyarlarIstemci::firmaKaydet(AyFirmaKaydi kayit) const {
    // The coroutine keeps its own copy of the transport, so nothing after the wait reads a member
    // of this client. The other writes do the same.
    const ModulAktarim aktarim = aktarim_;
    // The answer gets 120 seconds in either case; the time for sending is raised only when a file
    // goes along.
    HttpSureleri sureler{.alim = 120s};
    if (kayit.dosya)
        sureler.gonderim = 120s;
    // The request id is passed on exactly as the caller gave it. Unlike yaz and kullaniciGonder,
    // this save makes no fresh one when it is empty.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/settings/company"),
                      .govde = firmaParcalari(kayit),
                      .kimlik = kayit.istekKimligi,
                      .sureler = sureler};
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    AyFirmaKayitSonucu s{.mesaj = mesajVeya(zarf, QStringLiteral("Firma bilgileri güncellendi."))};
    const Json &veri = azAlan(zarf, "data");
    // "profil" serves only as the sign that the answer carries a full view; the reader gets the
    // whole of "data", not "profil" alone. Otherwise gorunum stays none.
    if (azAlan(veri, "profil").is_object())
        s.gorunum = AyFirmaGorunumu::json(veri);
    co_return s;
}

QCoro::Task<QList<AyKullanici>> AyarlarIstemci::kullanicilar() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/users")};
    // The envelope is needed here, because veriListesi looks up "data" itself.
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return veriListesi<AyKullanici>(zarf);
}

QCoro::Task<QList<AyGrup>> AyarlarIstemci::gruplar() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/groups")};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return veriListesi<AyGrup>(zarf);
}

QCoro::Task<QSet<qint64>> AyarlarIstemci::grupYetkileri(qint64 id) const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/roles/permissions"),
                      .sorgu = {{QStringLiteral("id"), sayi(id)}}};
    const Json veri = co_await aktarim_.veri(std::move(istek));
    co_return ayKimlikKumesi(azAlan(veri, "permission_ids"));
}

QList<std::pair<QString, QString>> AyarlarIstemci::grupGovdesi(const QString &ad, const QString &aciklama,
                                                               const QSet<qint64> &secili) {
    QList<std::pair<QString, QString>> alanlar{{QStringLiteral("display_name"), ad.trimmed()},
                                               {QStringLiteral("description"), aciklama.trimmed()}};
    // A QSet has no fixed order, so the ids are sorted to give the same body for the same choice:
    // {9, 2, 5} goes out as 2, 5, 9. An empty choice adds no "permission_ids[]" field at all.
    QList<qint64> sirali(secili.begin(), secili.end());
    std::sort(sirali.begin(), sirali.end());
    for (qint64 id : sirali)
        alanlar.append({QStringLiteral("permission_ids[]"), sayi(id)});
    return alanlar;
}

// Shared path of the writes that return just a message. The parameters are taken by value because
// the coroutine outlives the call that started it; references to the caller's temporaries would
// dangle after the first suspension.
QCoro::Task<QString> AyarlarIstemci::yaz(QString yol, QList<std::pair<QString, QString>> alanlar,
                                         QString varsayilan, QString kimlik) const {
    const ModulAktarim aktarim = aktarim_;
    // An empty kimlik gets a fresh request id. Only grupOlustur passes one on, so calling any of
    // the other writes again counts as a new request, not as a repeat of the last.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = HttpForm{std::move(alanlar)},
                      .kimlik = kimlik.isEmpty() ? ayIstekKimligi() : kimlik};
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return mesajVeya(zarf, varsayilan);
}

QCoro::Task<QString> AyarlarIstemci::grupOlustur(QString ad, QString aciklama, QSet<qint64> secili,
                                                 QString istekKimligi) const {
    // Not a coroutine itself: the body is built at once from the arguments, and the task of yaz is
    // handed on.
    return yaz(QStringLiteral("/settings/roles"), grupGovdesi(ad, aciklama, secili),
               QStringLiteral("Kullanıcı grubu oluşturuldu."), std::move(istekKimligi));
}

QCoro::Task<QList<AyYetkiModulu>> AyarlarIstemci::katalog() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/catalog")};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return AyYetkiModulu::liste(azAlan(zarf, "data"));
}

QCoro::Task<AyKullaniciDetay> AyarlarIstemci::kullanici(qint64 id) const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/user"), .sorgu = {{QStringLiteral("id"), sayi(id)}}};
    const Json veri = co_await aktarim_.veri(std::move(istek));
    co_return AyKullaniciDetay::json(veri);
}

QCoro::Task<AyKullaniciSecenekleri> AyarlarIstemci::secenekler() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/user/lookups")};
    const Json veri = co_await aktarim_.veri(std::move(istek));
    co_return AyKullaniciSecenekleri::json(veri);
}

// The bound matches the one in govde: id 0 goes to create and its body has no "id", id 7 goes to
// save with "id" 7. The body is complete before the send starts, so later changes to the form do
// not reach it.
QCoro::Task<AyKayitSonucu> AyarlarIstemci::kullaniciKaydet(AyKullaniciKaydi kayit,
                                                           QString istekKimligi) const {
    return kullaniciGonder(kayit.id < 1, kayit.govde(), std::move(istekKimligi));
}

// yeni picks both the address and the fallback message, and has to agree with the body, since an
// edit's body carries "id" and a new user's does not. To repeat an earlier create, pass its id
// again; an empty one is replaced by a fresh id.
QCoro::Task<AyKayitSonucu> AyarlarIstemci::kullaniciGonder(bool yeni,
                                                           QList<std::pair<QString, QString>> govde,
                                                           QString istekKimligi) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = yeni ? QStringLiteral("/settings/user/create")
                                  : QStringLiteral("/settings/user/save"),
                      .govde = HttpForm{std::move(govde)},
                      .kimlik = istekKimligi.isEmpty() ? ayIstekKimligi() : istekKimligi};
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    const Json &veri = azAlan(zarf, "data");
    co_return AyKayitSonucu{.mesaj = mesajVeya(zarf, yeni ? QStringLiteral("Kullanıcı oluşturuldu.")
                                                          : QStringLiteral("Kullanıcı güncellendi.")),
                            .kullaniciKodu = crS(azAlan(veri, "user_login_id")),
                            .personelIpucu = crS(azAlan(veri, "personel_ipucu"))};
}

QCoro::Task<AyCihazListesi> AyarlarIstemci::cihazlar() const {
    ModulIstegi istek{.yol = QStringLiteral("/settings/devices")};
    const Json veri = co_await aktarim_.veri(std::move(istek));
    co_return AyCihazListesi::json(veri);
}

QCoro::Task<QString> AyarlarIstemci::grupGuncelle(qint64 id, QString ad, QString aciklama,
                                                  QSet<qint64> secili) const {
    // The id goes first, followed by the same fields a new group sends. The list of rights is the
    // full choice, not the difference from before.
    QList<std::pair<QString, QString>> alanlar{{QStringLiteral("id"), sayi(id)}};
    alanlar.append(grupGovdesi(ad, aciklama, secili));
    return yaz(QStringLiteral("/settings/roles/update"), std::move(alanlar),
               QStringLiteral("Kullanıcı grubu güncellendi."));
}

QCoro::Task<QString> AyarlarIstemci::grupSil(qint64 id) const {
    return yaz(QStringLiteral("/settings/roles/delete"), {{QStringLiteral("id"), sayi(id)}},
               QStringLiteral("Kullanıcı grubu silindi."));
}

// Both passwords go out as typed, untrimmed, and are not compared here. Without eski the
// "old_password" field is left out, which is not the same as sending it empty.
QCoro::Task<QString> AyarlarIstemci::sifreBelirle(qint64 id, QString yeni, QString tekrar,
                                                  std::optional<QString> eski) const {
    QList<std::pair<QString, QString>> alanlar{{QStringLiteral("id"), sayi(id)},
                                               {QStringLiteral("new_password"), yeni},
                                               {QStringLiteral("new_password_confirm"), tekrar}};
    if (eski)
        alanlar.append({QStringLiteral("old_password"), *eski});
    return yaz(QStringLiteral("/settings/user/password"), std::move(alanlar),
               QStringLiteral("Şifre güncellendi."));
}

QCoro::Task<QString> AyarlarIstemci::pasiflestir(qint64 id) const {
    return yaz(QStringLiteral("/settings/user/deactivate"), {{QStringLiteral("id"), sayi(id)}},
               QStringLiteral("Kullanıcı pasifleştirildi."));
}

QCoro::Task<QString> AyarlarIstemci::kaldir(qint64 id) const {
    return yaz(QStringLiteral("/settings/user/remove"), {{QStringLiteral("id"), sayi(id)}},
               QStringLiteral("Kullanıcı kaldırıldı."));
}

QCoro::Task<QString> AyarlarIstemci::cihazKes(QString tur, qint64 id) const {
    return yaz(QStringLiteral("/settings/devices/revoke"),
               {{QStringLiteral("tur"), tur}, {QStringLiteral("id"), sayi(id)}},
               QStringLiteral("Bağlantı kesildi."));
}

// Callers share the client held by the session's container and get a reference, not a copy to keep
// beyond the session.
AyarlarIstemci &ayarlarIstemciProvider(Kapsayici &oturum) {
    return oturum.al<AyarlarIstemci>();
}

// Ids that come twice collapse into one, and entries below 1 are dropped: [4, 0, 4, 7] gives {4,
// 7}. The order of the list is lost, so code that sends the ids sorts them again.
QSet<qint64> ayKimlikKumesi(const Json &deger) {
    QSet<qint64> sonuc;
    const auto ekle = [&sonuc](const Json &e) {
        if (const qint64 id = crI(e); id >= 1)
            sonuc.insert(id);
    };
    // Iterating a bare number in nlohmann::json yields the number itself, so without this check a
    // plain 5 would pass as the set {5}. For an object the loop runs over the values, not the
    // keys.
    if (deger.is_array() || deger.is_object())
        for (const Json &e : deger)
            ekle(e);
    return sonuc;
}

} // namespace tarvix
