/*
 * Talks to the cafe's server endpoints: each method builds a path and a JSON body, awaits the
 * reply and turns its "data" into a record. Reads go through al; writes go through yaz or
 * yazCokParca into yazGovde, which checks the request id before anything is sent. Both ways end in
 * one ModulAktarim, whose settings name the time limits and the reader that turns failures into
 * KafeHata. Where a write reports success but its answer lacks the id it should carry, several
 * methods throw an uncertain error, so that the caller does not take it for a refusal.
 */
#include "app/ekranlar/kafe/kafe_istemci.h"

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <stdexcept>

namespace tarvix {

namespace {

// The cafe's own readings of answers over its table's transport failures.
class KafeHataOkuyucu final : public ModulHataOkuyucu {
public:
    // The request is ignored: reads and writes share one table.
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return KafeHata::kurallar(); }
    // Without a reply the failure keeps the text and kind it came with. With one, the cafe reads
    // status and body itself, and is told whether the request was a write, since that bears on
    // whether the outcome is uncertain. A status of 0 stands for none.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (!b.yanit)
            return std::make_exception_ptr(KafeHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        return std::make_exception_ptr(KafeHata::yanittan(
            y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, b.istek.yazma()));
    }
};

// toStdString gives UTF-8, so Turkish letters in names and reasons reach the JSON body intact.
std::string kfStd(const QString &metin) {
    return metin.toStdString();
}

// Nothing goes out under an id the server could not deduplicate.
void istekIdDenetle(const QString &istekId) {
    // Throws std::invalid_argument, not KafeHata. The caller is a coroutine, so the exception
    // appears where its task is awaited.
    if (!ksIslemIdGecerli(istekId))
        throw std::invalid_argument((QStringLiteral("Geçersiz istek_id: ") + istekId).toStdString());
}

// Joins prefix, id and optional suffix: "adisyon/", 12 and "/kalem" give "adisyon/12/kalem". There
// is no leading slash, as al and yazGovde put "/kafe/" in front.
QString yolu(const char *bas, qint64 id, const char *son = nullptr) {
    QString y = QString::fromLatin1(bas) + QString::number(id);
    if (son)
        y += QString::fromLatin1(son);
    return y;
}

// The answer of a write that may have been stored although it cannot be used.
KafeHata belirsizYanit() {
    // The closing true is belirsiz: a caller may send the write again only under the same id.
    return KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), {},
                    true);
}

// A ticket from a write's data; none with an id above 0 is uncertain.
KafeAdisyon adisyonOku(const Json &veri) {
    KafeAdisyon a = KafeAdisyon::json(veri);
    // The envelope has already reported success here, so a plain failure would invite a second
    // write under a new id.
    if (a.id < 1)
        throw belirsizYanit();
    return a;
}

// The kitchen ticket ids: numbers cut, text parsed, below 1 dropped.
QList<qint64> fisIdleri(const Json &veri) {
    QList<qint64> idler;
    const Json &liste = azAlan(veri, "fis_ids");
    // A missing or differently shaped field gives an empty list, not an error; an element that
    // cannot be read counts as 0 and is dropped below.
    if (liste.is_array())
        for (const Json &e : liste) {
            const qint64 id = ksI(e, 0);
            if (id > 0)
                idler.append(id);
        }
    return idler;
}

// Unset parts are left out instead of being sent as 0 or empty: product 5 twice, with no variant,
// options or note, gives just menu_urun_id 5 and adet 2.
Json kalemGovdesi(const KafeKalemGirdisi &k) {
    Json j = Json::object();
    j["menu_urun_id"] = k.menuUrunId;
    j["adet"] = k.adet;
    if (k.varyantId > 0)
        j["varyant_id"] = k.varyantId;
    if (!k.opsiyonIdleri.isEmpty()) {
        Json ids = Json::array();
        for (const qint64 id : k.opsiyonIdleri)
            ids.push_back(id);
        j["opsiyon_ids"] = ids;
    }
    const QString not_ = k.not_.trimmed();
    if (!not_.isEmpty())
        j["not"] = kfStd(not_);
    return j;
}

// The record under anahtar when that is a map, else the data itself.
const Json &icOrVeri(const Json &veri, const char *anahtar) {
    // Returns a reference into veri, so callers keep the data in a named local; a temporary passed
    // here would leave the reference dangling.
    const Json &ic = azAlan(veri, anahtar);
    return ic.is_object() ? ic : veri;
}

