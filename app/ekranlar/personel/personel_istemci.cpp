/*
 * Builds the staff requests, sends them through the module transport and turns the answer
 * envelopes into typed results or a message to show. Reads go through _al and then a type's json
 * reader over _veri; writes go through _gonder and usually take their text from _mesaj. The static
 * builders only fill a PrYazim, which yazimGonder can send later under the id its caller supplies.
 * Failures get their PersonelHata form from the reader that prAyari installs, and a refused
 * request is mapped by yetenekIcin to the right noted in YetkiReddi.
 */
#include "app/ekranlar/personel/personel_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_kimlikliler.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// The staff readings: an answer read again by the module's own rules (the safe text on every
// status, the missing route), a transport failure as the base record has it.
class PersonelHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override {
        return PersonelHata::kurallar();
    }
    // Without an answer the base error is kept and only wrapped. With one, the error is built anew
    // from the status and body, and istek.yazma() tells it whether a write was under way.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (!b.yanit)
            return std::make_exception_ptr(PersonelHata(std::move(temel)));
        return std::make_exception_ptr(
            PersonelHata::yanittan(b.yanit->durum, b.yanit->govde, b.istek.yazma()));
    }
};

ModulAktarim::Ayar prAyari(QPointer<YetkiReddi> ret) {
    // The reader holds no state, so one instance, built on the first call, serves every client
    // made here.
    static const auto okuyucu = std::make_shared<const PersonelHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    // The lambda keeps a guarded pointer, as the refusal may come after the set has been
    // destroyed. With no set, or one already gone, the refusal is simply not noted.
    ayar.reddedildi = [ret](const ModulHatasi &, const ModulIstegi &istek) {
        if (ret)
            ret->ekle(PersonelIstemci::yetenekIcin(istek.yol, istek.yontem));
    };
    return ayar;
}

// Appends the id as the last segment when there is one: "/personel/kayit" with id 7 gives
// "/personel/kayit/7", without an id it stays as it is. yetenekIcin relies on this shape to tell
// an edit from a creation. The root is read as Latin-1, so it has to be plain ASCII.
QString yolu(const char *kok, std::optional<qint64> id) {
    const QString yol = QString::fromLatin1(kok);
    return id ? yol + u'/' + QString::number(*id) : yol;
}

} // namespace

// Takes the client and the refused set from the container and delegates. The other constructor
// also works without a set.
PersonelIstemci::PersonelIstemci(Kapsayici &kapsayici)
    : PersonelIstemci(kapsayici.al<HttpClient>(), &kapsayici.al<YetkiReddi>()) {}

PersonelIstemci::PersonelIstemci(HttpClient &client, YetkiReddi *ret) : aktarim_(client, prAyari(ret)) {}

// Derives the right from the method and path alone. The suffixes are tested before the trailing
// id, because "sil" and "durum" are not numbers and would otherwise count as a creation. For a
// POST, "/personel/kayit/7/durum" gives personnel.approve, "/personel/personel/7/durum" and
// "/personel/kayit/7" give personnel.edit, and "/personel/kayit" gives personnel.create. A new
// kind of path has to fit these shapes or get its own test here.
QString PersonelIstemci::yetenekIcin(const QString &yol, const QByteArray &yontem) {
    if (yontem == "GET" || yontem == "HEAD")
        return QStringLiteral("personnel.view");
    if (yol.endsWith(QLatin1String("/sil")))
        return QStringLiteral("personnel.delete");
    if (yol.endsWith(QLatin1String("/durum")))
        return yol.startsWith(QLatin1String("/personel/kayit/")) ? QStringLiteral("personnel.approve")
                                                                 : QStringLiteral("personnel.edit");
    // A path that ends in an id edits; one without creates.
    const QString son = yol.section(u'/', -1);
    // Only the success flag of the conversion matters; the number itself is dropped. An empty last
    // segment is not a number either.
    bool sayi = false;
    son.toLongLong(&sayi);
    return sayi ? QStringLiteral("personnel.edit") : QStringLiteral("personnel.create");
}

