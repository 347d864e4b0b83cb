/*
 * Turns the packing station's actions into requests under one path prefix and their answers into
 * typed results. A public call builds its body or query, passes it through oku or yaz to gonder,
 * which sets the request id and time limits, and gives the reply to veri, which either throws or
 * returns the payload for a fromJson reader. siparisBul and baslat look at the raw reply before
 * veri, because some refusals there are ordinary results. A packing run is tied together by the
 * kayitId that baslat returns: urunOkut, bitir and sorun all take it.
 */
#include "app/ekranlar/paketleme/paketleme_istemci.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// One error reader is built on first use and shared by every client. It is typed on PaketlemeHata,
// the type videoKaynagi catches to choose its fallback.
ModulAktarim::Ayar pkAyari() {
    static const auto okuyucu = std::make_shared<const ModulHatalari<PaketlemeHata>>();
    return {.hatalar = okuyucu};
}

// Status 0 becomes an empty optional, so an error built from it carries no status instead of a
// false 0.
std::optional<int> durumu(const HttpYanit &y) {
    return y.durum ? std::optional<int>(y.durum) : std::nullopt;
}

// Only a boolean true counts as success: a missing field, {"success":1} and {"success":"true"} all
// give true here. Callers that accept answers without the field must test contains first, as veri
// does.
bool basariDegil(const Json &govde) {
    const auto it = govde.find("success");
    return it == govde.end() || !(it->is_boolean() && it->get<bool>());
}

QString mesaji(const Json &govde) {
    return pkMetin(govde, "message");
}

const QString kPaketleme = QStringLiteral("/paketleme/");

} // namespace

// The lambda keeps the address of the token storage, not a copy of a token, so each call reads the
// token stored at that moment. The storage must therefore outlive this client.
PaketlemeIstemci::PaketlemeIstemci(Kapsayici &kapsayici)
    : PaketlemeIstemci(kapsayici.al<HttpClient>(),
                       [tokenlar = &kapsayici.al<TokenStorage>()] { return tokenlar->readToken(); }) {}

PaketlemeIstemci::PaketlemeIstemci(HttpClient &client, TokenOkuyucu tokenOku)
    : aktarim_(client, pkAyari()), tokenOku_(std::move(tokenOku)) {}

// The arguments are taken by value because a coroutine can outlive its caller's temporaries; a
// reference could dangle after the first suspension. The path is appended to the prefix as it is,
// so callers pass it without a leading slash.
QCoro::Task<HttpYanit> PaketlemeIstemci::gonder(QByteArray yontem, QString yol, HttpGovde govde, Sorgu sorgu,
                                                Sure zaman) {
    const bool yazma = yontem != "GET";
    const bool cokParca = std::holds_alternative<HttpCokParca>(govde);
    // Each write gets a fresh id and a read gets an empty one. Without a given limit a write waits
    // 30 s for its answer and a read 20 s; a multipart body also gets 90 s for sending.
    ModulIstegi istek{
        .yontem = yontem,
        .yol = kPaketleme + yol,
        .sorgu = std::move(sorgu),
        .govde = std::move(govde),
        .kimlik = yazma ? modulIslemIdUret() : QString(),
        .sureler = {.gonderim = cokParca ? std::optional<std::chrono::milliseconds>(90s) : std::nullopt,
                    .alim = zaman ? *zaman : (yazma ? 30000ms : 20000ms)}};
    co_return co_await aktarim_.ham(std::move(istek));
}

QCoro::Task<HttpYanit> PaketlemeIstemci::oku(QString yol, Sorgu sorgu, Sure zaman) {
    return gonder(QByteArrayLiteral("GET"), std::move(yol), HttpGovde(), std::move(sorgu), zaman);
}

QCoro::Task<HttpYanit> PaketlemeIstemci::yaz(QString yol, HttpGovde govde, Sure zaman) {
    return gonder(QByteArrayLiteral("POST"), std::move(yol), std::move(govde), Sorgu(), zaman);
}