// The first key that is present and not null decides, even when its list is empty; later keys are
// then not looked at.
QList<Json> receteSatirlari(const Json &veri) {
    for (const char *a : {"bilesenler", "recete", "satirlar", "items"}) {
        const Json &v = azAlan(veri, a);
        if (!v.is_null())
            return ksL(v);
    }
    return {};
}

} // namespace

KafeIstemci::KafeIstemci(Kapsayici &kapsayici) : KafeIstemci(kapsayici.al<HttpClient>()) {}

KafeIstemci::KafeIstemci(HttpClient &client) : aktarim_(client, aktarimAyari()) {}

// The reader has no state, so one instance serves all clients. Reads get a limit for receiving,
// writes for sending too. al and yazGovde set only alim per request, so a longer time for one call
// leaves the sending limit alone.
ModulAktarim::Ayar KafeIstemci::aktarimAyari() {
    static const auto okuyucu = std::make_shared<const KafeHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::basariSart};
    ayar.okuma.alim = kSure;
    ayar.yazma.gonderim = kSure;
    ayar.yazma.alim = kSure;
    return ayar;
}

// Success needs all of it: a status below 400, a map, and "success" as a boolean true. A body with
// "success": 1 is refused even with status 200. The order of the tests matters, since the key may
// be read only once it is known to exist. The whole envelope is returned, for veri to open.
Json KafeIstemci::zarf(int durum, const Json &govde, bool yazma) {
    const bool basari = durum < 400 && govde.is_object() && govde.contains("success") &&
                        govde["success"].is_boolean() && govde["success"].get<bool>();
    if (!basari)
        throw KafeHata::yanittan(durum == 0 ? std::nullopt : std::optional<int>(durum), govde, yazma);
    return govde;
}

// Returns a value, not a reference. Whoever wants to hold a reference into the data must first
// keep the result in a local.
Json KafeIstemci::veri(const Json &zarf) {
    return azM(azAlan(zarf, "data"));
}

// Not a coroutine: the request is complete before the task is returned, and the task belongs to
// the transport.
QCoro::Task<Json> KafeIstemci::al(QString yol, Sorgu sorgu, std::optional<std::chrono::milliseconds> sure) {
    ModulIstegi istek{.yol = QStringLiteral("/kafe/") + yol, .sorgu = std::move(sorgu)};
    istek.sureler.alim = sure;
    return aktarim_.zarf(std::move(istek));
}

// Puts istek_id into the body, replacing one the caller may have set; a body that is no map
// becomes an empty one. The id is copied into the body before it is moved on.
QCoro::Task<Json> KafeIstemci::yaz(QString yol, Json govde, QString istekId,
                                   std::optional<std::chrono::milliseconds> sure) {
    Json beden = govde.is_object() ? std::move(govde) : Json::object();
    beden["istek_id"] = kfStd(istekId);
    return yazGovde(std::move(yol), std::move(beden), std::move(istekId), sure);
}

// Adds nothing to the form: the caller must have put the istek_id field in, with the same id as
// the argument.
QCoro::Task<Json> KafeIstemci::yazCokParca(QString yol, HttpCokParca form, QString istekId,
                                           std::optional<std::chrono::milliseconds> sure) {
    return yazGovde(std::move(yol), std::move(form), std::move(istekId), sure);
}

// The one way out for writes. The id also travels as the request's kimlik, beside the copy in the
// body, so both must be the same.
QCoro::Task<Json> KafeIstemci::yazGovde(QString yol, HttpGovde govde, QString istekId,
                                        std::optional<std::chrono::milliseconds> sure) {
    istekIdDenetle(istekId);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kafe/") + yol,
                      .govde = std::move(govde),
                      .kimlik = std::move(istekId)};
    istek.sureler.alim = sure;
    // Checked before any wait; only copies are used after it.
    const ModulAktarim aktarim = aktarim_;
    co_return co_await aktarim.zarf(std::move(istek));
}

// For writes that answer with the whole ticket. The caller gets the ticket as the server now has
// it, or the uncertain error of adisyonOku.
QCoro::Task<KafeAdisyon> KafeIstemci::adisyonYaz(QString yol, Json govde, QString istekId) {
    const Json z = co_await yaz(std::move(yol), std::move(govde), std::move(istekId));
    co_return adisyonOku(veri(z));
}

