/*
 * Turns the ad campaign reply into typed data and derives the figures and texts made from it.
 * reklamVerisi fetches the envelope and hands its data field to DjReklamVerisi::json, which parses
 * campaigns and platforms through DjReklamListesi and adds client names and labels. The provider
 * at the end runs that fetch for a client id. DjReklam::json reads both the reply's rows and the
 * bodies the form builds, so its keys have to match the ones the form writes.
 */
#include "app/ekranlar/dijital/reklam/dj_reklam_verisi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

const Json &alan(const Json &v, std::string_view anahtar) {
    return azAlan(v, anahtar);
}

QString s(const Json &v, std::string_view a) {
    return djS(alan(v, a));
}

// Order matters: the form takes the first entry of the goal labels as a new campaign's goal, here
// trafik. The static lives for the whole run, so returning a reference is fine.
const DjSozluk &yerlesikHedefler() {
    static const DjSozluk s{{QStringLiteral("trafik"), QStringLiteral("Trafik")},
                            {QStringLiteral("donusum"), QStringLiteral("Dönüşüm")},
                            {QStringLiteral("arama"), QStringLiteral("Telefon Araması")},
                            {QStringLiteral("form"), QStringLiteral("Form")},
                            {QStringLiteral("satis"), QStringLiteral("Satış")},
                            {QStringLiteral("marka_bilinirligi"), QStringLiteral("Marka Bilinirliği")}};
    return s;
}