// Rejects a body that is no object, a status of 400 or more, and a success field that is present
// but not true; an answer without that field passes. The yazma flag goes into the error, so a call
// that changes something on the server must pass true.
Json PaketlemeIstemci::veri(const HttpYanit &yanit, bool yazma) {
    const Json &g = yanit.govde;
    if (!g.is_object() || yanit.durum >= 400 || (g.contains("success") && basariDegil(g)))
        throw PaketlemeHata::yanittan(durumu(yanit), g, yazma);
    if (const Json &d = g["data"]; d.is_object())
        return d;
    // The reply is const, so the envelope's keys are erased from a copy:
    // {"success":true,"data":null,"id":5} comes back as {"id":5}.
    Json kopya = g;
    kopya.erase("success");
    kopya.erase("message");
    kopya.erase("data");
    return kopya;
}

QCoro::Task<PaketlemeOzet> PaketlemeIstemci::ozet() {
    const HttpYanit y = co_await oku(QStringLiteral("ozet"), Sorgu(), 20000ms);
    co_return PaketlemeOzet::fromJson(veri(y, false));
}

QCoro::Task<SiparisBulSonucu> PaketlemeIstemci::siparisBul(QString kod) {
    Json govde{{"barkod", kod.toStdString()}};
    const HttpYanit y = co_await yaz(QStringLiteral("siparis-bul"), std::move(govde), 30000ms);
    // This must come before veri, which would throw on the same answer. Not finding an order is a
    // normal result with a message; other statuses still go on to veri. Several matches are
    // recognised by the coklu flag or, failing that, by the wording of the message.
    if (y.govde.is_object() && y.durum == 200 && basariDegil(y.govde)) {
        const QString m = mesaji(y.govde);
        co_return SiparisBulSonucu{.mesaj = m.isEmpty() ? kBulunamadi : m,
                                   .coklu = glB(azAlan(azAlan(y.govde, "data"), "coklu")) ||
                                            m.contains(QLatin1String("birden fazla"))};
    }
    // A search changes nothing: its answer is read as a read's, though it goes as a POST.
    co_return SiparisBulSonucu{.siparis = PaketlemeSiparis::fromJson(veri(y, false), kod)};
}

// The buyer and carrier names are cut to 150 and 80, while the scanned code goes in full. The
// repeat flag is sent as the text "1" or "0", not as a number.
Json PaketlemeIstemci::baslatGovdesi(const PaketlemeSiparis &s, const QString &kod, bool yeniden) {
    return Json{{"pazaryeri", s.pazaryeri.toStdString()},
                {"siparis_no", s.siparisNo.toStdString()},
                {"barkod", kod.toStdString()},
                {"alici", pkKes(s.alici, 150).toStdString()},
                {"kargo_firma", pkKes(s.kargoFirma, 80).toStdString()},
                {"yeniden", yeniden ? "1" : "0"}};
}

QCoro::Task<BaslatSonucu> PaketlemeIstemci::baslat(PaketlemeSiparis siparis, QString kod, bool yeniden) {
    Json govde = baslatGovdesi(siparis, kod, yeniden);
    const HttpYanit y = co_await yaz(QStringLiteral("baslat"), std::move(govde), 30000ms);
    const Json &g = y.govde;
    // An order already packed is a result the caller can put to the user, so it is picked out
    // before veri would throw. The flag is accepted inside data or beside it, whatever the status.
    if (g.is_object() && basariDegil(g) &&
        (glB(azAlan(azAlan(g, "data"), "zaten_tamam")) || glB(azAlan(g, "zaten_tamam")))) {
        const QString m = mesaji(g);
        co_return BaslatSonucu{.zatenTamam = true, .mesaj = m.isEmpty() ? kZatenPaketli : m};
    }
    BaslatSonucu s = BaslatSonucu::fromJson(veri(y, true));
    // The later calls of the run address the record by this id, so an answer without a positive
    // one is treated as a failure even though the envelope was good.
    if (s.kayitId <= 0)
        throw PaketlemeHata(PaketlemeHata::kKayitAcilmadi, ApiErrorKind::invalidResponse);
    co_return s;
}