// ---- Reads ----

template <class T>
QCoro::Task<T> KafeIstemci::kayitAl(QString yol, Sorgu sorgu, std::optional<std::chrono::milliseconds> sure) {
    // T needs a static json that takes the data map. No id is checked here: a read that brings
    // back an empty record changes nothing on the server, so it is no uncertain outcome.
    const Json z = co_await al(std::move(yol), std::move(sorgu), sure);
    co_return T::json(veri(z));
}

QCoro::Task<KafeSalonlar> KafeIstemci::salonlar() {
    return kayitAl<KafeSalonlar>(QStringLiteral("salonlar"));
}

// Both menu reads ask for 30 seconds of receiving time.
QCoro::Task<KafeMenu> KafeIstemci::menu() {
    return kayitAl<KafeMenu>(QStringLiteral("menu"), Sorgu(), std::chrono::milliseconds(30000));
}

QCoro::Task<KafeMenu> KafeIstemci::menuYonetim() {
    return kayitAl<KafeMenu>(QStringLiteral("menu/yonetim"), Sorgu(), std::chrono::milliseconds(30000));
}

QCoro::Task<KafeAdisyon> KafeIstemci::adisyon(qint64 adisyonId) {
    return kayitAl<KafeAdisyon>(yolu("adisyon/", adisyonId));
}

QCoro::Task<KafeRev> KafeIstemci::rev() {
    return kayitAl<KafeRev>(QStringLiteral("rev"), Sorgu(), std::chrono::milliseconds(10000));
}

QCoro::Task<Json> KafeIstemci::ozet() {
    const Json z = co_await al(QStringLiteral("ozet"));
    co_return veri(z);
}

QCoro::Task<KafeAyarlar> KafeIstemci::ayarlar() {
    return kayitAl<KafeAyarlar>(QStringLiteral("ayarlar"));
}

QCoro::Task<KafeQrAyarlar> KafeIstemci::qrAyarlar() {
    return kayitAl<KafeQrAyarlar>(QStringLiteral("qr/ayarlar"));
}

QCoro::Task<QList<Json>> KafeIstemci::qrKodlar() {
    const Json z = co_await al(QStringLiteral("qr/kodlar"));
    co_return ksL(azAlan(veri(z), "kodlar"));
}

QCoro::Task<Json> KafeIstemci::qrKuyruk() {
    const Json z = co_await al(QStringLiteral("qr-siparisler"), Sorgu(), std::chrono::milliseconds(12000));
    co_return veri(z);
}

// An empty rev leaves since_rev out, so the request then names no earlier state to compare with.
QCoro::Task<KafeMutfakListesi> KafeIstemci::mutfak(QString rev, KafeEkran ekran) {
    Sorgu sorgu{{QStringLiteral("ekran"), kafeEkranKelimesi(ekran)}};
    if (!rev.isEmpty())
        sorgu.append({QStringLiteral("since_rev"), rev});
    return kayitAl<KafeMutfakListesi>(QStringLiteral("mutfak"), std::move(sorgu));
}

QCoro::Task<KafeYaziciListesi> KafeIstemci::yazicilar(QString cihazUid) {
    Sorgu sorgu{{QStringLiteral("cihaz_uid"), cihazUid}};
    return kayitAl<KafeYaziciListesi>(QStringLiteral("mutfak/yazici"), std::move(sorgu));
}

QCoro::Task<QList<Json>> KafeIstemci::recete(qint64 menuUrunId) {
    const Json z = co_await al(yolu("menu/urun/", menuUrunId, "/recete"));
    co_return receteSatirlari(veri(z));
}

// For endpoints without a record type: yol is relative to "/kafe/" and the data comes back
// undecoded.
QCoro::Task<Json> KafeIstemci::hamAl(QString yol, Sorgu sorgu,
                                     std::optional<std::chrono::milliseconds> sure) {
    const Json z = co_await al(std::move(yol), std::move(sorgu), sure);
    co_return veri(z);
}

// ---- Ticket writes ----

QCoro::Task<KafeAdisyon> KafeIstemci::kalemEkle(qint64 adisyonId, QString istekId, KafeKalemGirdisi kalem) {
    co_return co_await adisyonYaz(yolu("adisyon/", adisyonId, "/kalem"), kalemGovdesi(kalem),
                                  std::move(istekId));
}

