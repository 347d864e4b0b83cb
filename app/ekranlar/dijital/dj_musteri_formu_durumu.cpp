/*
 * Turns a stored client profile, or the body of a pending save, into plain form values, and turns
 * those values back into field errors and a JSON body. A state starts in yeni or duzenlenen, and
 * govdedenDoldur may then lay a sent body over it. Amounts and quotas stay as typed text until
 * hatalar checks them and govde parses them. An empty hatalar has to come first, because govde
 * turns a text that does not read into 0. Whether the responsible person is sent at all depends on
 * sorumluId together with sorumluVar and sorumluDegisti.
 */
#include "app/ekranlar/dijital/dj_musteri_formu_durumu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_tutar.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

QList<std::pair<QString, QString>> sabitHizmetler() {
    QList<std::pair<QString, QString>> l;
    for (const DjHizmetTipi &t : djHizmetTipleri())
        l << std::pair(t.kod, t.etiket);
    return l;
}

// Counts below 1 become a blank text, which adetOku reads back as 0, so an unset quota opens as an
// empty field.
QString adetMetni(qint64 n) {
    return n >= 1 ? QString::number(n) : QString();
}

QString tutarMetni(double t) {
    return t > 0 ? djTutarMetni(t) : QString();
}

} // namespace

// Fields not set here keep their member defaults; id stays 0, which is what yeniMi tests.
DjMusteriFormuDurumu DjMusteriFormuDurumu::yeni(const QDateTime &simdi) {
    DjMusteriFormuDurumu d;
    d.hizmetler = sabitHizmetler();
    d.baslangic = simdi;
    return d;
}

DjMusteriFormuDurumu DjMusteriFormuDurumu::duzenlenen(const DjMusteriDetay &m, const QDateTime &simdi) {
    DjMusteriFormuDurumu d;
    d.id = m.id;
    d.cari = DjCari{.id = m.cariId, .ad = m.cariAdi, .telefon = m.telefon};
    d.cariMetni = m.cariAdi;
    d.hizmetler = sabitHizmetler();
    // A service code missing from the fixed list is appended, so the profile's own value still has
    // an entry. The code stands in as the label when none came.
    if (!m.hizmetTipi.isEmpty() && std::none_of(d.hizmetler.begin(), d.hizmetler.end(),
                                                [&](const auto &h) { return h.first == m.hizmetTipi; }))
        d.hizmetler << std::pair(m.hizmetTipi, m.hizmetTipiAd.isEmpty() ? m.hizmetTipi : m.hizmetTipiAd);
    d.hizmet = m.hizmetTipi.isEmpty() ? QStringLiteral("sosyal_medya") : m.hizmetTipi;
    d.sorumluVar = m.sorumluVar;
    d.sorumluAd = m.sorumluAd;
    // With sorumluVar the id is taken as given. Without it, a held name gives -1 and no name gives
    // 0.
    d.sorumluId = m.sorumluVar ? m.sorumluPersonelId : (m.sorumluAd.isEmpty() ? 0 : -1);
    // A start that does not read falls back to simdi, while an end that does not read leaves the
    // profile without one.
    d.baslangic = tarihOku(m.baslangicTarihi).value_or(simdi);
    d.bitis = tarihOku(m.bitisTarihi);
    d.ucret = tutarMetni(m.aylikUcret);
    d.butce = tutarMetni(m.reklamButcesi);
    d.icerik = adetMetni(m.icerikAdedi);
    d.story = adetMetni(m.storyAdedi);
    d.reels = adetMetni(m.reelsVideoAdedi);
    // The clamp runs on 64 bits before the narrowing, so 31 gives 28 and a huge number gives 28
    // too instead of wrapping in the int.
    d.raporGunu = int(std::clamp<qint64>(m.raporlamaGunu, 0, 28));
    d.onay = m.musteriOnayiGerekli;
    // Only the exact text "pasif" makes a profile passive; an unknown or missing status opens as
    // active.
    d.kayitliPasif = m.durum == u"pasif";
    d.aktif = !d.kayitliPasif;
    d.notlar = m.notlar;
    return d;
}

// Keys missing from the body do not all act alike. Account, service, responsible person and start
// keep what the form held, while amounts, quotas and notes go blank, the report day becomes 0, and
// approval and active go on. The typed reads expect the value types govde writes, since nlohmann's
// value() throws when a present key holds an unsuitable type.
void DjMusteriFormuDurumu::govdedenDoldur(const Json &g, const QString &cariAdi) {
    if (!g.is_object())
        return;
    const auto metin = [&g](const char *k) {
        return QString::fromStdString(g.value(k, std::string()));
    };
    const auto tutar = [&g](const char *k) {
        return tutarMetni(g.value(k, 0.0));
    };
    const auto adet = [&g](const char *k) {
        return adetMetni(g.value(k, qint64(0)));
    };
    if (const qint64 c = g.value("cari_id", qint64(0)); c > 0) {
        cari = DjCari{.id = c, .ad = cariAdi};
        cariMetni = cariAdi;
    }
    if (const QString h = metin("hizmet_tipi"); !h.isEmpty())
        hizmet = h;
    if (g.contains("sorumlu_personel_id")) {
        sorumluId = g.value("sorumlu_personel_id", qint64(0));
        // Set even when the sent id is 0, so that govde sends the choice again for a profile that
        // opened with a name only.
        sorumluDegisti = true;
    }
    if (const std::optional<QDateTime> b = tarihOku(metin("baslangic_tarihi")))
        baslangic = *b;
    bitis = tarihOku(metin("bitis_tarihi"));
    ucret = tutar("aylik_ucret");
    butce = tutar("reklam_butcesi");
    icerik = adet("icerik_adedi");
    story = adet("story_adedi");
    reels = adet("reels_video_adedi");
    raporGunu = int(std::clamp<qint64>(g.value("raporlama_gunu", qint64(0)), 0, 28));
    onay = g.value("musteri_onayi_gerekli", 1) != 0;
    aktif = metin("durum") != u"pasif";
    notlar = metin("notlar");
}

