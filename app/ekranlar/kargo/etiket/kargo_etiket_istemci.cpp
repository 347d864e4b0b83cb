/*
 * Turns the label operations into HTTP requests under one path prefix and reads the JSON answers
 * back into records. A read passes through getir and a write through yaz; both build a ModulIstegi
 * and hand it to gonder, which awaits the transport and strips the envelope, so the public methods
 * see just the result object. Failures leave as exceptions from the awaited call, while an empty
 * optional means that the call succeeded without the expected part. Parameters are taken by value
 * because a coroutine may still need them after it was suspended.
 */
#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"

#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"
#include "app/yazdirma/oto/baski_hata.h"

#include <QUrl>

namespace tarvix {

namespace {

// The paths given to getir and yaz are relative to this prefix and begin with their own slash.
const QString kKok = QStringLiteral("/kargo-etiket");
using namespace std::chrono_literals;

// The printing layer's table, with the label endpoints' own text for a server that lacks them.
class KeHataOkuyucu final : public ModulHataOkuyucu {
public:
    // The table is copied from the printing layer and changed once, on the first call; later calls
    // return a reference to the same static object, which stays valid after the reader itself is
    // gone.
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override {
        static const ModulHataKurallari k = [] {
            ModulHataKurallari t = BaskiHata::kurallar();
            t.ucYok = KargoEtiketIstemci::kUcYok;
            return t;
        }();
        return k;
    }
    // Hands the error over as an exception_ptr instead of throwing it, so the transport decides
    // where it surfaces; callers then catch a BaskiHata.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &) const override {
        return std::make_exception_ptr(BaskiHata(std::move(temel)));
    }
};

// Builds the transport's settings: the error reader above, 30 s to receive the answer of a write,
// and the refusal hook. The hook is set just when there is a callback, because calling an empty
// std::function would throw.
ModulAktarim::Ayar ayar(KargoEtiketIstemci::Bildirici bildirici) {
    ModulAktarim::Ayar a{.hatalar = std::make_shared<const KeHataOkuyucu>()};
    a.yazma.alim = 30s;
    if (bildirici)
        a.reddedildi = [bildirici = std::move(bildirici)](const ModulHatasi &, const ModulIstegi &istek) {
            // An exception from the callback ends here, so trouble while noting the refused right
            // does not travel into the transport that is handling the refusal.
            try {
                bildirici(KargoEtiketIstemci::yetenekIcin(istek.yol, QString::fromLatin1(istek.yontem)));
            } catch (...) {
            }
        };
    return a;
}

// The accepted envelope's result: "data" when it is an object, else the rest of the answer.
Json sonucOf(const Json &zarf) {
    // {"success":true,"data":{"id":5}} and {"success":true,"id":5} both give {"id":5}. An empty
    // "data" object still counts as the result; a "data" that is a list does not and is dropped
    // with the other envelope keys below.
    const Json &veri = azAlan(zarf, "data");
    if (veri.is_object())
        return veri;
    // Erasing by key needs an object, so an answer of another type is replaced by an empty one, in
    // which the callers simply find no fields.
    Json kopya = zarf.is_object() ? zarf : Json::object();
    kopya.erase("success");
    kopya.erase("message");
    kopya.erase("data");
    return kopya;
}

// Starts from an explicit array so that an empty list is sent as [] and not as null.
Json metinler(const QList<QString> &l) {
    Json j = Json::array();
    for (const QString &m : l)
        j.push_back(m.toStdString());
    return j;
}

// Adds the counts of one chunk to the sum, since a channel's orders may be spread over several
// chunks. Channels keep the order in which they first came; for a number already there the later
// count replaces the earlier one: {A:1} followed by {A:2, B:1} leaves {A:2, B:1}.
void birlestir(KanalliBasimHaritasi &hedef, const KanalliBasimHaritasi &yeni) {
    for (const auto &[kanal, numaralar] : yeni) {
        auto it = std::find_if(hedef.begin(), hedef.end(), [&](const auto &p) { return p.first == kanal; });
        if (it == hedef.end()) {
            hedef.append({kanal, numaralar});
            continue;
        }
        for (auto n = numaralar.begin(); n != numaralar.end(); ++n)
            it->second.insert(n.key(), n.value());
    }
}

} // namespace