// Addressed by table, not by ticket: which ticket took the item is known from the id in the
// answer.
QCoro::Task<KafeAdisyon> KafeIstemci::masaKalem(qint64 masaId, QString istekId, KafeKalemGirdisi kalem) {
    co_return co_await adisyonYaz(yolu("masa/", masaId, "/kalem"), kalemGovdesi(kalem), std::move(istekId));
}

QCoro::Task<KafeAdisyon> KafeIstemci::kalemAdet(qint64 kalemId, QString istekId, double adet) {
    Json g = Json::object();
    g["adet"] = adet;
    co_return co_await adisyonYaz(yolu("kalem/", kalemId, "/adet"), std::move(g), std::move(istekId));
}

// Without adet the field is left out and the request names no quantity. The reason is sent as
// given, even when empty.
QCoro::Task<KafeAdisyon> KafeIstemci::kalemIptal(qint64 kalemId, QString istekId, QString sebep,
                                                 std::optional<double> adet) {
    Json g = Json::object();
    g["sebep"] = kfStd(sebep);
    if (adet)
        g["adet"] = *adet;
    co_return co_await adisyonYaz(yolu("kalem/", kalemId, "/iptal"), std::move(g), std::move(istekId));
}

QCoro::Task<KafeAdisyon> KafeIstemci::kalemIkram(qint64 kalemId, QString istekId) {
    co_return co_await adisyonYaz(yolu("kalem/", kalemId, "/ikram"), Json::object(), std::move(istekId));
}

// Each part is sent when it is set, and 0 counts as set: an oran of 0.0 with an empty reason sends
// "oran": 0.0 and no "sebep". That is the form the discount window gives to a removal.
QCoro::Task<KafeAdisyon> KafeIstemci::indirim(qint64 adisyonId, QString istekId, std::optional<double> tutar,
                                              std::optional<double> oran, QString sebep) {
    Json g = Json::object();
    if (tutar)
        g["tutar"] = *tutar;
    if (oran)
        g["oran"] = *oran;
    if (!sebep.isEmpty())
        g["sebep"] = kfStd(sebep);
    co_return co_await adisyonYaz(yolu("adisyon/", adisyonId, "/indirim"), std::move(g), std::move(istekId));
}

QCoro::Task<KafeAdisyon> KafeIstemci::misafir(qint64 adisyonId, qint64 misafir, QString istekId) {
    Json g = Json::object();
    g["misafir"] = misafir;
    co_return co_await adisyonYaz(yolu("adisyon/", adisyonId, "/bilgi"), std::move(g), std::move(istekId));
}

// The ticket is in the path and the target table in the body; birlestir likewise names its source
// table in the body.
QCoro::Task<KafeAdisyon> KafeIstemci::tasi(qint64 adisyonId, qint64 hedefMasaId, QString istekId) {
    Json g = Json::object();
    g["hedef_masa_id"] = hedefMasaId;
    co_return co_await adisyonYaz(yolu("adisyon/", adisyonId, "/tasi"), std::move(g), std::move(istekId));
}

QCoro::Task<KafeAdisyon> KafeIstemci::birlestir(qint64 adisyonId, qint64 kaynakMasaId, QString istekId) {
    Json g = Json::object();
    g["kaynak_masa_id"] = kaynakMasaId;
    co_return co_await adisyonYaz(yolu("adisyon/", adisyonId, "/birlestir"), std::move(g),
                                  std::move(istekId));
}

// Gives no ticket back: the success envelope alone counts, and its data is not looked at.
QCoro::Task<> KafeIstemci::adisyonIptal(qint64 adisyonId, QString sebep, QString istekId) {
    Json g = Json::object();
    g["sebep"] = kfStd(sebep);
    co_await yaz(yolu("adisyon/", adisyonId, "/iptal"), std::move(g), std::move(istekId));
}

