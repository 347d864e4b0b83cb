/*
 * Holds the ad campaign form's state as plain values, so that opening, checking and sending need
 * no widget. ac fills the fields from an existing campaign or from defaults, and the option lists
 * are built from those fields and the loaded data. denetle has to come back empty before govde
 * builds the JSON body, because govde turns a number it can't read into 0. govdedenDoldur goes the
 * other way and puts a sent body back into the fields. Amounts and counts stay text in between and
 * are parsed again by each check, calculation and body.
 */
#include "app/ekranlar/dijital/reklam/dj_reklam_formu_durumu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_tutar.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

QString para(double t) {
    return djTutarMetni(t);
}

// Zero becomes a blank field, and blank reads back as 0 in djReklamAdet, so the round trip keeps
// the value.
QString adet(qint64 n) {
    return n == 0 ? QString() : QString::number(n);
}

// An unset date is sent as an empty string rather than left out; djReklamTarihi reads that back as
// no date.
std::string gunAnahtari(const std::optional<QDate> &g) {
    return g ? tarihAnahtari(*g).toStdString() : std::string();
}

// A code the labels don't know is put first with itself as its text, so the stored value can still
// be shown and kept. With labels trafik and form, the code "video" gives video, trafik, form; the
// code "form" gives just trafik, form.
QList<std::pair<QString, QString>> kodSecenekleri(const DjSozluk &etiketler, const QString &kod) {
    QList<std::pair<QString, QString>> l;
    bool var = false;
    for (const auto &[k, e] : etiketler)
        var = var || k == kod;
    if (!var)
        l.append({kod, kod});
    for (const auto &[k, e] : etiketler)
        l.append({k, e});
    return l;
}

} // namespace

std::optional<double> djReklamTutar(const QString &metin) {
    return djTutarOku(metin);
}

std::optional<qint64> djReklamAdet(const QString &metin) {
    return djAdetOku(metin);
}

DjReklamFormuDurumu DjReklamFormuDurumu::ac(DjReklamVerisi veri, std::optional<DjReklam> mevcut,
                                            qint64 cariSuzgeci, QDate bugun) {
    DjReklamFormuDurumu d;
    d.veri = std::move(veri);
    // DjReklamVerisi::json already puts built-in labels in place of missing ones; the check here
    // keeps first() off an empty list when veri was filled some other way.
    const QString ilkHedef =
        d.veri.hedefEtiketleri.isEmpty() ? QStringLiteral("trafik") : d.veri.hedefEtiketleri.first().first;
    if (mevcut) {
        const DjReklam &m = *mevcut;
        d.cariId = m.cariId;
        d.platformId = m.platformId;
        d.ad = m.kampanyaAdi;
        d.hedef = m.hedef.isEmpty() ? ilkHedef : m.hedef;
        d.durum = m.durum.isEmpty() ? QStringLiteral("taslak") : m.durum;
        d.baslangic = djReklamTarihi(m.baslangicTarihi);
        d.bitis = djReklamTarihi(m.bitisTarihi);
        d.butce = para(m.reklamButcesi);
        d.yonetim = para(m.yonetimUcreti);
        d.harcanan = para(m.harcananButce);
        d.ortTik = para(m.ortTiklamaMaliyeti);
        d.tiklama = adet(m.tiklama);
        d.gosterim = adet(m.gosterim);
        d.donusum = adet(m.donusum);
        d.odemeAlindi = m.odemeAlindi;
        d.butceTahsil = m.butceTahsil;
        d.notlar = m.notlar;
    } else {
        // A filter that is not among the loaded clients falls back to 0, the "seçin" row, which
        // denetle refuses until a client is picked.
        d.cariId = d.veri.cariVar(cariSuzgeci) ? cariSuzgeci : 0;
        const QList<DjPlatform> aktif = d.veri.aktifPlatformlar();
        // The first active platform is preselected; with none active the id stays 0 and denetle
        // refuses it.
        d.platformId = aktif.isEmpty() ? 0 : aktif.first().id;
        d.hedef = ilkHedef;
        d.durum = QStringLiteral("taslak");
        d.baslangic = bugun;
    }
    // Moved only after the branch above, where m refers into mevcut. From here on yeniMi and the
    // id in govde depend on the stored copy.
    d.mevcut = std::move(mevcut);
    return d;
}