QCoro::Task<Json> PersonelIstemci::_al(QString yol, Sorgu sorgu) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    // The client may go with its session while the request runs: only copies are used after the
    // wait.
    const ModulAktarim aktarim = aktarim_;
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

// The same shape as _al, with the method set to POST and the request id in a field of its own,
// apart from the body.
QCoro::Task<Json> PersonelIstemci::_gonder(QString yol, Json govde, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    // This copy lives in the coroutine's frame, so the transport outlasts a client destroyed
    // during the wait.
    const ModulAktarim aktarim = aktarim_;
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

// Judges an answer already in hand and sends nothing. yazma is passed on so that the error knows
// whether a write was answered.
Json PersonelIstemci::_zarf(const HttpYanit &yanit, bool yazma) const {
    if (!aktarim_.kabul(yanit))
        throw PersonelHata::yanittan(yanit.durum, yanit.govde, yazma);
    return yanit.govde;
}

Json PersonelIstemci::_veri(const Json &zarf) {
    return azM(azAlan(zarf, "data"));
}

Json PersonelIstemci::_oge(const Json &zarf) {
    // veri has to be a named local: oge may refer into it, and a temporary would be gone by the
    // next line.
    const Json veri = _veri(zarf);
    const Json &oge = azAlan(veri, "item");
    return oge.is_object() ? oge : veri;
}

QString PersonelIstemci::_mesaj(const Json &zarf, const QString &varsayilan) {
    // A success's text is server text too: shown only when safe, else the fixed one.
    const QString m = crS(azAlan(zarf, "message"));
    return ModulHatasi::guvenli(m, 300) ? m : varsayilan;
}

// After the wait only zarf and the static _veri are used and no member, so the client may be gone
// by then. The other simple reads keep to this shape, and a member used after their co_await would
// break it.
QCoro::Task<PersonelSecenekleri> PersonelIstemci::secenekler() {
    const Json zarf = co_await _al(QStringLiteral("/personel/secenekler"));
    co_return PersonelSecenekleri::json(_veri(zarf));
}

QCoro::Task<DepartmanListesi> PersonelIstemci::departmanlar() {
    const Json zarf = co_await _al(QStringLiteral("/personel/departmanlar"));
    co_return DepartmanListesi::json(_veri(zarf));
}

QCoro::Task<QList<OdemeHesabi>> PersonelIstemci::cariHesaplari() {
    const Json zarf = co_await _al(QStringLiteral("/cari/form-secenekleri"));
    const Json veri = _veri(zarf);
    // Only a key that is present and reads as false empties the list; without the key the accounts
    // are read as usual. The contains test has to come first, since operator[] on a const Json
    // requires the key to exist.
    if (veri.contains("hesap_yetkisi") && !crB(veri["hesap_yetkisi"]))
        co_return QList<OdemeHesabi>{};
    co_return odemeHesaplariOku(crYoksa(veri, "finans_hesaplar", "finans_hesaplari"));
}

// The presence of an id decides both the path and the fallback message: id 5 posts to
// "/personel/personel/5" and falls back to the text for a saved person, no id to the one for a new
// person.
PrYazim PersonelIstemci::personelYazimi(std::optional<qint64> id, Json govde) {
    return {yolu("/personel/personel", id), std::move(govde),
            id ? QStringLiteral("Kaydedildi.") : QStringLiteral("Personel eklendi.")};
}

PersonelKaydiSonucu PersonelIstemci::personelSonucu(const Json &zarf, std::optional<qint64> id) {
    const Json veri = _veri(zarf);
    const Json &kart = azAlan(veri, "kart");
    const Json &oge = azAlan(veri, "item");
    // The id is taken from "kart" if that is an object, else from "item", else from "data" itself.
    // A value below 1 counts as not read and the id that was sent is used, so an edit of 5 stays
    // 5. A new person whose answer names no id gets 0, which callers have to treat as unknown.
    const qint64 okunan = crI(azAlan(kart.is_object() ? kart : oge.is_object() ? oge : veri, "id"));
    return {.id = okunan >= 1 ? okunan : id.value_or(0),
            .mesaj = _mesaj(zarf, id ? QStringLiteral("Kaydedildi.") : QStringLiteral("Personel eklendi."))};
}

QCoro::Task<PersonelKaydiSonucu> PersonelIstemci::personelKaydet(std::optional<qint64> id, Json govde,
                                                                 QString kimlik) {
    // Only the path and body of yazim are used here; personelSonucu picks the same fallback
    // message again from id.
    const PrYazim yazim = personelYazimi(id, std::move(govde));
    const Json zarf = co_await _gonder(yazim.yol, yazim.govde, std::move(kimlik));
    co_return personelSonucu(zarf, id);
}

QCoro::Task<KayitKaydiSonucu> PersonelIstemci::kayitKaydet(std::optional<qint64> id, Json govde,
                                                           QString kimlik) {
    const Json zarf = co_await _gonder(yolu("/personel/kayit", id), std::move(govde), std::move(kimlik));
    // The result is put together from zarf and id, both held in this frame, through static
    // readers, so the client is not needed any more.
    KayitKaydiSonucu sonuc{
        .kayit = KayitSatiri::json(_oge(zarf)),
        .mesaj = _mesaj(zarf, id ? QStringLiteral("Kayıt güncellendi.") : QStringLiteral("Kayıt eklendi."))};
    co_return sonuc;
}

QCoro::Task<DurumSonucu> PersonelIstemci::kayitDurum(qint64 id, QString hedef, QString not_,
                                                     std::optional<qint64> hesapId, QString kimlik) {
    // toStdString gives UTF-8, the encoding the JSON library expects in its strings. A blank note
    // still goes, as an empty string.
    Json govde{{"durum", hedef.toStdString()}, {"not", not_.trimmed().toStdString()}};
    if (hesapId)
        govde["odeme_hesap_id"] = *hesapId;
    const Json zarf = co_await _gonder(QStringLiteral("/personel/kayit/%1/durum").arg(id), std::move(govde),
                                       std::move(kimlik));
    const Json veri = _veri(zarf);
    // Each movement id is read on its own and stays optional, as a status change need not involve
    // both movements.
    DurumSonucu sonuc{.nakitHareketId = prId(azAlan(veri, "nakit_hareket_id")),
                      .tersHareketId = prId(azAlan(veri, "ters_hareket_id")),
                      .mesaj = _mesaj(zarf, QStringLiteral("Durum güncellendi."))};
    co_return sonuc;
}

PrYazim PersonelIstemci::departmanYazimi(std::optional<qint64> id, const QString &ad,
                                         std::optional<qint64> yoneticiId) {
    // Without a manager the key still goes, as 0, unlike "odeme_hesap_id", which is left out when
    // there is no account.
    return {yolu("/personel/departman", id),
            Json{{"ad", ad.trimmed().toStdString()}, {"yonetici_id", yoneticiId.value_or(0)}},
            id ? QStringLiteral("Departman güncellendi.") : QStringLiteral("Departman eklendi.")};
}

// A removal is a POST with an empty object as its body. The "/sil" ending is what makes
// yetenekIcin answer personnel.delete.
PrYazim PersonelIstemci::departmanSilmesi(qint64 id) {
    return {QStringLiteral("/personel/departman/%1/sil").arg(id), Json::object(),
            QStringLiteral("Departman silindi.")};
}

PrYazim PersonelIstemci::pozisyonYazimi(std::optional<qint64> id, const QString &ad, const QString &aciklama,
                                        std::optional<qint64> departmanId) {
    // The department follows the same rule as the manager of a department: none is sent as 0. A
    // blank description goes as an empty string.
    return {yolu("/personel/pozisyon", id),
            Json{{"ad", ad.trimmed().toStdString()},
                 {"departman_id", departmanId.value_or(0)},
                 {"aciklama", aciklama.trimmed().toStdString()}},
            id ? QStringLiteral("Pozisyon güncellendi.") : QStringLiteral("Pozisyon eklendi.")};
}

PrYazim PersonelIstemci::pozisyonSilmesi(qint64 id) {
    return {QStringLiteral("/personel/pozisyon/%1/sil").arg(id), Json::object(),
            QStringLiteral("Pozisyon silindi.")};
}

// yazim is taken by value so that this frame owns it during the wait.
QCoro::Task<QString> PersonelIstemci::yazimGonder(PrYazim yazim, QString kimlik) {
    // Only the body is moved out; yazim.mesaj is still needed as the fallback once the answer is
    // in.
    const Json zarf = co_await _gonder(yazim.yol, std::move(yazim.govde), std::move(kimlik));
    co_return _mesaj(zarf, yazim.mesaj);
}

QCoro::Task<QString> PersonelIstemci::departmanKaydet(std::optional<qint64> id, QString ad,
                                                      std::optional<qint64> yoneticiId, QString kimlik) {
    // This is no coroutine itself: it hands on the task of yazimGonder, which owns its data, so ad
    // only has to live until departmanYazimi has read it.
    return yazimGonder(departmanYazimi(id, ad, yoneticiId), std::move(kimlik));
}

QCoro::Task<QString> PersonelIstemci::departmanSil(qint64 id, QString kimlik) {
    return yazimGonder(departmanSilmesi(id), std::move(kimlik));
}

QCoro::Task<QString> PersonelIstemci::pozisyonSil(qint64 id, QString kimlik) {
    return yazimGonder(pozisyonSilmesi(id), std::move(kimlik));
}

// cihazYazimi holds the same path and messages, so a change to one has to be made in the other.
QCoro::Task<QString> PersonelIstemci::cihazKaydet(std::optional<qint64> id, Json govde, QString kimlik) {
    const Json zarf = co_await _gonder(yolu("/personel/cihaz", id), std::move(govde), std::move(kimlik));
    co_return _mesaj(zarf, id ? QStringLiteral("Cihaz güncellendi.") : QStringLiteral("Cihaz eklendi."));
}

QCoro::Task<PanelOzeti> PersonelIstemci::ozet() {
    const Json zarf = co_await _al(QStringLiteral("/personel/ozet"));
    co_return PanelOzeti::json(_veri(zarf));
}

QCoro::Task<PersonelListesi> PersonelIstemci::personeller(PersonelSorgusu sorgu) {
    // The filter is turned into parameters before the request starts, so nothing of it is read
    // during the wait.
    Sorgu parametreler = sorgu.sorgu();
    const Json zarf = co_await _al(QStringLiteral("/personel/personeller"), std::move(parametreler));
    co_return PersonelListesi::json(_veri(zarf));
}

QCoro::Task<PersonelKarti> PersonelIstemci::personel(qint64 id) {
    const Json zarf = co_await _al(QStringLiteral("/personel/personel/%1").arg(id));
    co_return PersonelKarti::json(_veri(zarf));
}

QCoro::Task<PersonelZimmetListesi> PersonelIstemci::personelZimmet(qint64 id) {
    const Json zarf = co_await _al(QStringLiteral("/personel/personel/%1/zimmet").arg(id));
    co_return PersonelZimmetListesi::json(_veri(zarf));
}

// The status goes as one of two words, "aktif" or "pasif". The path ends in "/durum" but lies
// outside "/personel/kayit/", so a refusal counts against personnel.edit and not
// personnel.approve.
PrYazim PersonelIstemci::personelDurumu(qint64 id, bool aktif) {
    return {QStringLiteral("/personel/personel/%1/durum").arg(id), Json{{"durum", aktif ? "aktif" : "pasif"}},
            aktif ? QStringLiteral("Personel aktifleştirildi.") : QStringLiteral("Personel pasife alındı.")};
}

PrYazim PersonelIstemci::cihazYazimi(std::optional<qint64> id, Json govde) {
    return {yolu("/personel/cihaz", id), std::move(govde),
            id ? QStringLiteral("Cihaz güncellendi.") : QStringLiteral("Cihaz eklendi.")};
}

PrYazim PersonelIstemci::cihazSilmesi(qint64 id) {
    return {QStringLiteral("/personel/cihaz/%1/sil").arg(id), Json::object(),
            QStringLiteral("Cihaz silindi.")};
}

PrYazim PersonelIstemci::kayitDurumu(qint64 id, const QString &hedef, const QString &not_,
                                     std::optional<qint64> hesapId) {
    // The same body as in kayitDurum, and the two have to change together. That one returns the
    // movement ids as well; a write sent from here through yazimGonder gives only the message.
    Json govde{{"durum", hedef.toStdString()}, {"not", not_.trimmed().toStdString()}};
    if (hesapId)
        govde["odeme_hesap_id"] = *hesapId;
    return {QStringLiteral("/personel/kayit/%1/durum").arg(id), std::move(govde),
            QStringLiteral("Durum güncellendi.")};
}

QCoro::Task<QString> PersonelIstemci::personelDurum(qint64 id, bool aktif, QString kimlik) {
    return yazimGonder(personelDurumu(id, aktif), std::move(kimlik));
}

QCoro::Task<KayitListesi> PersonelIstemci::kayitlar(PrKayitSorgusu sorgu) {
    Sorgu parametreler = sorgu.sorgu();
    const Json zarf = co_await _al(QStringLiteral("/personel/kayitlar"), std::move(parametreler));
    co_return KayitListesi::json(_veri(zarf));
}

// Shares its path and messages with kayitKaydet, which also reads the stored record from the
// answer.
PrYazim PersonelIstemci::kayitYazimi(std::optional<qint64> id, Json govde) {
    return {yolu("/personel/kayit", id), std::move(govde),
            id ? QStringLiteral("Kayıt güncellendi.") : QStringLiteral("Kayıt eklendi.")};
}

PrYazim PersonelIstemci::kayitSilmesi(qint64 id) {
    return {QStringLiteral("/personel/kayit/%1/sil").arg(id), Json::object(),
            QStringLiteral("Kayıt silindi.")};
}

// The filter carries a type and a person but no record id, so the record is searched for page by
// page.
QCoro::Task<std::optional<KayitSatiri>>
PersonelIstemci::kayitOku(QString tur, std::optional<qint64> personelId, qint64 id) {
    PrKayitSorgusu sorgu;
    sorgu.tur = tur;
    sorgu.personelId = personelId.value_or(0);
    // The client may go with its session between two pages: the pages are read through a copy
    // that lives in this frame.
    PersonelIstemci istemci = *this;
    // A person's records of one type fit in a few pages; the read stops at the last one.
    for (int sayfa = 1; sayfa <= 20; ++sayfa) {
        // Pages count from 1 and at most 20 are read, so the loop ends even if the server's totals
        // never add up. A record beyond them comes back as none, just like a missing one.
        sorgu.sayfa = sayfa;
        Sorgu parametreler = sorgu.sorgu();
        const Json zarf = co_await istemci._al(QStringLiteral("/personel/kayitlar"), std::move(parametreler));
        const KayitListesi l = KayitListesi::json(_veri(zarf));
        for (const KayitSatiri &k : l.items)
            if (k.id == id)
                co_return k;
        // Stops at an empty page or once the pages read cover the total. With adet 50 and toplam
        // 120, page 2 reaches 100 and goes on, page 3 reaches 150 and stops. qMax counts an adet
        // of 0 as 1, so that the product still grows, and qint64 keeps it from overflowing an int.
        if (l.items.isEmpty() || qint64(sayfa) * qMax(1, l.adet) >= l.toplam)
            break;
    }
    co_return std::nullopt;
}

QCoro::Task<QString> PersonelIstemci::kayitSil(qint64 id, QString kimlik) {
    // kayitSilmesi describes the same write; its path and message have to match these.
    Json govde = Json::object();
    const Json zarf = co_await _gonder(QStringLiteral("/personel/kayit/%1/sil").arg(id), std::move(govde),
                                       std::move(kimlik));
    co_return _mesaj(zarf, QStringLiteral("Kayıt silindi."));
}

QCoro::Task<QList<TakvimOlayi>> PersonelIstemci::takvim(TakvimSorgusu sorgu) {
    Sorgu parametreler = sorgu.sorgu();
    const Json zarf = co_await _al(QStringLiteral("/personel/takvim"), std::move(parametreler));
    // The temporary from _veri lives until the whole expression is done, long enough for the list
    // to be read from it.
    co_return prKimlikliler<TakvimOlayi>(azAlan(_veri(zarf), "olaylar"));
}

QCoro::Task<ZimmetOzeti> PersonelIstemci::zimmetOzeti(QString q, bool tumu) {
    Sorgu sorgu;
    // The search goes trimmed, and a blank one is left out altogether, so "  " asks for the same
    // as no search.
    if (const QString t = q.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("q"), t});
    // The flag is sent as "1" or not at all; false has no value of its own in the query.
    if (tumu)
        sorgu.append({QStringLiteral("tumu"), QStringLiteral("1")});
    const Json zarf = co_await _al(QStringLiteral("/personel/zimmet"), std::move(sorgu));
    co_return ZimmetOzeti::json(_veri(zarf));
}