// Takes the list fis_ids first and a single fis_id when that gave nothing: "fis_id": 7 alone
// yields the list 7. With neither, the list is empty and the call still succeeds, provided the
// ticket has an id.
QCoro::Task<KafeAdisyonVeFisler> KafeIstemci::mutfagaGonder(qint64 adisyonId, QString istekId) {
    const Json z =
        co_await yaz(yolu("adisyon/", adisyonId, "/mutfaga-gonder"), Json::object(), std::move(istekId));
    const Json v = veri(z);
    QList<qint64> idler = fisIdleri(v);
    if (idler.isEmpty()) {
        const qint64 tek = ksI(azAlan(v, "fis_id"), 0);
        if (tek > 0)
            idler.append(tek);
    }
    co_return KafeAdisyonVeFisler{adisyonOku(v), idler};
}

// The body is the caller's own, with istek_id added. An answer that does not pass kimlikli is
// uncertain, not failed: the server has reported success, so the closing may be stored.
QCoro::Task<KafeKapatSonucu> KafeIstemci::kapatHam(qint64 adisyonId, Json govde, QString istekId) {
    const Json z = co_await yaz(yolu("adisyon/", adisyonId, "/kapat"), std::move(govde), std::move(istekId),
                                std::chrono::milliseconds(30000));
    KafeKapatSonucu sonuc = KafeKapatSonucu::json(veri(z));
    if (!sonuc.kimlikli())
        throw belirsizYanit();
    co_return sonuc;
}

// ---- Other writes ----

QCoro::Task<Json> KafeIstemci::kasaOturumuKapat(QString istekId, QString not_, double sayilanNakit) {
    // The counted cash goes out even when it is 0; a note of blanks is left out.
    Json g = Json::object();
    g["sayilan_nakit"] = sayilanNakit;
    if (!not_.trimmed().isEmpty())
        g["not"] = kfStd(not_.trimmed());
    const Json z = co_await yaz(QStringLiteral("kasa-oturumu/kapat"), std::move(g), std::move(istekId),
                                std::chrono::milliseconds(30000));
    co_return veri(z);
}

// Sends a body that holds nothing but istek_id; path and meaning are the caller's.
QCoro::Task<Json> KafeIstemci::hamYaz(QString yol, QString istekId) {
    const Json z =
        co_await yaz(std::move(yol), Json::object(), std::move(istekId), std::chrono::milliseconds(30000));
    co_return veri(z);
}

// kasaOlustur decides: when set, kasaId is ignored and the name is sent if it is not blank.
// Otherwise kasa_id is always in the body, as null when there is none, so that "no register" can
// be told from a missing field.
QCoro::Task<KafeAyarlar> KafeIstemci::ayarKaydet(QString istekId, std::optional<qint64> kasaId,
                                                 bool kasaOlustur, QString kasaAdi) {
    Json g = Json::object();
    if (kasaOlustur) {
        g["kasa_olustur"] = true;
        if (!kasaAdi.trimmed().isEmpty())
            g["kasa_adi"] = kfStd(kasaAdi.trimmed());
    } else {
        g["kasa_id"] = kasaId ? Json(*kasaId) : Json(nullptr);
    }
    const Json z = co_await yaz(QStringLiteral("ayarlar"), std::move(g), std::move(istekId));
    co_return KafeAyarlar::json(veri(z));
}

// The body holds what the caller put in; the answer is read as the full settings record.
QCoro::Task<KafeQrAyarlar> KafeIstemci::qrAyarKaydet(Json degisenler, QString istekId) {
    const Json z = co_await yaz(QStringLiteral("qr/ayarlar"), std::move(degisenler), std::move(istekId));
    co_return KafeQrAyarlar::json(veri(z));
}

QCoro::Task<> KafeIstemci::qrKodDurum(qint64 kodId, QString durum, QString istekId) {
    Json g = Json::object();
    g["durum"] = kfStd(durum);
    co_await yaz(yolu("qr/kod/", kodId, "/durum"), std::move(g), std::move(istekId));
}

QCoro::Task<> KafeIstemci::qrKodYenile(qint64 kodId, QString istekId) {
    co_await yaz(yolu("qr/kod/", kodId, "/yenile"), Json::object(), std::move(istekId));
}

QCoro::Task<> KafeIstemci::fisDurum(qint64 fisId, KafeKalemDurumu durum, QString istekId) {
    Json g = Json::object();
    g["durum"] = kfStd(kafeKalemDurumuKelimesi(durum));
    co_await yaz(yolu("mutfak/fis/", fisId, "/durum"), std::move(g), std::move(istekId));
}