// The local koy keeps each id once and in its first place. With 7 held as "A" and staff entry 7
// named "B", the result is 0, then 7 labelled "B".
QList<std::pair<qint64, QString>>
DjMusteriFormuDurumu::sorumluSecenekleri(const QList<DjSecenek> &personel) const {
    QList<std::pair<qint64, QString>> l;
    const auto koy = [&l](qint64 id, const QString &ad) {
        for (auto &s : l)
            if (s.first == id) {
                s.second = ad;
                return;
            }
        l << std::pair(id, ad);
    };
    koy(0, QStringLiteral("Atanmamış"));
    if (sorumluId > 0)
        koy(sorumluId, sorumluAd.isEmpty() ? QStringLiteral("Personel #%1").arg(sorumluId) : sorumluAd);
    // The test looks at the loaded name and not at sorumluId, so the name-only entry can be picked
    // again after another choice.
    if (!yeniMi() && !sorumluVar && !sorumluAd.isEmpty())
        koy(-1, sorumluAd + QStringLiteral(" (mevcut)"));
    for (const DjSecenek &p : personel)
        if (p.id >= 1)
            koy(p.id, p.ad.isEmpty() ? QStringLiteral("Personel #%1").arg(p.id) : p.ad);
    return l;
}

std::optional<double> DjMusteriFormuDurumu::tutarOku(const QString &metin) {
    return djTutarOku(metin);
}

QString DjMusteriFormuDurumu::tutarOkunusu(const QString &metin) {
    return djTutarOkunusu(metin);
}

std::optional<qint64> DjMusteriFormuDurumu::adetOku(const QString &metin) {
    return djAdetOku(metin);
}

// The checks do not stop at the first error, so one call reports all refused fields together.
QList<std::pair<QString, QString>> DjMusteriFormuDurumu::hatalar() const {
    QList<std::pair<QString, QString>> h;
    if (!cari || cari->id < 1)
        h << std::pair(QStringLiteral("cari_id"),
                       QStringLiteral("Listeden bir cari seçin ya da yeni cari açın."));
    // Dates only: an end picked as today is not before a start that carries the time of day.
    if (bitis && bitis->date() < baslangic.date())
        h << std::pair(QStringLiteral("bitis_tarihi"),
                       QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
    // Each body key is paired with a pointer to its typed text, so an error carries the same key
    // govde writes.
    const std::pair<const char *, const QString *> tutarlar[] = {{"aylik_ucret", &ucret},
                                                                 {"reklam_butcesi", &butce}};
    for (const auto &[anahtar, metin] : tutarlar)
        if (const std::optional<QString> red = djTutarRed(*metin))
            h << std::pair(QString::fromLatin1(anahtar), *red);
    const std::pair<const char *, const QString *> adetler[] = {
        {"icerik_adedi", &icerik}, {"story_adedi", &story}, {"reels_video_adedi", &reels}};
    for (const auto &[anahtar, metin] : adetler)
        if (const std::optional<QString> red = djAdetRed(*metin))
            h << std::pair(QString::fromLatin1(anahtar), *red);
    return h;
}

Json DjMusteriFormuDurumu::govde() const {
    Json g = Json::object();
    if (!yeniMi())
        g["id"] = id;
    g["cari_id"] = cari ? cari->id : 0;
    g["hizmet_tipi"] = hizmet.toStdString();
    // -1 is never sent, and an untouched name-only assignment stays as the server holds it.
    if (sorumluId >= 0 && (yeniMi() || sorumluVar || sorumluDegisti))
        g["sorumlu_personel_id"] = sorumluId;
    g["baslangic_tarihi"] = tarihAnahtari(baslangic.date()).toStdString();
    // No end is sent as an empty text and not by leaving the key out.
    g["bitis_tarihi"] = bitis ? tarihAnahtari(bitis->date()).toStdString() : std::string();
    g["aylik_ucret"] = tutarOku(ucret).value_or(0);
    g["reklam_butcesi"] = tutarOku(butce).value_or(0);
    g["icerik_adedi"] = adetOku(icerik).value_or(0);
    g["story_adedi"] = adetOku(story).value_or(0);
    g["reels_video_adedi"] = adetOku(reels).value_or(0);
    // Clamped again because raporGunu is a public member that may have changed since it was
    // loaded.
    g["raporlama_gunu"] = std::clamp(raporGunu, 0, 28);
    // Sent as 1 or 0, the number form govdedenDoldur compares with 0 when it reads the body back.
    g["musteri_onayi_gerekli"] = onay ? 1 : 0;
    g["durum"] = aktif ? "aktif" : "pasif";
    g["notlar"] = notlar.trimmed().toStdString();
    return g;
}

} // namespace tarvix
