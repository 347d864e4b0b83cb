/*
 * Carries the data of a marketplace send between the server's JSON and the window's typed values.
 * The client fetches the preparation, whose answer becomes an SgHazirlik, or a thrown
 * SgKategoriGerekli when a category must be picked first. sgGovde then joins that preparation with
 * what the user entered into the form body, and the client's send posts it and turns the answer
 * into an SgSonuc or an EtHata. sgBelirsiz tells from such an error whether the same id has to be
 * kept for a retry. The parsers treat an empty text as an absent value, and the fallbacks here
 * build on that.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/ssy_gonder_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

QString sgMetin(const Json &j, std::string_view k) {
    return crS(azAlan(j, k));
}

QString sgJsonMetni(const Json &j) {
    return QString::fromStdString(j.dump());
}

} // namespace

// A listed value without an id is dropped, since the id is what the form stores and sends. A value
// without a label is kept.
SgOzellik SgOzellik::json(const Json &j) {
    SgOzellik o{.id = sgMetin(j, "id"),
                .ad = sgMetin(j, "name"),
                .ozel = crB(azAlan(j, "custom")),
                .onDeger = sgMetin(j, "prefill")};
    for (const Json &d : crL(azAlan(j, "values")))
        if (const QString id = sgMetin(d, "id"); !id.isEmpty())
            o.degerler.append({id, sgMetin(d, "value")});
    return o;
}

// The patterns are unanchored, so they match inside a longer name: "Parça Sayısı" gives "1" and
// "Menşe Ülke" gives "TR". Origin is tested first and wins when a name fits both.
QString SgOzellik::varsayilanMetin() const {
    static const QRegularExpression kMensei(QStringLiteral("men[şs]ei|orijin|ülke|ulke|country|origin"));
    static const QRegularExpression kAdet(QStringLiteral("par[çc]a\\s*say|adet|piece|miktar"));
    // The language-neutral lower case: a capital I is i here.
    const QString a = ad.toLower();
    if (kMensei.match(a).hasMatch())
        return QStringLiteral("TR");
    if (kAdet.match(a).hasMatch())
        return QStringLiteral("1");
    return QStringLiteral("Varsayılan");
}

// For a list the result is a value id, for free text it is the text itself. With an origin
// attribute and the value {"7", "Türkiye"}, the default "TR" becomes "tr", the label matches its
// long form and "7" is returned. The first matching label wins. An empty result means that nothing
// fits and the user has to choose.
QString SgOzellik::ilkDeger() const {
    if (ozel)
        return onDeger.isEmpty() ? varsayilanMetin() : onDeger;
    const QString d = varsayilanMetin().toLower();
    for (const auto &[id, etiket] : degerler) {
        const QString e = etiket.toLower().trimmed();
        if (e == d || (d == u"tr" && (e == u"türkiye" || e == u"turkiye" || e == u"turkey")))
            return id;
    }
    return {};
}

SgHazirlik SgHazirlik::json(const Json &veri) {
    const Json urun = azM(azAlan(veri, "urun"));
    const Json marka = azM(azAlan(veri, "marka"));
    SgHazirlik h;
    h.baslik = sgMetin(urun, "baslik");
    h.urunKod = sgMetin(urun, "urun_kod");
    h.gorsel = sgMetin(urun, "gorsel");
    h.kategoriId = sgMetin(urun, "n11_kat_id");
    // "0" stands for no category. It is cleared because sgGovde takes a non-empty kategoriId as a
    // category to send.
    if (h.kategoriId == u"0")
        h.kategoriId.clear();
    h.kategoriAdi = sgMetin(urun, "n11_kat_isim");
    h.urunMarkasi = sgMetin(urun, "marka_ad");
    h.fiyat = crD(azAlan(urun, "fiyat"));
    h.maliyet = crD(azAlan(veri, "maliyet"));
    h.komisyonOran = crD(azAlan(veri, "komisyon_oran"));
    h.kargoTutar = crD(azAlan(veri, "kargo_tutar"));
    h.stok = crI(azAlan(urun, "stok"));
    h.kdvOran = crI(azAlan(urun, "kdv_oran"));
    if (const Json &g = azAlan(veri, "gorseller"); g.is_array())
        for (const Json &e : g)
            if (const QString m = crMetin(e).trimmed(); !m.isEmpty())
                h.gorseller.append(m);
    for (const Json &o : crL(azAlan(veri, "mandatory")))
        h.zorunluOzellikler.append(SgOzellik::json(o));
    h.varsayilanlar = azM(azAlan(veri, "defaults"));
    const Json &zaten = azAlan(veri, "already");
    // Null, false and an empty list mean no. Other values count as yes, but only an object can
    // also give the id: {"id": "42"} sets both zatenVar and zatenId, a plain true sets zatenVar
    // alone.
    h.zatenVar = !(zaten.is_null() || zaten == Json(false) || (zaten.is_array() && zaten.empty()));
    h.zatenId = zaten.is_object() ? sgMetin(zaten, "id") : QString();
    // The brand name of the "marka" block goes before the one on the product, which is used only
    // when the block has none.
    h.markaAdi = sgMetin(marka, "ad").isEmpty() ? h.urunMarkasi : sgMetin(marka, "ad");
    h.markaId = sgMetin(marka, "brand_id");
    h.markaUyari = sgMetin(marka, "uyari");
    // An option needs both its id and its name, as a nameless row could not be told apart in the
    // picker.
    for (const Json &s : crL(azAlan(marka, "secenekler")))
        if (SgSecenek m{sgMetin(s, "id"), sgMetin(s, "name")}; !m.id.isEmpty() && !m.ad.isEmpty())
            h.markaSecenekleri.append(m);
    h.paketKaynak = sgMetin(veri, "paket_kaynak");
    h.katKaynak = sgMetin(veri, "kat_kaynak");
    return h;
}

// The fallback keeps the value from being empty; sgGovde comes here when the form's own field is
// blank.
QString SgHazirlik::kargoSablonu() const {
    const QString s = sgMetin(varsayilanlar, "shipmentTemplate");
    return s.isEmpty() ? QStringLiteral("sablon") : s;
}

QString SgHazirlik::hazirlikGunu() const {
    const QString s = sgMetin(varsayilanlar, "preparingDay");
    return s.isEmpty() ? QStringLiteral("3") : s;
}

// Takes the whole envelope and not just its "data", because the message sits beside "data".
SgKategoriGerekli SgKategoriGerekli::json(const Json &zarf) {
    const Json veri = azM(azAlan(zarf, "data"));
    SgKategoriGerekli k;
    k.mesaj = sgMetin(zarf, "message");
    if (k.mesaj.isEmpty())
        k.mesaj = QStringLiteral("Kategori seçin.");
    k.neden = sgMetin(veri, "zelpa_neden");
    k.kategoriAdi =
        sgMetin(veri, "kat_ad").isEmpty() ? sgMetin(veri, "erp_kategori") : sgMetin(veri, "kat_ad");
    const Json oneri = azM(azAlan(veri, "kategori_onerisi"));
    // A suggestion counts only with an id. Without a path its id serves as the label too, so the
    // row is not blank.
    if (const QString id = sgMetin(oneri, "mp_kat_id"); !id.isEmpty())
        k.oneri = SgSecenek{id, sgMetin(oneri, "mp_kat_yol").isEmpty() ? id : sgMetin(oneri, "mp_kat_yol")};
    return k;
}

// The marketplace name goes only into the texts that speak of a mapping to it. The reason codes
// are compared exactly, and an unmatched one falls through to the empty text.
QString SgKategoriGerekli::zelpaMetni(const QString &ad) const {
    if (neden == u"bag_yok")
        return QStringLiteral("Bu ürünün kategorisi (") +
               (kategoriAdi.isEmpty() ? QStringLiteral("-") : kategoriAdi) +
               QStringLiteral(") Zelpa ağacına bağlı değil.");
    if (neden == u"bag_gecersiz")
        return QStringLiteral(
            "Bu ürünün kategorisinin Zelpa bağı artık geçerli değil (kategori Zelpa ağacından kalkmış).");
    if (neden == u"esleme_yok")
        return QStringLiteral("Zelpa bu kategori için ") + ad + QStringLiteral(" eşlemesini hazırlıyor.");
    if (neden == u"karsiligi_yok")
        return QStringLiteral("Zelpa: bu kategorinin ") + ad +
               QStringLiteral(" karşılığı yok. Aşağıdan seçebilirsiniz.");
    if (neden == u"kopuk")
        return QStringLiteral("Zelpa eşlemesi güncelleniyor; şimdilik aşağıdan seçin.");
    if (neden == u"firma_katalogu")
        return QStringLiteral("Zelpa'un önerdiği ") + ad +
               QStringLiteral(" kategorisi hesabınızın kategori listesinde yok; aşağıdan seçin.");
    return {};
}

SgSonuc SgSonuc::json(int durum, const Json &govde) {
    const Json veri = azM(azAlan(govde, "data"));
    const Json esleme = azM(azAlan(veri, "esleme"));
    // Both the flag and the status must agree: a 422 that carries "success": true is still a
    // failed send.
    SgSonuc s{.basarili = crB(azAlan(govde, "success")) && durum < 300,
              .mesaj = sgMetin(govde, "message"),
              .tekrar = crB(azAlan(veri, "tekrar")),
              .eslemeVar = crB(azAlan(esleme, "var")),
              .eslemeYeni = crB(azAlan(esleme, "yeni"))};
    QStringList ayrinti;
    if (const QString n = sgMetin(veri, "n11_product_id"); !n.isEmpty())
        ayrinti << QStringLiteral("n11 ID: ") + n;
    if (const QString t = sgMetin(veri, "tracking_id"); !t.isEmpty())
        ayrinti << QStringLiteral("Takip: ") + t;
    // Only the parts present are joined, as in "n11 ID: 12 · Takip: 7"; with neither the text is
    // empty.
    s.ayrinti = ayrinti.join(QStringLiteral(" · "));
    return s;
}

// The arguments are shipping s, VAT rate v, commission rate r, cost u and sale price x. Cost and
// price include VAT and are divided by m first; shipping is taken as given. With s=50, v=20, r=10,
// u=240, x=600: p=500, c=200, commission 50, net profit 500-200-50-50=200, VAT due 100-40=60,
// margin 40%.
SgKar SgKar::hesapla(double s, double v, double r, double u, double x) {
    const double k = r / 100, m = 1 + v / 100;
    const double p = x / m, c = u / m;
    SgKar kar;
    kar.komisyon = p * k;
    kar.netKar = p - c - p * k - s;
    kar.odenecekKdv = (x - p) - (u - c);
    // The margin is a share of the price without VAT; a zero price would divide by zero, so it
    // gives 0.
    kar.marjYuzde = p > 0 ? kar.netKar / p * 100 : 0;
    double f = 1 - k;
    // A commission of 100% or more leaves nothing to cover the costs. The floor of 0.01 keeps the
    // minimum price positive and finite instead of dividing by zero or turning negative.
    if (!(f > 0))
        f = 0.01;
    // The price at which net profit is zero, from p * (1 - k) = c + s, with VAT put back on. In
    // the example above (200 + 50) / 0.9 * 1.2 = 333.33.
    kar.minFiyat = (c + s) / f * m;
    return kar;
}

// The short codes returned here are the ones sgGovde compares against, so a changed value must be
// changed there too. The lookup is case-sensitive.
std::optional<QString> sgPlatform(const QString &kod) {
    static const QHash<QString, QString> kPlatformlar{
        {QStringLiteral("trendyol"), QStringLiteral("ty")},
        {QStringLiteral("hepsiburada"), QStringLiteral("hb")},
        {QStringLiteral("n11"), QStringLiteral("n11")},
        {QStringLiteral("pttavm"), QStringLiteral("pttavm")},
        {QStringLiteral("trendruum"), QStringLiteral("trendruum")},
        {QStringLiteral("pazarama"), QStringLiteral("pazarama")}};
    const auto it = kPlatformlar.constFind(kod);
    if (it == kPlatformlar.constEnd())
        return std::nullopt;
    return *it;
}

// The listed kinds are uncertain even when the error does not carry the belirsiz mark; for other
// kinds the mark decides.
bool sgBelirsiz(const ModulHatasi &h) {
    switch (h.kind()) {
    case ApiErrorKind::network:
    case ApiErrorKind::timeout:
    case ApiErrorKind::server:
    case ApiErrorKind::rateLimited:
    case ApiErrorKind::invalidResponse:
        return true;
    default:
        return h.belirsiz();
    }
}

// Gives a new id on each call, so a retry has to pass on the id it kept and not ask for another.
QString sgIstekKimligi() {
    return istekKimligi(u"sg-");
}

QList<std::pair<QString, QString>> sgGovde(const SgGovdeGirdisi &g) {
    // A category picked by the user goes before the prepared one. With neither, the three category
    // keys are left out of the body.
    std::optional<SgSecenek> kategori = g.kategori;
    if (!kategori && !g.hazirlik.kategoriId.isEmpty())
        kategori = SgSecenek{g.hazirlik.kategoriId, g.hazirlik.kategoriAdi};
    Json ozellik = Json::object();
    // If an attribute id occurs twice, the later value replaces the earlier one.
    for (const auto &[id, deger] : g.ozellikler)
        ozellik[id.toStdString()] = deger.toStdString();
    Json resimler = Json::array();
    for (const QString &r : g.gorseller)
        resimler.push_back(r.toStdString());
    // These keys go to every platform. A blank preparing day or shipment template falls back to
    // the preparation's value. The price is written with a dot whatever the locale, so 1234.5
    // becomes "1234.50".
    QList<std::pair<QString, QString>> f{
        {QStringLiteral("platform"), g.platform},
        {QStringLiteral("stok_kart_id"), QString::number(g.depoUrunId)},
        {QStringLiteral("preparingDay"),
         g.hazirlikGunu.isEmpty() ? g.hazirlik.hazirlikGunu() : g.hazirlikGunu},
        {QStringLiteral("shipmentTemplate"),
         g.kargoSablonu.isEmpty() ? g.hazirlik.kargoSablonu() : g.kargoSablonu},
        {QStringLiteral("attrs"), sgJsonMetni(ozellik)},
        {QStringLiteral("images"), sgJsonMetni(resimler)},
        {QStringLiteral("salePrice"), QString::number(g.satisFiyati, 'f', 2)}};
    if (kategori) {
        f.append({QStringLiteral("kat_id"), kategori->id});
        f.append({QStringLiteral("kat_isim"), kategori->ad});
        f.append({QStringLiteral("kat_dondur"), QStringLiteral("1")});
    }
    // The additions each platform takes, by its short code; n11 has none and gets the common keys
    // alone.
    if (g.platform == u"hb") {
        f.append({QStringLiteral("marka"), g.markaAdi});
        f.append({QStringLiteral("garanti"), g.garanti});
        f.append({QStringLiteral("kg"), g.kg});
    } else if (g.platform == u"pttavm") {
        f.append({QStringLiteral("marka"), g.markaAdi});
        f.append({QStringLiteral("garanti"), g.garanti});
        f.append({QStringLiteral("desi"), g.desi});
    } else if (g.platform == u"pazarama") {
        f.append({QStringLiteral("brand_id"), g.markaId});
        f.append({QStringLiteral("desi"), g.desi});
    } else if (g.platform == u"trendruum") {
        f.append({QStringLiteral("desi"), g.desi});
        f.append({QStringLiteral("termin"), g.termin});
        // The same attributes as in "attrs", repeated under the key used for this platform.
        f.append({QStringLiteral("attributes"), sgJsonMetni(ozellik)});
    } else if (g.platform == u"ty") {
        // Here an empty brand id is left out, while pazarama gets the key even when it is empty.
        if (!g.markaId.isEmpty())
            f.append({QStringLiteral("brand_id"), g.markaId});
        f.append({QStringLiteral("desi"), g.desi});
        const QString kargo = sgMetin(g.hazirlik.varsayilanlar, "cargoCompanyId");
        f.append({QStringLiteral("cargoCompanyId"), kargo.isEmpty() ? QStringLiteral("17") : kargo});
        // Built from the mandatory attributes and not from the entered values, so one left blank
        // still goes with an empty "v", and a value for another id appears only in "attrs". "c" is
        // "1" for free text and "0" for a list value: a list attribute 5 set to 7 becomes {"5":
        // {"v": "7", "c": "0"}}.
        Json ty = Json::object();
        for (const SgOzellik &o : g.hazirlik.zorunluOzellikler) {
            QString v;
            for (const auto &[id, deger] : g.ozellikler)
                if (id == o.id)
                    v = deger;
            ty[o.id.toStdString()] = Json{{"v", v.toStdString()}, {"c", o.ozel ? "1" : "0"}};
        }
        f.append({QStringLiteral("ty_attrs"), sgJsonMetni(ty)});
    }
    return f;
}

SsyGonderIstemci::SsyGonderIstemci(Kapsayici &oturum)
    : SsyGonderIstemci(ssIstemciProvider(oturum).aktarim()) {}

// Keeps only a pointer and does not own the transport, which must outlive the client and its
// running requests.
SsyGonderIstemci::SsyGonderIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

// The parameters are taken by value because a coroutine keeps its own copies across co_await,
// where a reference to a caller's temporary would dangle. The same holds for the other requests
// below.
QCoro::Task<SgHazirlik> SsyGonderIstemci::hazirla(QString platform, qint64 depoUrunId,
                                                  std::optional<SgSecenek> kategori) const {
    ModulIstegi istek{.yol = QStringLiteral("/eticaret/ssy/gonder/hazirla"),
                      .sorgu = {{QStringLiteral("platform"), platform},
                                {QStringLiteral("stok_kart_id"), QString::number(depoUrunId)}},
                      .sureler = {.alim = std::chrono::seconds(90)}};
    if (kategori) {
        istek.sorgu.append({QStringLiteral("kat_id"), kategori->id});
        istek.sorgu.append({QStringLiteral("kat_isim"), kategori->ad});
    }
    // The request is moved into the call, so a copy is sent and the original stays whole for
    // reddet.
    ModulIstegi giden = istek;
    const HttpYanit y = co_await aktarim_->hamIstek(std::move(giden));
    // A category request comes before the envelope check: its "success" is false.
    if (y.durum == 422 && crB(azAlan(azM(azAlan(y.govde, "data")), "kategori_secimi")))
        throw SgKategoriGerekli::json(azM(y.govde));
    if (!etZarfKabul(y.durum, y.govde))
        aktarim_->reddet(y, istek);
    co_return SgHazirlik::json(azM(azAlan(y.govde, "data")));
}

// This endpoint takes the platform code as "kanal", unlike the others, which call it "platform". A
// row needs only an id, as the label can be taken from the id itself.
QCoro::Task<QList<SgSecenek>> SsyGonderIstemci::kategoriAra(QString platform, QString metin) const {
    ModulIstegi istek{.yol = QStringLiteral("/eticaret/ssy/gonder/kategori-ara"),
                      .sorgu = {{QStringLiteral("kanal"), platform}, {QStringLiteral("q"), metin}}};
    const Json zarf = co_await aktarim_->zarf(std::move(istek));
    QList<SgSecenek> l;
    for (const Json &e : crL(azAlan(azM(azAlan(zarf, "data")), "sonuclar")))
        if (const QString id = sgMetin(e, "id"); !id.isEmpty())
            l.append({id, crIlk(e, {"path", "name", "id"})});
    co_return l;
}

QCoro::Task<QList<SgSecenek>> SsyGonderIstemci::markaAra(QString platform, QString metin) const {
    ModulIstegi istek{.yol = QStringLiteral("/eticaret/ssy/gonder/marka-ara"),
                      .sorgu = {{QStringLiteral("platform"), platform}, {QStringLiteral("q"), metin}}};
    const Json zarf = co_await aktarim_->zarf(std::move(istek));
    QList<SgSecenek> l;
    // Unlike in the category search, a row without a name is dropped, since there is no other
    // field to label it.
    for (const Json &e : crL(azAlan(azM(azAlan(zarf, "data")), "secenekler")))
        if (SgSecenek s{sgMetin(e, "id"), sgMetin(e, "name")}; !s.id.isEmpty() && !s.ad.isEmpty())
            l.append(s);
    co_return l;
}

// The order of the checks matters: first an envelope the user can be shown, then an unreadable
// body that leaves the outcome open, then the refusals, and last the bare status. Taking a later
// check first would turn a plain refusal into an error or lose the uncertain mark.
QCoro::Task<SgSonuc> SsyGonderIstemci::gonder(QList<std::pair<QString, QString>> govde,
                                              QString kimlik) const {
    const ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                            .yol = QStringLiteral("/eticaret/ssy/gonder"),
                            .govde = HttpForm{std::move(govde)},
                            .kimlik = std::move(kimlik),
                            .sureler = {.alim = std::chrono::seconds(180)}};
    ModulIstegi giden = istek;
    const HttpYanit y = co_await aktarim_->hamIstek(std::move(giden));
    const int d = y.durum;
    const bool zarfli = y.govde.is_object() && y.govde.contains("success");
    // A refusal such as 422 with "success": false comes back as a result with its message. 401 and
    // 403 are left out because they concern the session and not the product, and go on as errors.
    if (zarfli && ((d >= 200 && d < 300) || (d >= 400 && d < 500 && d != 401 && d != 403)))
        co_return SgSonuc::json(d, y.govde);
    // No envelope below 500 but the two refusals of the session (a proxy's page, a cut body): the
    // product may have been made, so the id stays for "Yeniden dene".
    if (!y.govde.is_object() && d > 0 && d < 500 && d != 401 && d != 403)
        throw EtHata(EtHata::kBeklenmeyen, d, ApiErrorKind::invalidResponse, Json::object(), true);
    // Still here are 401 and 403, a 5xx, statuses such as 302, and an object without "success".
    if (!etZarfKabul(d, y.govde))
        aktarim_->reddet(y, istek);
    // "success" with a status outside those: the status decides.
    struct Satir {
        int durum;
        ApiErrorKind tur;
        const char *mesaj;
    };
    static const Satir kSatirlar[] = {
        {401, ApiErrorKind::unauthorized, "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."},
        {403, ApiErrorKind::forbidden, "Bu işlem için yetkiniz bulunmuyor."},
        {404, ApiErrorKind::notFound, "İstenen kayıt bulunamadı."},
        {409, ApiErrorKind::conflict, "İşlem mevcut verilerle çakışıyor."},
        {422, ApiErrorKind::validation, "Girilen bilgileri kontrol edin."},
        {429, ApiErrorKind::rateLimited,
         "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."}};
    for (const Satir &s : kSatirlar)
        if (s.durum == d)
            throw EtHata(QString::fromUtf8(s.mesaj), d, s.tur);
    // Marked uncertain like the answer without an envelope above: the server may have failed after
    // making the product, so the retry must keep its id.
    if (d >= 500)
        throw EtHata(QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."), d,
                     ApiErrorKind::server, Json::object(), true);
    throw EtHata(EtHata::kTamamlanamadi, d, ApiErrorKind::unknown);
}

SsyGonderIstemci &ssyGonderIstemciProvider(Kapsayici &oturum) {
    return oturum.al<SsyGonderIstemci>();
}

} // namespace tarvix