QCoro::Task<> KafeIstemci::kalemDurum(qint64 kalemId, KafeKalemDurumu durum, QString istekId) {
    Json g = Json::object();
    g["durum"] = kfStd(kafeKalemDurumuKelimesi(durum));
    co_await yaz(yolu("mutfak/kalem/", kalemId, "/durum"), std::move(g), std::move(istekId));
}

QCoro::Task<> KafeIstemci::fisTekrar(qint64 fisId, QString istekId) {
    co_await yaz(yolu("mutfak/fis/", fisId, "/tekrar"), Json::object(), std::move(istekId));
}

// Makes its own id, a new one for each call, so calling again is a new request to the server and
// not a repeat of the first.
QCoro::Task<> KafeIstemci::fisBasildi(qint64 fisId, QString cihazUid) {
    Json g = Json::object();
    g["cihaz_uid"] = kfStd(cihazUid);
    co_await yaz(yolu("mutfak/fis/", fisId, "/basildi"), std::move(g), ksIslemIdUret());
}

// Asks for a kitchen ticket for this device, a certain one when fisId is above 0. Like fisBasildi
// it makes a new id for each call.
QCoro::Task<std::optional<KafeMutfakFisi>> KafeIstemci::fisAl(QString cihazUid, qint64 fisId) {
    Json g = Json::object();
    g["cihaz_uid"] = kfStd(cihazUid);
    if (fisId > 0)
        g["fis_id"] = fisId;
    const Json z = co_await yaz(QStringLiteral("mutfak/fis/al"), std::move(g), ksIslemIdUret(),
                                std::chrono::milliseconds(15000));
    const Json v = veri(z);
    const Json &fis = azAlan(v, "fis");
    // The ticket may lie under "fis" or be the data itself, known by its "kalemler". Any other
    // shape, and an id below 1, means that there is no ticket: the caller gets nullopt, not an
    // error.
    const Json harita = fis.is_object() ? fis : (v.contains("kalemler") ? v : Json());
    if (!harita.is_object())
        co_return std::nullopt;
    KafeMutfakFisi f = KafeMutfakFisi::json(harita);
    if (f.id < 1)
        co_return std::nullopt;
    co_return f;
}

// cihazAdi stands before cihazUid and both are QString, so the compiler does not notice them
// swapped. The name is sent if it is not blank, the uid in any case.
QCoro::Task<KafeYaziciListesi> KafeIstemci::yaziciAta(bool ata, QString cihazAdi, QString cihazUid,
                                                      KafeIstasyon istasyon, QString istekId) {
    Json g = Json::object();
    g["islem"] = ata ? "ata" : "birak";
    g["istasyon"] = kfStd(kafeIstasyonKelimesi(istasyon));
    g["cihaz_uid"] = kfStd(cihazUid);
    if (!cihazAdi.trimmed().isEmpty())
        g["cihaz_adi"] = kfStd(cihazAdi.trimmed());
    const Json z = co_await yaz(QStringLiteral("mutfak/yazici"), std::move(g), std::move(istekId));
    co_return KafeYaziciListesi::json(veri(z));
}

// Without urunId the path is "menu/urun" for a new product; with 5 it is "menu/urun/5". The
// product may lie under "urun" or be the data itself, and one without an id above 0 is uncertain.
QCoro::Task<KafeUrun> KafeIstemci::urunKaydet(Json govde, std::optional<qint64> urunId, QString istekId) {
    const QString yol = urunId ? yolu("menu/urun/", *urunId) : QStringLiteral("menu/urun");
    const Json z = co_await yaz(yol, std::move(govde), std::move(istekId));
    const Json v = veri(z);
    KafeUrun u = KafeUrun::json(icOrVeri(v, "urun"));
    if (u.id < 1)
        throw belirsizYanit();
    co_return u;
}

// Picks its path as urunKaydet does, but returns the record without checking its id.
QCoro::Task<KafeKategori> KafeIstemci::kategoriKaydet(Json govde, std::optional<qint64> kategoriId,
                                                      QString istekId) {
    const QString yol = kategoriId ? yolu("menu/kategori/", *kategoriId) : QStringLiteral("menu/kategori");
    const Json z = co_await yaz(yol, std::move(govde), std::move(istekId));
    const Json v = veri(z);
    co_return KafeKategori::json(icOrVeri(v, "kategori"));
}