// The callback holds oturum by reference, so the container has to outlive this client.
KargoEtiketIstemci::KargoEtiketIstemci(Kapsayici &oturum)
    : KargoEtiketIstemci(oturum.al<HttpClient>(),
                         [&oturum](const QString &yetenek) { yetkiReddiProvider(oturum).ekle(yetenek); }) {}

// Without a callback a refusal is still raised as an error but is noted nowhere.
KargoEtiketIstemci::KargoEtiketIstemci(HttpClient &client, Bildirici yetkiReddedildi)
    : aktarim_(client, ayar(std::move(yetkiReddedildi))) {}

// Order matters: "/basimlar" goes out as a POST but just reads, so it is sorted out together with
// GET before the write rules. A POST to "/kargo-etiket/is" gives "orders.edit", one to
// "/kargo-etiket/sablon/sil" falls through to "ecommerce.edit". The slash in each suffix keeps a
// longer last segment that merely ends in the same letters from matching.
QString KargoEtiketIstemci::yetenekIcin(const QString &yol, const QString &yontem) {
    if (yontem.toUpper() == QLatin1String("GET") || yol.endsWith(QLatin1String("/basimlar")))
        return QStringLiteral("orders.view");
    if (yol.endsWith(QLatin1String("/is")) || yol.endsWith(QLatin1String("/basildi")))
        return QStringLiteral("orders.edit");
    return QStringLiteral("ecommerce.edit");
}

// Empty text and full addresses come back as they are, apart from trimming. Otherwise just the
// scheme, host and port of the API address are used and its path is dropped: with host "h", port
// 8443 and path "/api", the text "/img/a.png" ends up as "/img/a.png" on h:8443, not below "/api".
QString KargoEtiketIstemci::mutlakAdres(const QString &metin) const {
    const QString t = metin.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1String("http://")) || t.startsWith(QLatin1String("https://")))
        return t;
    // Without a usable host no address can be formed, so the bare path is returned.
    const QUrl taban = aktarim_.client().tabanUrl();
    if (!taban.isValid() || taban.host().isEmpty())
        return t;
    // Strips however many slashes lead the path, so that exactly one stands after the host.
    QString yol = t;
    while (yol.startsWith(u'/'))
        yol.remove(0, 1);
    return taban.scheme() + QStringLiteral("://") + taban.authority() + QLatin1Char('/') + yol;
}

// A failed request throws at the co_await, so sonucOf runs for accepted envelopes alone.
QCoro::Task<Json> KargoEtiketIstemci::gonder(ModulIstegi istek) {
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return sonucOf(zarf);
}

// Not a coroutine itself: it returns the task of gonder, whose frame takes over the moved request,
// so nothing refers to these locals after the return.
QCoro::Task<Json> KargoEtiketIstemci::getir(QString yol, QList<std::pair<QString, QString>> sorgu) {
    ModulIstegi istek{.yol = kKok + yol, .sorgu = std::move(sorgu)};
    return gonder(std::move(istek));
}

// alim limits the wait for the answer and gonderim, when given, the sending of the body. kimlik is
// the request id; basildi is the caller that passes one. Like getir, this returns the task of
// gonder directly.
QCoro::Task<Json> KargoEtiketIstemci::yaz(QString yol, HttpGovde govde, std::chrono::milliseconds alim,
                                          QString kimlik, std::optional<std::chrono::milliseconds> gonderim) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kKok + yol,
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .yazmaMi = true};
    istek.sureler.alim = alim;
    istek.sureler.gonderim = gonderim;
    return gonder(std::move(istek));
}

// Fills the logo address from the path when the server sent just the path; an address that is
// already there wins.
EtiketSablonu KargoEtiketIstemci::logoTamamla(EtiketSablonu s) const {
    if (!s.logoYol().isEmpty() && s.logoUrl().isEmpty())
        return s.copyWith({.logoUrl = mutlakAdres(s.logoYol())});
    return s;
}

