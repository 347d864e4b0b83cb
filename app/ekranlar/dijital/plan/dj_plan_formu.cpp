/*
 * Keeps the values of one plan while it is edited and turns them into the request body. One of
 * three starts sets them: a new plan, a plan known only by its id, or a full record; doldur later
 * completes the second kind by overwriting every field. After that denetle names the first value
 * that blocks saving, iptalSorulur tells whether to ask before cancelling, and govde writes the
 * JSON. An id of 0 stands for "none" in client, platform and person alike.
 */
#include "app/ekranlar/dijital/plan/dj_plan_formu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/ortak/noktali_birlesik.h"

#include <nlohmann/json.hpp>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

std::string s8(const QString &m) {
    return m.toStdString();
}

} // namespace

QString djUzunlukMetni(int sinir, int uzunluk) {
    return QStringLiteral("En fazla %1 karakter (şu an %2).").arg(sinir).arg(uzunluk);
}

DjPlanFormu DjPlanFormu::yeni(const QString &gun, qint64 cariId, const QDate &bugun) {
    DjPlanFormu f;
    f.cariId = cariId;
    // The day falls back in two steps: with an unreadable gun a valid bugun is used, and the
    // clock's date only when bugun is invalid too.
    f.tarih = djGunOku(gun).value_or(bugun.isValid() ? bugun : QDate::currentDate());
    return f;
}

// Unlike yeni, an unreadable gun leaves the day empty, so nothing is invented for a plan that
// already has one. Names, platform and texts keep their defaults until doldur.
DjPlanFormu DjPlanFormu::arananPlan(qint64 planId, const QString &gun, qint64 cariId) {
    DjPlanFormu f;
    f.id = planId;
    f.cariId = cariId;
    f.tarih = djGunOku(gun);
    return f;
}

DjPlanFormu DjPlanFormu::kayittan(const DjPlan &plan) {
    DjPlanFormu f;
    f.doldur(plan);
    return f;
}

// Replaces everything, including edits made since the last filling, and takes the id from the
// record.
void DjPlanFormu::doldur(const DjPlan &p) {
    plan = p;
    id = p.id;
    cariId = p.cariId;
    cariAdi = p.cariAdi;
    platformId = p.platformId;
    platformAdi = p.platformAdi;
    sorumluId = p.sorumluPersonelId;
    sorumluAd = p.sorumluAd;
    tur = p.icerikTuru.isEmpty() ? QStringLiteral("post") : p.icerikTuru;
    durum = p.durum.isEmpty() ? QStringLiteral("taslak") : p.durum;
    // Copied after the default is applied: a record with an empty status counts as "taslak" in
    // iptalSorulur, not as a new plan.
    kayitliDurum = durum;
    tarih = djGunOku(p.planlananTarih);
    // A blank time is a plan without a time, which govde sends as an empty string.
    saat = p.planlananSaat.trimmed().isEmpty() ? std::nullopt : djSaatOku(p.planlananSaat);
    baslik = p.baslik;
    metin = p.aciklama;
    hashtag = p.hashtag;
    notlar = p.notlar;
}