// Each row is rebuilt from five fields, so other keys of rows that came from a read are not sent
// back. An empty list goes out as an empty array. The result is the recipe from the answer, not
// the rows passed in.
QCoro::Task<QList<Json>> KafeIstemci::receteKaydet(qint64 menuUrunId, QList<Json> satirlar, QString istekId) {
    Json liste = Json::array();
    for (const Json &satir : satirlar) {
        Json b = Json::object();
        b["stok_kart_id"] = ksI(azAlan(satir, "stok_kart_id"), 0);
        b["miktar"] = ksD(azAlan(satir, "miktar"));
        b["birim"] = kfStd(ksS(azAlan(satir, "birim")));
        b["fire_orani"] = ksD(azAlan(satir, "fire_orani"));
        b["opsiyonel"] = ksB(azAlan(satir, "opsiyonel"));
        liste.push_back(b);
    }
    Json g = Json::object();
    g["bilesenler"] = liste;
    const Json z = co_await yaz(yolu("menu/urun/", menuUrunId, "/recete"), std::move(g), std::move(istekId));
    co_return receteSatirlari(veri(z));
}

// The id is used twice, as a form field and as the argument, so it is copied and not moved.
QCoro::Task<QString> KafeIstemci::gorselYukle(qint64 menuUrunId, QString dosyaAdi, QByteArray veriler,
                                              QString istekId) {
    HttpCokParca form;
    form.parcalar.append(HttpParca::alan(QStringLiteral("istek_id"), istekId));
    form.parcalar.append(HttpParca::dosya(QStringLiteral("gorsel"), dosyaAdi, std::move(veriler)));
    const Json z = co_await yazCokParca(yolu("menu/urun/", menuUrunId, "/gorsel"), std::move(form), istekId,
                                        std::chrono::milliseconds(60000));
    const Json v = veri(z);
    // The product map is a copy: held here, so the reference into it stays valid.
    const Json urun = azM(azAlan(v, "urun"));
    // The product's own picture comes first; when it is null, the data's gorsel, image_url or url
    // is used.
    const Json &urunGorseli = azAlan(urun, "gorsel");
    co_return kfGorsel(urunGorseli.is_null() ? ksIlk(v, {"gorsel", "image_url", "url"}) : urunGorseli);
}

// ---- Menu, QR and hall writes ----

QCoro::Task<> KafeIstemci::sirala(QString tur, QList<qint64> idler, QString istekId) {
    // The order of the ids is the message: the array keeps the order of the list.
    Json g = Json::object();
    g["tur"] = kfStd(tur);
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    g["ids"] = liste;
    co_await yaz(QStringLiteral("menu/sirala"), std::move(g), std::move(istekId));
}

QCoro::Task<> KafeIstemci::kategoriSil(qint64 kategoriId, QString istekId) {
    co_await yaz(yolu("menu/kategori/", kategoriId, "/sil"), Json::object(), std::move(istekId));
}

// An unset flag is left out, while false is sent: aktif false with qrGoster unset sends only
// "aktif": false.
QCoro::Task<> KafeIstemci::urunDurum(qint64 urunId, std::optional<bool> aktif, std::optional<bool> qrGoster,
                                     QString istekId) {
    Json g = Json::object();
    if (aktif)
        g["aktif"] = *aktif;
    if (qrGoster)
        g["qr_goster"] = *qrGoster;
    co_await yaz(yolu("menu/urun/", urunId, "/durum"), std::move(g), std::move(istekId));
}

QCoro::Task<> KafeIstemci::urunSil(qint64 urunId, QString istekId) {
    co_await yaz(yolu("menu/urun/", urunId, "/sil"), Json::object(), std::move(istekId));
}

// The choice lies in the path, not in the body: "/kapat" when kapat is true, "/gordum" otherwise.
QCoro::Task<> KafeIstemci::qrCagriDurum(qint64 cagriId, QString istekId, bool kapat) {
    co_await yaz(yolu("qr-cagri/", cagriId, kapat ? "/kapat" : "/gordum"), Json::object(),
                 std::move(istekId));
}

QCoro::Task<> KafeIstemci::qrReddet(qint64 siparisId, QString sebep, QString istekId) {
    Json g = Json::object();
    g["sebep"] = kfStd(sebep);
    co_await yaz(yolu("qr-siparis/", siparisId, "/reddet"), std::move(g), std::move(istekId));
}