QString DjReklamFormuDurumu::baslik() const {
    return yeniMi() ? QStringLiteral("Yeni Kampanya") : QStringLiteral("Kampanyayı Düzenle");
}

QList<std::pair<qint64, QString>> DjReklamFormuDurumu::musteriSecenekleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("— Müşteri seçin —")}};
    // The edited campaign's client may be missing from the loaded list. It gets its own row, named
    // from the record or, when that name is blank, by id, such as "Müşteri #7"; without it the
    // current choice would have no row.
    if (mevcut && mevcut->cariId > 0 && !veri.cariVar(mevcut->cariId)) {
        const QString a = mevcut->cariAdi.trimmed();
        l.append({mevcut->cariId, a.isEmpty() ? QStringLiteral("Müşteri #%1").arg(mevcut->cariId) : a});
    }
    for (const auto &[ad, id] : veri.cariler)
        l.append({id, ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(id) : ad});
    return l;
}

QList<std::pair<qint64, QString>> DjReklamFormuDurumu::platformSecenekleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("— Platform seçin —")}};
    const QList<DjPlatform> aktif = veri.aktifPlatformlar();
    bool var = false;
    // Looks among active platforms only, so a platform that is loaded but inactive counts as
    // absent and gets the marked row below.
    for (const DjPlatform &p : aktif)
        var = var || (mevcut && p.id == mevcut->platformId);
    if (mevcut && mevcut->platformId > 0 && !var) {
        const QString a = mevcut->platformAdi.trimmed();
        l.append(
            {mevcut->platformId, (a.isEmpty() ? QStringLiteral("Platform #%1").arg(mevcut->platformId) : a) +
                                     QStringLiteral(" (pasif)")});
    }
    for (const DjPlatform &p : aktif)
        l.append({p.id, p.ikon.isEmpty() ? p.ad : p.ikon + QLatin1Char(' ') + p.ad});
    return l;
}

QList<std::pair<QString, QString>> DjReklamFormuDurumu::hedefSecenekleri() const {
    return kodSecenekleri(veri.hedefEtiketleri, hedef);
}

QList<std::pair<QString, QString>> DjReklamFormuDurumu::durumSecenekleri() const {
    return kodSecenekleri(veri.durumEtiketleri, durum);
}

// Reads the typed texts, so the result follows unsaved edits; an unreadable field counts as 0 and
// gives no result. Spend 100 over 3 clicks is 33.333, times 100 and rounded 3333, so 33.33.
std::optional<double> DjReklamFormuDurumu::hesaplananTik() const {
    const double s = djReklamTutar(harcanan).value_or(0);
    const double c = double(djReklamAdet(tiklama).value_or(0));
    if (s <= 0 || c <= 0)
        return std::nullopt;
    return std::round(s / c * 100) / 100;
}

QString DjReklamFormuDurumu::alanYazisi(double tutar) {
    return dpxSayiYaz(tutar);
}