QCoro::Task<UrunOkutSonucu> PaketlemeIstemci::urunOkut(qint64 kayitId, QString barkod,
                                                       QList<PaketlemeKalem> kalemler) {
    // Starts as an explicit array so that an empty item list is sent as [] and not as null.
    Json beklenen = Json::array();
    for (const PaketlemeKalem &k : kalemler)
        beklenen.push_back(
            {{"barkod", k.barkod.toStdString()}, {"sku", k.sku.toStdString()}, {"adet", k.adet}});
    Json govde{{"kayit_id", kayitId}, {"barkod", barkod.toStdString()}, {"beklenen", std::move(beklenen)}};
    const HttpYanit y = co_await yaz(QStringLiteral("urun-okut"), std::move(govde), 30000ms);
    const Json d = veri(y, true);
    // The message stands in the envelope, outside the data object that veri returns, so it is read
    // from the raw reply.
    co_return UrunOkutSonucu::fromJson(d, mesaji(y.govde));
}

QCoro::Task<BitirSonucu> PaketlemeIstemci::bitir(qint64 kayitId) {
    Json govde{{"kayit_id", kayitId}};
    const HttpYanit y = co_await yaz(QStringLiteral("bitir"), std::move(govde), 45000ms);
    const Json d = veri(y, true);
    co_return BitirSonucu{.islemeAl = IslemeAlSonucu::fromJson(pkM(azAlan(d, "isleme_al")))};
}

Json PaketlemeIstemci::rafaKoyGovdesi(const PaketlemeSiparis &s, const QString &kod) {
    Json g{{"pazaryeri", s.pazaryeri.toStdString()},
           {"siparis_no", s.siparisNo.toStdString()},
           {"barkod", pkKes(kod, 120).toStdString()},
           {"alici", pkKes(s.alici, 150).toStdString()},
           {"kargo_firma", pkKes(s.kargoFirma, 80).toStdString()}};
    // The reason joins the order's state and its label: a cancelled order labelled "X" gives
    // "Sipariş iptal edildi — X". Cancellation wins when both flags are set, and with neither flag
    // nor label the field is left out.
    QStringList parcalar;
    if (s.durum.iptal)
        parcalar << QStringLiteral("Sipariş iptal edildi");
    else if (s.durum.iade)
        parcalar << QStringLiteral("Sipariş iade sürecinde");
    if (!s.durum.etiket.isEmpty())
        parcalar << s.durum.etiket;
    if (const QString neden = parcalar.join(QStringLiteral(" — ")); !neden.isEmpty())
        g["neden"] = pkKes(neden, 150).toStdString();
    return g;
}

QCoro::Task<> PaketlemeIstemci::rafaKoy(PaketlemeSiparis siparis, QString kod) {
    Json govde = rafaKoyGovdesi(siparis, kod);
    const HttpYanit y = co_await yaz(QStringLiteral("rafa-koy"), std::move(govde), 30000ms);
    // Called only for its check: the payload is dropped, but a refusal still throws.
    veri(y, true);
}

Json PaketlemeIstemci::sorunGovdesi(qint64 kayitId, const QString &neden, const QString &not_) {
    const bool bilinen = neden == QLatin1String("urun_bulunamadi") ||
                         neden == QLatin1String("stok_hazir_degil") || neden == QLatin1String("diger");
    // An unknown reason is replaced, not refused: "kirik" goes as "diger". The note is trimmed
    // before it is cut to 150, so outer blanks use up none of the length, and a blank note is not
    // sent.
    Json g{{"kayit_id", kayitId}, {"neden", bilinen ? neden.toStdString() : std::string("diger")}};
    if (const QString n = pkKes(not_.trimmed(), 150); !n.isEmpty())
        g["not"] = n.toStdString();
    return g;
}