const DjSozluk &yerlesikDurumlar() {
    static const DjSozluk s{{QStringLiteral("taslak"), QStringLiteral("Taslak")},
                            {QStringLiteral("aktif"), QStringLiteral("Aktif")},
                            {QStringLiteral("duraklatildi"), QStringLiteral("Duraklatıldı")},
                            {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı")},
                            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
    return s;
}

} // namespace

DjReklam DjReklam::json(const Json &v) {
    DjReklam r;
    r.id = djI(alan(v, "id"));
    r.cariId = djI(alan(v, "cari_id"));
    r.platformId = djI(alan(v, "platform_id"));
    r.tiklama = djI(alan(v, "tiklama"));
    r.gosterim = djI(alan(v, "gosterim"));
    r.donusum = djI(alan(v, "donusum"));
    r.cariAdi = s(v, "cari_adi");
    r.platformAdi = s(v, "platform_adi");
    r.platformRenk = s(v, "platform_renk");
    r.kampanyaAdi = s(v, "kampanya_adi");
    r.hedef = s(v, "hedef");
    r.durum = s(v, "durum");
    r.baslangicTarihi = s(v, "baslangic_tarihi");
    r.bitisTarihi = s(v, "bitis_tarihi");
    r.notlar = s(v, "notlar");
    r.reklamButcesi = crD(alan(v, "reklam_butcesi"));
    r.yonetimUcreti = crD(alan(v, "yonetim_ucreti"));
    r.harcananButce = crD(alan(v, "harcanan_butce"));
    r.ortTiklamaMaliyeti = crD(alan(v, "ort_tiklama_maliyeti"));
    r.odemeAlindi = crB(alan(v, "odeme_alindi_mi"), false);
    r.butceTahsil = crB(alan(v, "reklam_butcesi_tahsil_edildi_mi"), false);
    return r;
}

// A colour text that djRenk can't turn into a colour falls back to the theme's blue.
QColor DjReklam::platformRengi() const {
    return djRenk(platformRenk).value_or(QColor::fromRgba(Tema::Palet::mavi600));
}

// A percentage, not a fraction: 250 spent of 1000 gives 25, and overspending goes above 100.
// Without a positive budget it is 0, which also avoids dividing by zero.
double DjReklam::harcamaOrani() const {
    return reklamButcesi > 0 ? harcananButce / reklamButcesi * 100 : 0;
}

// Fee and ad budget are collected separately, each with its own flag, and one open part is enough.
// A fee of 500 received with a budget of 2000 not yet collected is still open. Drafts and
// cancelled campaigns never count, whatever their amounts.
bool DjReklam::tahsilatiAcik() const {
    if (durum == QLatin1String("iptal") || durum == QLatin1String("taslak"))
        return false;
    return (yonetimUcreti > 0 && !odemeAlindi) || (reklamButcesi > 0 && !butceTahsil);
}

DjReklamListesi DjReklamListesi::json(const Json &veri) {
    DjReklamListesi l;
    const Json &k = alan(veri, "kampanyalar");
    // "items" is read only when "kampanyalar" is null; an empty "kampanyalar" list is not null and
    // stays an empty result.
    for (const Json &r : djL(k.is_null() ? alan(veri, "items") : k))
        l.kampanyalar << DjReklam::json(r);
    for (const Json &p : djL(alan(veri, "platformlar")))
        l.platformlar << DjPlatform::json(p);
    l.hedefler = djSozluk(alan(veri, "hedefler"));
    l.durumlar = djSozluk(alan(veri, "durumlar"));
    return l;
}

DjReklamVerisi DjReklamVerisi::json(const Json &veri) {
    DjReklamVerisi v;
    v.liste = DjReklamListesi::json(veri);
    v.cariler = djCariAdlari(alan(veri, "cariler"));
    // The built-in labels replace an empty set as a whole; they are not merged into a partial one.
    // A code missing from the reply's labels therefore stays missing here, and the form adds its
    // own option for it.
    v.hedefEtiketleri = v.liste.hedefler.isEmpty() ? yerlesikHedefler() : v.liste.hedefler;
    v.durumEtiketleri = v.liste.durumlar.isEmpty() ? yerlesikDurumlar() : v.liste.durumlar;
    return v;
}

// Ids below 1 are dropped because the form uses 0 for its "seçin" row and refuses such ids.
QList<DjPlatform> DjReklamVerisi::aktifPlatformlar() const {
    QList<DjPlatform> l;
    for (const DjPlatform &p : liste.platformlar)
        if (p.aktif && p.id > 0)
            l << p;
    return l;
}

bool DjReklamVerisi::cariVar(qint64 id) const {
    for (const auto &[ad, c] : cariler)
        if (c == id)
            return true;
    return false;
}

// The total and the open collections count campaigns of every status, while the two sums take
// active ones only. An active campaign with budget 1000 and a completed one with 500 give toplam
// 2, aktif 1, aktifButce 1000.
DjReklamOzeti DjReklamOzeti::hesapla(const QList<DjReklam> &kampanyalar) {
    DjReklamOzeti o;
    for (const DjReklam &r : kampanyalar) {
        ++o.toplam;
        if (r.durum == QLatin1String("aktif")) {
            ++o.aktif;
            o.aktifButce += r.reklamButcesi;
            o.aktifHarcanan += r.harcananButce;
        }
        if (r.tahsilatiAcik())
            ++o.acikTahsilat;
    }
    return o;
}

std::optional<QDate> djReklamTarihi(const QString &metin) {
    const QString t = metin.trimmed();
    // A date starting with "0000" stands for no date, the same as a blank one.
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return std::nullopt;
    const std::optional<QDateTime> z = tarihOku(t);
    if (!z || !z->date().isValid())
        return std::nullopt;
    return z->date();
}

// Walks from the right in steps of three: 1234567 has 7 digits, so dots go in at 4 and then 1,
// giving 1.234.567. The sign is set aside first, otherwise -123 would be grouped as four
// characters.
QString djReklamSayi(qint64 n) {
    QString rakam = QString::number(n < 0 ? -n : n);
    for (qsizetype i = rakam.size() - 3; i > 0; i -= 3)
        rakam.insert(i, QLatin1Char('.'));
    return n < 0 ? QStringLiteral("-") + rakam : rakam;
}

// With neither date the text is empty; a missing start shows as "—" and a missing end as "…", for
// example "01.03.2025 → …".
QString djReklamTarihAraligi(const DjReklam &r) {
    const std::optional<QDate> b = djReklamTarihi(r.baslangicTarihi);
    const std::optional<QDate> e = djReklamTarihi(r.bitisTarihi);
    if (!b && !e)
        return {};
    const auto gun = [](const QDate &g) {
        return g.toString(QStringLiteral("dd.MM.yyyy"));
    };
    return (b ? gun(*b) : QStringLiteral("—")) + QStringLiteral(" → ") + (e ? gun(*e) : QStringLiteral("…"));
}

// Tells whether a record carries the values of a sent body. The id is not compared, so the body of
// a new campaign, which has none, can match too. Amounts may differ by less than 0.005 to absorb
// floating point error: 10.004 matches 10, 10.01 does not.
bool djReklamGovdeyeUyar(const Json &g, const DjReklam &r) {
    const DjReklam b = DjReklam::json(g);
    return b.cariId == r.cariId && b.platformId == r.platformId &&
           b.kampanyaAdi.trimmed() == r.kampanyaAdi.trimmed() &&
           qAbs(b.reklamButcesi - r.reklamButcesi) < 0.005 &&
           qAbs(b.harcananButce - r.harcananButce) < 0.005 && b.tiklama == r.tiklama && b.durum == r.durum;
}

QCoro::Task<DjReklamVerisi> reklamVerisi(const DijitalIstemci &istemci, qint64 cariId) {
    // A coroutine keeps a reference parameter as a reference, so the client is copied into the
    // frame before the first co_await; the caller's object may be gone when the reply arrives.
    const DijitalIstemci c = istemci;
    QString yol = QStringLiteral("/dijital/reklamlar");
    DijitalIstemci::Sorgu sorgu;
    // An id of 0 means no client filter, and the parameter is then left out of the query.
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    const Json zarf = co_await c.getir(std::move(yol), std::move(sorgu));
    co_return DjReklamVerisi::json(alan(zarf, "data"));
}

// The loader captures oturum by reference, so the session has to outlive this provider.
DijitalReklamSaglayici::DijitalReklamSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjReklamVerisi>(
          [&oturum](qint64 cariId) { return reklamVerisi(dijitalIstemciProvider(oturum), cariId); },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalReklamSaglayici, dijitalReklamProvider)

} // namespace tarvix