// Checks run in a fixed order and stop at the first refusal. Red.alan carries the same key that
// govde uses for the field, so a key renamed in one place must be renamed in the other.
std::optional<DjReklamFormuDurumu::Red> DjReklamFormuDurumu::denetle() const {
    if (cariId < 1)
        return Red{QStringLiteral("Müşteri seçilmedi"),
                   QStringLiteral("Kampanyanın ait olduğu müşteriyi seçin."), QStringLiteral("cari_id")};
    if (platformId < 1)
        return Red{QStringLiteral("Platform seçilmedi"), QStringLiteral("Kampanyanın platformunu seçin."),
                   QStringLiteral("platform_id")};
    if (ad.trimmed().isEmpty())
        return Red{QStringLiteral("Kampanya adı boş"), QStringLiteral("Kampanyaya bir ad verin."),
                   QStringLiteral("kampanya_adi")};
    if (!baslangic)
        return Red{QStringLiteral("Başlangıç tarihi gerekli"),
                   QStringLiteral("Kampanyanın başlangıç tarihini seçin."),
                   QStringLiteral("baslangic_tarihi")};
    // Dereferences baslangic, so it must stay after the missing start check. An end on the start
    // day passes, and a campaign may have no end at all.
    if (bitis && *bitis < *baslangic)
        return Red{QStringLiteral("Geçersiz tarih"), QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."),
                   QStringLiteral("bitis_tarihi")};
    // Points at the typed texts and pairs each with its body key, so the amounts are refused in
    // this order, ahead of the counts.
    const std::pair<const QString *, const char *> tutarlar[] = {{&butce, "reklam_butcesi"},
                                                                 {&yonetim, "yonetim_ucreti"},
                                                                 {&harcanan, "harcanan_butce"},
                                                                 {&ortTik, "ort_tiklama_maliyeti"}};
    for (const auto &[metin, anahtar] : tutarlar)
        if (const std::optional<QString> red = djTutarRed(*metin))
            return Red{QStringLiteral("Geçersiz tutar"), *red, QString::fromLatin1(anahtar)};
    const std::pair<const QString *, const char *> adetler[] = {
        {&tiklama, "tiklama"}, {&gosterim, "gosterim"}, {&donusum, "donusum"}};
    for (const auto &[metin, anahtar] : adetler)
        if (const std::optional<QString> red = djAdetRed(*metin))
            return Red{QStringLiteral("Geçersiz sayı"), *red, QString::fromLatin1(anahtar)};
    return std::nullopt;
}

// The value_or(0) calls cover blank fields, but they would also hide unreadable text, which is why
// denetle has to pass first.
Json DjReklamFormuDurumu::govde() const {
    Json g = Json::object();
    // Only an edited campaign sends an id; the body of a new one has no such key.
    if (mevcut)
        g["id"] = mevcut->id;
    g["cari_id"] = cariId;
    g["platform_id"] = platformId;
    g["kampanya_adi"] = ad.trimmed().toStdString();
    g["hedef"] = hedef.toStdString();
    g["durum"] = durum.toStdString();
    g["baslangic_tarihi"] = gunAnahtari(baslangic);
    g["bitis_tarihi"] = gunAnahtari(bitis);
    g["reklam_butcesi"] = djReklamTutar(butce).value_or(0);
    g["yonetim_ucreti"] = djReklamTutar(yonetim).value_or(0);
    g["harcanan_butce"] = djReklamTutar(harcanan).value_or(0);
    g["ort_tiklama_maliyeti"] = djReklamTutar(ortTik).value_or(0);
    g["tiklama"] = djReklamAdet(tiklama).value_or(0);
    g["gosterim"] = djReklamAdet(gosterim).value_or(0);
    g["donusum"] = djReklamAdet(donusum).value_or(0);
    // The two flags travel as 1 or 0, not as JSON booleans.
    g["odeme_alindi_mi"] = odemeAlindi ? 1 : 0;
    g["reklam_butcesi_tahsil_edildi_mi"] = butceTahsil ? 1 : 0;
    g["notlar"] = notlar.trimmed().toStdString();
    return g;
}

// A body that is not an object leaves the form as it was. veri and mevcut are not touched, so
// whether this is a new or an edited campaign, and which id goes out, is still decided by what ac
// was given.
void DjReklamFormuDurumu::govdedenDoldur(const Json &g) {
    if (!g.is_object())
        return;
    const DjReklam r = DjReklam::json(g);
    cariId = r.cariId;
    platformId = r.platformId;
    ad = r.kampanyaAdi;
    // A blank goal or status keeps the form's current one, so the choice never becomes an empty
    // code; the fields around these two are overwritten whatever the body holds.
    if (!r.hedef.isEmpty())
        hedef = r.hedef;
    if (!r.durum.isEmpty())
        durum = r.durum;
    baslangic = djReklamTarihi(r.baslangicTarihi);
    bitis = djReklamTarihi(r.bitisTarihi);
    butce = para(r.reklamButcesi);
    yonetim = para(r.yonetimUcreti);
    harcanan = para(r.harcananButce);
    ortTik = para(r.ortTiklamaMaliyeti);
    tiklama = adet(r.tiklama);
    gosterim = adet(r.gosterim);
    donusum = adet(r.donusum);
    odemeAlindi = r.odemeAlindi;
    butceTahsil = r.butceTahsil;
    notlar = r.notlar;
}

} // namespace tarvix