QCoro::Task<PozisyonListesi> PersonelIstemci::pozisyonlar(qint64 departmanId) {
    Sorgu sorgu;
    if (departmanId > 0)
        sorgu.append({QStringLiteral("departman_id"), QString::number(departmanId)});
    const Json zarf = co_await _al(QStringLiteral("/personel/pozisyonlar"), std::move(sorgu));
    co_return PozisyonListesi::json(_veri(zarf));
}

QCoro::Task<QString> PersonelIstemci::pozisyonKaydet(std::optional<qint64> id, QString ad, QString aciklama,
                                                     std::optional<qint64> departmanId, QString kimlik) {
    return yazimGonder(pozisyonYazimi(id, ad, aciklama, departmanId), std::move(kimlik));
}

QCoro::Task<CihazListesi> PersonelIstemci::cihazlar() {
    const Json zarf = co_await _al(QStringLiteral("/personel/cihazlar"));
    co_return CihazListesi::json(_veri(zarf));
}

QCoro::Task<DepoZimmetSayfasi> PersonelIstemci::depoZimmeti(QString durum, QString q) {
    // This path lies outside "/personel", but the answer passes the same envelope check and error
    // reader.
    const Json zarf = co_await _al(QStringLiteral("/depo/zimmet"), depoZimmetSorgusu(durum, q));
    co_return DepoZimmetSayfasi::json(_veri(zarf));
}

QCoro::Task<QString> PersonelIstemci::cihazSil(qint64 id, QString kimlik) {
    Json govde = Json::object();
    const Json zarf = co_await _gonder(QStringLiteral("/personel/cihaz/%1/sil").arg(id), std::move(govde),
                                       std::move(kimlik));
    co_return _mesaj(zarf, QStringLiteral("Cihaz silindi."));
}

PersonelIstemci &personelIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PersonelIstemci>();
}

PersonelTazeleme &personelTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PersonelTazeleme>();
}

// Sends no request itself: it steps the shared counter, and the reads that depend on it load
// again.
void prTazele(Kapsayici &kapsayici) {
    personelTazelemeProvider(kapsayici).artir();
}

} // namespace tarvix