DjSayiSecenekleri DjPlanFormu::musteriSecenekleri(const std::optional<DjPlanMeta> &meta) const {
    DjSayiSecenekleri l{{0, QStringLiteral("Müşteri seçin…")}};
    bool var = false;
    if (meta)
        for (const DjCariSecenek &c : meta->musteriler) {
            l.append({c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
            var = var || c.id == cariId;
        }
    // The chosen client gets a row of its own when the list lacks it or has not arrived, so the
    // selection always has an entry to show. With cariId 7 and a list of 3 and 5, the rows are 0,
    // 3, 5, 7.
    if (cariId > 0 && !var)
        l.append({cariId, cariAdi.isEmpty() ? QStringLiteral("Seçili müşteri") : cariAdi});
    return l;
}

DjSayiSecenekleri DjPlanFormu::platformSecenekleri(const std::optional<DjPlanMeta> &meta) const {
    DjSayiSecenekleri l{{0, QStringLiteral("Platform seçin…")}};
    bool var = false;
    if (meta)
        for (const DjPlatform &p : meta->platformlar) {
            // Inactive platforms are not offered, except the one the plan already uses; it stays,
            // marked "(pasif)", so opening an old plan does not lose its platform.
            if (!p.aktif && p.id != platformId)
                continue;
            const QString ad = p.ad.isEmpty() ? QStringLiteral("Platform #%1").arg(p.id) : p.ad;
            l.append({p.id, p.aktif ? ad : ad + QStringLiteral(" (pasif)")});
            var = var || p.id == platformId;
        }
    if (platformId > 0 && !var)
        l.append({platformId,
                  platformAdi.isEmpty() ? QStringLiteral("Platform #%1").arg(platformId) : platformAdi});
    return l;
}

DjSayiSecenekleri DjPlanFormu::personelSecenekleri(const std::optional<DjPlanMeta> &meta) const {
    DjSayiSecenekleri l{{0, QStringLiteral("Atanmamış")}};
    bool var = false;
    if (meta)
        for (const DjSecenek &s : meta->personeller) {
            l.append({s.id, s.ad.isEmpty() ? QStringLiteral("Personel #%1").arg(s.id) : s.ad});
            var = var || s.id == sorumluId;
        }
    // Same fallback as for clients, but row 0 is a real choice here: denetle accepts it and govde
    // sends null.
    if (sorumluId > 0 && !var)
        l.append(
            {sorumluId, sorumluAd.isEmpty() ? QStringLiteral("Personel #%1").arg(sorumluId) : sorumluAd});
    return l;
}

DjSozluk DjPlanFormu::turSecenekleri(const std::optional<DjPlanMeta> &meta) const {
    return djSozlukSecenekleri(djPlanTurleri(meta), tur, [](const QString &k) { return icerikTuruAdi(k); });
}

DjSozluk DjPlanFormu::durumSecenekleri(const std::optional<DjPlanMeta> &meta) const {
    return djSozlukSecenekleri(djPlanDurumlari(meta), durum, [](const QString &k) { return durumAdi(k); });
}

// Stops at the first problem, so the order of the checks decides which message appears. The time
// and the person may stay empty.
std::optional<DjPlanFormu::Red> DjPlanFormu::denetle() const {
    if (cariId < 1)
        return Red{QStringLiteral("cari_id"), QStringLiteral("Müşteri seçilmedi"),
                   QStringLiteral("Planın ait olduğu müşteriyi seçin.")};
    if (platformId < 1)
        return Red{QStringLiteral("platform_id"), QStringLiteral("Platform seçilmedi"),
                   QStringLiteral("İçeriğin paylaşılacağı platformu seçin.")};
    if (tur.isEmpty())
        return Red{QStringLiteral("icerik_turu"), QStringLiteral("Tür seçilmedi"),
                   QStringLiteral("İçerik türünü seçin.")};
    if (!tarih)
        return Red{QStringLiteral("planlanan_tarih"), QStringLiteral("Tarih seçilmedi"),
                   QStringLiteral("Planlanan tarihi seçin.")};
    // Measures the trimmed text because govde sends it trimmed: 255 characters with spaces around
    // them pass, 256 are refused.
    if (const int n = int(baslik.trimmed().size()); n > kBaslikSiniri)
        return Red{QStringLiteral("baslik"), QStringLiteral("Başlık çok uzun"),
                   djUzunlukMetni(kBaslikSiniri, n)};
    if (const int n = int(hashtag.trimmed().size()); n > kHashtagSiniri)
        return Red{QStringLiteral("hashtag"), QStringLiteral("Hashtag alanı çok uzun"),
                   djUzunlukMetni(kHashtagSiniri, n)};
    return std::nullopt;
}

// A new plan has an empty kayitliDurum, so choosing "iptal" there asks as well; a record that was
// already "iptal" does not ask again.
bool DjPlanFormu::iptalSorulur() const {
    return durum == u"iptal" && kayitliDurum != u"iptal";
}

Json DjPlanFormu::govde() const {
    Json g = Json::object();
    // The id key is present only for an existing plan; the other keys are written each time, with
    // an empty string for a missing day or time.
    if (id > 0)
        g["id"] = id;
    g["cari_id"] = cariId;
    g["platform_id"] = platformId;
    g["icerik_turu"] = s8(tur);
    g["planlanan_tarih"] = tarih ? s8(tarihAnahtari(*tarih)) : std::string();
    g["planlanan_saat"] = saat ? s8(djSaatMetni(*saat)) : std::string();
    g["durum"] = s8(durum);
    g["baslik"] = s8(baslik.trimmed());
    g["aciklama"] = s8(metin.trimmed());
    g["hashtag"] = s8(hashtag.trimmed());
    g["sorumlu_personel_id"] = sorumluId > 0 ? Json(sorumluId) : Json(nullptr);
    g["notlar"] = s8(notlar.trimmed());
    return g;
}

QString DjPlanFormu::ozet() const {
    // Title and day follow the current edits, while the client name comes from the held record and
    // is empty for a new plan.
    return noktaliBirlesik({baslik.trimmed(), tarih ? tarihSaat(tarihAnahtari(*tarih)) : QString(),
                            plan ? plan->cariAdi : QString()});
}

QString DjPlanFormu::altBaslik() const {
    if (!plan)
        return {};
    return noktaliBirlesik({plan->cariAdi, plan->platformAdi});
}

} // namespace tarvix