// Reads fis_ids but, unlike mutfagaGonder, no single fis_id. An empty list is a normal result, for
// instance when the answer names no kitchen tickets.
QCoro::Task<KafeAdisyonVeFisler> KafeIstemci::qrOnayla(qint64 siparisId, QString istekId, bool mutfaga) {
    Json g = Json::object();
    g["mutfaga"] = mutfaga;
    const Json z = co_await yaz(yolu("qr-siparis/", siparisId, "/onayla"), std::move(g), std::move(istekId));
    const Json v = veri(z);
    QList<qint64> idler = fisIdleri(v);
    co_return KafeAdisyonVeFisler{adisyonOku(v), idler};
}

// The description comes before the name in the arguments, both QString. It is sent even when
// empty, whereas sira is left out when unset.
QCoro::Task<KafeSalon> KafeIstemci::salonKaydet(QString aciklama, QString ad, std::optional<qint64> salonId,
                                                QString istekId, std::optional<qint64> sira) {
    Json g = Json::object();
    g["ad"] = kfStd(ad.trimmed());
    g["aciklama"] = kfStd(aciklama.trimmed());
    if (sira)
        g["sira"] = *sira;
    const QString yol = salonId ? yolu("salon/", *salonId) : QStringLiteral("salon");
    const Json z = co_await yaz(yol, std::move(g), std::move(istekId));
    const Json v = veri(z);
    co_return KafeSalon::json(icOrVeri(v, "salon"));
}

QCoro::Task<> KafeIstemci::salonSil(qint64 salonId, QString istekId) {
    co_await yaz(yolu("salon/", salonId, "/sil"), Json::object(), std::move(istekId));
}

QCoro::Task<> KafeIstemci::masaSil(qint64 masaId, QString istekId) {
    co_await yaz(yolu("masa/", masaId, "/sil"), Json::object(), std::move(istekId));
}

QCoro::Task<KafeMasa> KafeIstemci::masaKaydet(QString ad, std::optional<qint64> masaId, QString istekId,
                                              qint64 kapasite, QString kod, qint64 salonId) {
    Json g = Json::object();
    g["salon_id"] = salonId;
    g["ad"] = kfStd(ad.trimmed());
    // An edit always sends the code, so it can be cleared.
    if (masaId || !kod.trimmed().isEmpty())
        g["kod"] = kfStd(kod.trimmed());
    // 0 or less means not given and leaves the field out. masaToplu differs: it sends a default
    // instead.
    if (kapasite > 0)
        g["kapasite"] = kapasite;
    const QString yol = masaId ? yolu("masa/", *masaId) : QStringLiteral("masa");
    const Json z = co_await yaz(yol, std::move(g), std::move(istekId));
    const Json v = veri(z);
    // The hall id is passed along from the request, beside the table's own data.
    co_return KafeMasa::json(icOrVeri(v, "masa"), salonId);
}

// Fills gaps before sending: a blank prefix becomes "Masa", a start below 1 becomes 1, a capacity
// below 1 becomes 4. With adet 3 and the rest empty or 0, the body asks for 3 tables, prefix
// "Masa", from 1, for 4 guests. adet itself goes out unchanged.
QCoro::Task<QList<KafeMasa>> KafeIstemci::masaToplu(qint64 adet, qint64 baslangic, QString istekId,
                                                    qint64 kapasite, QString onek, qint64 salonId) {
    Json g = Json::object();
    g["salon_id"] = salonId;
    g["adet"] = adet;
    const QString on = onek.trimmed();
    g["onek"] = kfStd(on.isEmpty() ? QStringLiteral("Masa") : on);
    g["baslangic"] = baslangic > 0 ? baslangic : 1;
    g["kapasite"] = kapasite > 0 ? kapasite : 4;
    const Json z = co_await yaz(QStringLiteral("masa/toplu"), std::move(g), std::move(istekId));
    QList<KafeMasa> masalar;
    for (const Json &m : ksL(azAlan(veri(z), "masalar")))
        masalar.append(KafeMasa::json(m, salonId));
    co_return masalar;
}

// Returns a reference to the instance that the container holds, so it must not be used after the
// container is gone.
KafeIstemci &kafeIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeIstemci>();
}

} // namespace tarvix