// Keeps two cases apart: no "sablonlar" key gives nullopt, while a key without usable entries
// gives an empty list. Entries need a positive id, so [{"id":0},{"id":7}] yields one template.
std::optional<QList<EtiketSablonu>>
KargoEtiketIstemci::listeOku(const Json &yanit, const QList<SablonAlani> &alanTanimlari) const {
    if (!yanit.is_object() || !yanit.contains("sablonlar"))
        return std::nullopt;
    QList<EtiketSablonu> l;
    for (const Json &m : haritaListesiOku(yanit["sablonlar"]))
        if (tamSayiOku(azAlan(m, "id"), 0) > 0)
            l << logoTamamla(EtiketSablonu::json(m, alanTanimlari));
    return l;
}

// The list is rebuilt because each template may need its logo address; copyWith swaps in the new
// templates on the list that was read.
QCoro::Task<SablonListesi> KargoEtiketIstemci::sablonlar() {
    QList<std::pair<QString, QString>> sorgu;
    const Json yanit = co_await getir(QStringLiteral("/sablonlar"), std::move(sorgu));
    const SablonListesi liste = SablonListesi::json(yanit);
    QList<EtiketSablonu> tamam;
    for (const EtiketSablonu &s : liste.sablonlar())
        tamam << logoTamamla(s);
    co_return liste.copyWith(std::move(tamam));
}

// The template in the answer is preferred over the one sent, as it shows what the server stored.
QCoro::Task<EtiketSablonu> KargoEtiketIstemci::sablonKaydet(EtiketSablonu sablon,
                                                            QList<SablonAlani> alanTanimlari) {
    const Json yanit = co_await yaz(QStringLiteral("/sablon"), sablon.kayitGovdesi(), 30s);
    const Json &kayit = azAlan(yanit, "sablon");
    if (kayit.is_object() && !kayit.empty())
        co_return logoTamamla(EtiketSablonu::json(kayit, alanTanimlari));
    // With just an id in the answer the sent template is kept and takes that id: one sent with id
    // 0 and answered by {"id":42} becomes 42. With no id either, it keeps its own.
    co_return logoTamamla(sablon.copyWith({.id = tamSayiOku(azAlan(yanit, "id"), sablon.id())}));
}

QCoro::Task<std::optional<QList<EtiketSablonu>>>
KargoEtiketIstemci::sablonSil(qint64 id, QList<SablonAlani> alanTanimlari) {
    Json govde{{"id", id}};
    const Json yanit = co_await yaz(QStringLiteral("/sablon/sil"), std::move(govde), 30s);
    co_return listeOku(yanit, alanTanimlari);
}

QCoro::Task<std::optional<QList<EtiketSablonu>>>
KargoEtiketIstemci::varsayilanYap(qint64 id, QList<SablonAlani> alanTanimlari) {
    Json govde{{"id", id}};
    const Json yanit = co_await yaz(QStringLiteral("/sablon/varsayilan"), std::move(govde), 30s);
    co_return listeOku(yanit, alanTanimlari);
}

QCoro::Task<std::optional<EtiketSablonu>>
KargoEtiketIstemci::durumDegistir(qint64 id, bool aktif, QList<SablonAlani> alanTanimlari) {
    Json govde{{"id", id}, {"aktif", aktif ? 1 : 0}};
    const Json yanit = co_await yaz(QStringLiteral("/sablon/durum"), std::move(govde), 30s);
    const Json &s = azAlan(yanit, "sablon");
    // Nullopt here means that the change was accepted but no template came back; a failure would
    // already have thrown.
    if (!s.is_object() || s.empty())
        co_return std::nullopt;
    co_return logoTamamla(EtiketSablonu::json(s, alanTanimlari));
}