QCoro::Task<QString> PaketlemeIstemci::sorun(qint64 kayitId, QString neden, QString not_) {
    Json govde = sorunGovdesi(kayitId, neden, not_);
    const HttpYanit y = co_await yaz(QStringLiteral("sorun"), std::move(govde), 30000ms);
    veri(y, true);
    co_return mesaji(y.govde);
}

// Each test asks whether the setting was given, not whether it is true: a given false is sent as
// 0, and an unset one leaves its key out. With nothing set the body is {}.
Json PaketlemeIstemci::ayarGovdesi(const PaketlemeAyarDegisimi &d) {
    Json g = Json::object();
    if (d.urunDogrulama)
        g["urun_dogrulama"] = *d.urunDogrulama ? 1 : 0;
    if (d.otoIslemeAl)
        g["oto_isleme_al"] = *d.otoIslemeAl ? 1 : 0;
    if (d.kameraKayit)
        g["kamera_kayit"] = *d.kameraKayit ? 1 : 0;
    // The two numeric settings pass through PaketlemeAyarlari's limit functions, so the value sent
    // can differ from the one asked for. Callers should go by the settings ayarKaydet returns.
    if (d.videoSaklamaGun)
        g["video_saklama_gun"] = PaketlemeAyarlari::saklamaSiniri(*d.videoSaklamaGun);
    if (d.kotaGb)
        g["kota_gb"] = PaketlemeAyarlari::kotaSiniri(*d.kotaGb);
    if (d.tekrarMusteri)
        g["tekrar_musteri"] = *d.tekrarMusteri ? 1 : 0;
    return g;
}

QCoro::Task<PaketlemeAyarlari> PaketlemeIstemci::ayarKaydet(PaketlemeAyarDegisimi degisim) {
    Json govde = ayarGovdesi(degisim);
    const HttpYanit y = co_await yaz(QStringLiteral("ayarlar"), std::move(govde));
    co_return PaketlemeAyarlari::fromJson(veri(y, true));
}

QCoro::Task<PkKayitSayfasi> PaketlemeIstemci::kayitlar(PkKayitSorgusu sorgu) {
    const HttpYanit y = co_await oku(QStringLiteral("kayitlar"), sorgu.parametreler());
    // The query is also handed to the page reader, which is why it is not moved into the request
    // above.
    co_return PkKayitSayfasi::fromJson(veri(y, false), sorgu);
}

QCoro::Task<PaketlemeKaydi> PaketlemeIstemci::kayit(qint64 id) {
    Sorgu sorgu{{QStringLiteral("id"), QString::number(id)}};
    const HttpYanit y = co_await oku(QStringLiteral("kayit"), std::move(sorgu));
    co_return PaketlemeKaydi::fromJson(kayitNesnesi(veri(y, false)));
}

QCoro::Task<bool> PaketlemeIstemci::videoKoru(qint64 videoId, bool koru) {
    Json govde{{"video_id", videoId}, {"koru", koru ? 1 : 0}};
    const HttpYanit y = co_await yaz(QStringLiteral("video-koru"), std::move(govde));
    const Json d = veri(y, true);
    // The server's resulting state wins over the requested one; the request is echoed only when
    // the answer has no such field.
    co_return d.contains("koru") ? glB(d["koru"]) : koru;
}

QCoro::Task<PaketlenecekListesi> PaketlemeIstemci::paketlenecekler() {
    const HttpYanit y = co_await oku(QStringLiteral("paketlenecekler"));
    co_return PaketlenecekListesi::fromJson(veri(y, false));
}

QCoro::Task<MusteriGecmisi> PaketlemeIstemci::musteriGecmisi(QString kanal, QString siparisNo) {
    Sorgu sorgu{{QStringLiteral("kanal"), kanal}, {QStringLiteral("siparis_no"), siparisNo}};
    const HttpYanit y = co_await oku(QStringLiteral("musteri-gecmisi"), std::move(sorgu));
    co_return MusteriGecmisi::json(veri(y, false));
}

} // namespace tarvix