// Sending gets 120 s, far more than the 30 s for the answer, because the body carries the whole
// image.
QCoro::Task<LogoYuklemesi> KargoEtiketIstemci::logoYukle(QByteArray bayt, QString dosyaAdi) {
    HttpCokParca form{.parcalar = {HttpParca::dosya(QStringLiteral("logo"), dosyaAdi, std::move(bayt))}};
    const Json yanit = co_await yaz(QStringLiteral("/logo"), std::move(form), 30s, QString(), 120s);
    const QString yol = azS(azAlan(yanit, "logo_yol")).trimmed();
    // An accepted upload without a path is raised as an error, since the path is what logoSil and
    // a template refer to the logo by.
    if (yol.isEmpty())
        throw BaskiHata(QStringLiteral("Logo yüklendi ama sunucu dosya yolunu döndürmedi."), std::nullopt,
                        ApiErrorKind::invalidResponse);
    // The address is taken from "logo_url", then "url", then built from the path; mutlakAdres
    // leaves a full address untouched.
    QString adres = azS(azAlan(yanit, "logo_url")).trimmed();
    if (adres.isEmpty())
        adres = azS(azAlan(yanit, "url")).trimmed();
    co_return LogoYuklemesi{mutlakAdres(adres.isEmpty() ? yol : adres), yol,
                            mantikOku(azAlan(yanit, "sterilize"))};
}

QCoro::Task<std::optional<EtiketSablonu>> KargoEtiketIstemci::logoSil(QString logoYol) {
    Json govde{{"logo_yol", logoYol.toStdString()}};
    const Json yanit = co_await yaz(QStringLiteral("/logo-sil"), std::move(govde), 30s);
    const Json &s = azAlan(yanit, "sablon");
    if (!s.is_object() || s.empty())
        co_return std::nullopt;
    co_return logoTamamla(EtiketSablonu::json(s));
}

QCoro::Task<OnizlemeVerisi> KargoEtiketIstemci::onizlemeVerisi() {
    QList<std::pair<QString, QString>> sorgu;
    const Json yanit = co_await getir(QStringLiteral("/onizleme-verisi"), std::move(sorgu));
    co_return OnizlemeVerisi::json(yanit);
}

QCoro::Task<ManuelBaskiIsi> KargoEtiketIstemci::isAl(QList<QString> barkodlar,
                                                     std::shared_ptr<QSet<QString>> goruldu, QString kanal,
                                                     QList<QString> nolar, qint64 sablonId) {
    // The two request forms exclude each other: with barcodes, kanal and nolar are not sent at
    // all.
    Json govde = barkodlar.isEmpty() ? Json{{"kanal", kanal.toStdString()}, {"nolar", metinler(nolar)}}
                                     : Json{{"barkodlar", metinler(barkodlar)}};
    // Zero or less means no particular template, and the key is left out.
    if (sablonId > 0)
        govde["sablon_id"] = sablonId;
    const Json yanit = co_await yaz(QStringLiteral("/is"), std::move(govde), 90s);
    // A caller with a single piece may pass null and gets a set of its own. The shared pointer
    // held by the coroutine keeps the set alive while the answer is awaited.
    if (!goruldu)
        goruldu = std::make_shared<QSet<QString>>();
    // Labels without a channel fall back to the requested one. For barcodes that fallback is
    // empty, because they may belong to different channels.
    co_return ManuelBaskiIsi::json(yanit, *goruldu, barkodlar.isEmpty() ? kanal : QString());
}

// The ids are made here and not while sending, so a repeat counts as the same report just when the
// caller sends this same list again. 1201 items make chunks of 500, 500 and 201.
QList<BasildiParcasi> KargoEtiketIstemci::basildiParcalari(const QList<SiparisAnahtari> &ogeler) {
    QList<BasildiParcasi> p;
    for (const QList<SiparisAnahtari> &parca : parcalara(ogeler, kBasildiParcasi))
        p << BasildiParcasi{parca, istekKimligi(u"ke-")};
    return p;
}

// One request at a time. If a chunk fails, the exception replaces the result gathered so far, so
// the caller does not learn the counts of the chunks before it.
QCoro::Task<BasildiSonucu> KargoEtiketIstemci::basildi(QList<BasildiParcasi> parcalar) {
    BasildiSonucu sonuc;
    for (const BasildiParcasi &p : parcalar) {
        Json govde{{"ogeler", siparisAnahtarlariJson(p.ogeler)}};
        const Json yanit = co_await yaz(QStringLiteral("/basildi"), std::move(govde), 30s, p.kimlik);
        birlestir(sonuc.basimlar, kanalliBasimHaritasiOku(azAlan(yanit, "basimlar")));
        for (const Json &m : haritaListesiOku(azAlan(yanit, "bulunamayanlar"))) {
            // The order number may come under either key; an entry with neither is left out.
            QString no = metinOku(azAlan(m, "siparis_no")).trimmed();
            if (no.isEmpty())
                no = metinOku(azAlan(m, "no")).trimmed();
            if (!no.isEmpty())
                sonuc.bulunamayanlar << SiparisAnahtari{metinOku(azAlan(m, "kanal")).trimmed(), no};
        }
    }
    co_return sonuc;
}

// Makes new request ids on each call. To repeat a report after a lost answer, keep the chunks and
// use the other overload.
QCoro::Task<BasildiSonucu> KargoEtiketIstemci::basildi(QList<SiparisAnahtari> ogeler) {
    return basildi(basildiParcalari(ogeler));
}

QCoro::Task<BasimHaritasi> KargoEtiketIstemci::basimlar(QString kanal, QList<QString> nolar) {
    // No numbers, no request: the result is empty at once.
    if (nolar.isEmpty())
        co_return BasimHaritasi{};
    Json govde{{"kanal", kanal.toStdString()}, {"nolar", metinler(nolar)}};
    const Json yanit = co_await yaz(QStringLiteral("/basimlar"), std::move(govde), 30s);
    // Held as a local copy because ic below may refer into it.
    const Json dis = haritaOku(azAlan(yanit, "basimlar"));
    const Json &ic = azAlan(dis, kanal.toStdString());
    // The answer may be nested by channel, {"trendyol":{"123":{"sayi":2}}}, or flat,
    // {"123":{"sayi":2}}. The inner object is taken when its values are all objects and it has no
    // "sayi", which would make it a count record itself. An empty inner object passes too and
    // gives an empty result.
    const bool icIce = ic.is_object() && !ic.contains("sayi") &&
                       std::all_of(ic.begin(), ic.end(), [](const Json &v) { return v.is_object(); });
    co_return basimHaritasiOku(icIce ? ic : dis);
}

// Asks for at most 200 rows; an empty channel leaves the filter out. Rows without an order number
// are dropped.
QCoro::Task<QList<BasimGecmisiSatiri>> KargoEtiketIstemci::basimGecmisi(QString kanal) {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("limit"), QStringLiteral("200")}};
    if (!kanal.isEmpty())
        sorgu.append({QStringLiteral("kanal"), kanal});
    const Json yanit = co_await getir(QStringLiteral("/basim-gecmisi"), std::move(sorgu));
    QList<BasimGecmisiSatiri> l;
    for (const Json &m : haritaListesiOku(azAlan(yanit, "satirlar")))
        if (BasimGecmisiSatiri s = BasimGecmisiSatiri::json(m); !s.siparisNo.isEmpty())
            l << s;
    co_return l;
}

QCoro::Task<YeniSiparisListesi> KargoEtiketIstemci::yeniSiparisler(QString kanal, bool basilmislar) {
    QList<std::pair<QString, QString>> sorgu{{QStringLiteral("kanal"), kanal},
                                             {QStringLiteral("limit"), QStringLiteral("100")}};
    // The key is sent just when printed orders are wanted, not as a 0 otherwise.
    if (basilmislar)
        sorgu.append({QStringLiteral("basilmislar"), QStringLiteral("1")});
    const Json yanit = co_await getir(QStringLiteral("/yeni-siparisler"), std::move(sorgu));
    co_return YeniSiparisListesi::json(yanit);
}

std::optional<std::chrono::milliseconds> kargoEtiketYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

KargoEtiketIstemci &kargoEtiketIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KargoEtiketIstemci>();
}

// These names have to match the ones yetenekIcin gives: a refusal noted under another spelling
// would not take the right away here.
KargoEtiketYetki kargoEtiketYetkiProvider(Kapsayici &oturum) {
    return {.gorebilir = oturumHakki(oturum, QStringLiteral("orders.view")),
            .basabilir = oturumHakki(oturum, QStringLiteral("orders.edit")),
            .sablonDuzenleyebilir = oturumHakki(oturum, QStringLiteral("ecommerce.edit"))};
}

} // namespace tarvix
