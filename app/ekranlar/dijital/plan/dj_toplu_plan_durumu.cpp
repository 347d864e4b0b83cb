/*
 * Turns the rules of a bulk plan, typed as text, into a checked preview and then into one save
 * request. A state starts in yeni; onizlemeReddi vets the rules before a preview is asked, and
 * onizlemeKoy stores the answer beside the signature it belongs to. From there guncel() compares
 * that signature with imza(), so an edit of month or rules closes the save in engel without
 * deleting the rows. mevcutKoy fills the counts behind the duplicate marks, which warn in
 * onayMaddeleri but do not block.
 */
#include "app/ekranlar/dijital/plan/dj_toplu_plan_durumu.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tarvix {

using namespace tarvix::dijital;

// Empty text, "abc", "2.5" and numbers too big for an int all end as 0, which gecerli() refuses
// because a count starts at 1. " 3 " gives 3, so added spaces do not change the signature.
int DjKural::sayi() const {
    bool tamam = false;
    const int n = adetMetni.trimmed().toInt(&tamam);
    return tamam ? n : 0;
}

// An unreadable month falls back to the current one. The keys are compared as text, which matches
// calendar order only while they are year first with a two-digit month: "2025-09" < "2025-10".
QString DjTopluPlanDurumu::baslangicAyi(const QString &ay, const QDate &bugun) {
    const QString buAy = djBuAy(std::nullopt, bugun);
    const std::optional<QDate> bas = djAyTarihi(ay);
    if (!bas)
        return buAy;
    const QString anahtar = djBuAy(*bas);
    return anahtar < buAy ? buAy : anahtar;
}

DjTopluPlanDurumu DjTopluPlanDurumu::yeni(const QString &ay, qint64 cariId, qint64 platformId,
                                          const QDate &bugun) {
    DjTopluPlanDurumu d;
    d.cariId = cariId;
    d.platformId = platformId;
    d.ay = baslangicAyi(ay, bugun);
    d.kurallar = {{QStringLiteral("post"), QStringLiteral("haftalik"), QStringLiteral("3")},
                  {QStringLiteral("story"), QStringLiteral("haftalik"), QStringLiteral("2")},
                  {QStringLiteral("reels"), QStringLiteral("aylik"), QStringLiteral("1")}};
    return d;
}

// Built from the parsed counts in list order, as in "2025-03|post:haftalik:3,story:haftalik:2", so
// swapping two rules also makes the preview stale.
QString DjTopluPlanDurumu::imza() const {
    QStringList l;
    for (const DjKural &k : kurallar)
        l << k.imza();
    return ay + QLatin1Char('|') + l.join(QLatin1Char(','));
}

QString DjTopluPlanDurumu::turEtiketi(const QString &tur, const DjSozluk &turler) {
    const QString e = djEtiket(turler, tur);
    return e.isEmpty() ? icerikTuruAdi(tur) : e;
}

std::optional<std::pair<QString, QString>> DjTopluPlanDurumu::onizlemeReddi(const DjSozluk &turler) const {
    if (kurallar.isEmpty())
        return std::pair{QStringLiteral("Kural yok"), QStringLiteral("En az bir kural ekleyin.")};
    // Weekly rules take 1 to 7 and monthly ones 1 to 31; a monthly "40" is answered with its
    // type's label and "ayda 1–31 arası olmalı."
    for (const DjKural &k : kurallar)
        if (!k.gecerli())
            return std::pair{QStringLiteral("Geçersiz adet"),
                             turEtiketi(k.tur, turler) + QStringLiteral(": ") + k.birim() +
                                 QStringLiteral(" 1–") + QString::number(k.enFazla()) +
                                 QStringLiteral(" arası olmalı.")};
    return std::nullopt;
}

std::optional<QString> DjTopluPlanDurumu::engel() const {
    if (cariId < 1)
        return QStringLiteral("Önce müşteri seçin");
    if (platformId < 1)
        return QStringLiteral("Önce platform seçin");
    // Must come before the two size checks: guncel() is true only with a preview present, so
    // onizleme can be dereferenced below.
    if (!guncel())
        return QStringLiteral("Önce \"Önizle\" ile tarihleri görün");
    if (onizleme->isEmpty())
        return QStringLiteral("Önizlemede satır yok");
    // 200 rows pass and 201 do not. The limit is also written out in the message, so both change
    // together.
    if (onizleme->size() > kEnFazlaSatir)
        return QStringLiteral("Tek seferde en fazla 200 plan oluşturulabilir");
    return std::nullopt;
}

// A date that cannot be read does not count as past, so such a row stays when past rows are
// removed.
bool DjTopluPlanDurumu::gecmis(const DjTopluPlanSatiri &s, const QDate &bugun) {
    const std::optional<QDate> gun = djGunOku(s.planlananTarih);
    return gun && djGecmisGun(*gun, bugun);
}

int DjTopluPlanDurumu::mukerrerSayisi() const {
    if (!onizleme)
        return 0;
    return int(
        std::count_if(onizleme->cbegin(), onizleme->cend(), [this](const auto &s) { return mukerrer(s); }));
}

int DjTopluPlanDurumu::gecmisSayisi(const QDate &bugun) const {
    if (!onizleme)
        return 0;
    return int(std::count_if(onizleme->cbegin(), onizleme->cend(),
                             [&bugun](const auto &s) { return gecmis(s, bugun); }));
}

// The signature stays as it is, so the thinned preview remains current; if no row is left, engel
// blocks on the empty list.
void DjTopluPlanDurumu::gecmisleriCikar(const QDate &bugun) {
    if (onizleme)
        onizleme->removeIf([&bugun](const DjTopluPlanSatiri &s) { return gecmis(s, bugun); });
}

void DjTopluPlanDurumu::satirCikar(int sira) {
    if (onizleme && sira >= 0 && sira < onizleme->size())
        onizleme->removeAt(sira);
}

QString DjTopluPlanDurumu::turOzeti(const QList<DjTopluPlanSatiri> &satirlar, const DjSozluk &turler) {
    // QHash has no order of its own, so sira remembers where each type first appeared: post,
    // story, post is listed as 2 posts, then 1 story.
    QStringList sira;
    QHash<QString, int> sayi;
    for (const DjTopluPlanSatiri &s : satirlar) {
        if (!sayi.contains(s.icerikTuru))
            sira << s.icerikTuru;
        ++sayi[s.icerikTuru];
    }
    QStringList l;
    for (const QString &t : std::as_const(sira))
        l << QString::number(sayi.value(t)) + QLatin1Char(' ') + turEtiketi(t, turler);
    return l.join(QStringLiteral(" · "));
}

bool DjTopluPlanDurumu::kuralEkle(const DjSozluk &turler) {
    if (kurallar.size() >= kEnFazlaKural)
        return false;
    // Stands when every type is already used, so a type can repeat; without a dictionary it is
    // "post".
    QString tur = turler.isEmpty() ? QStringLiteral("post") : turler.constFirst().first;
    for (const auto &[kod, etiket] : turler) {
        const bool kullanilmis = std::any_of(kurallar.cbegin(), kurallar.cend(),
                                             [&kod](const DjKural &k) { return k.tur == kod; });
        if (!kullanilmis) {
            tur = kod;
            break;
        }
    }
    kurallar.append({tur, QStringLiteral("haftalik"), QStringLiteral("1")});
    return true;
}

bool DjTopluPlanDurumu::kuralSil(int sira) {
    if (kurallar.size() <= 1 || sira < 0 || sira >= kurallar.size())
        return false;
    kurallar.removeAt(sira);
    return true;
}

// The signature comes from the caller and is not taken from imza() here: if the rules changed
// while the preview was being read, the two differ and the rows arrive stale. The sort is stable,
// so rows with equal day and hour keep the order they came in.
void DjTopluPlanDurumu::onizlemeKoy(QList<DjTopluPlanSatiri> satirlar, const QString &imzasi) {
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const DjTopluPlanSatiri &a, const DjTopluPlanSatiri &b) {
                         if (a.planlananTarih != b.planlananTarih)
                             return a.planlananTarih < b.planlananTarih;
                         return a.planlananSaat < b.planlananSaat;
                     });
    onizleme = std::move(satirlar);
    onizlemeImzasi = imzasi;
}

QString DjTopluPlanDurumu::mevcutAnahtari() const {
    if (cariId < 1 || platformId < 1)
        return {};
    return QStringLiteral("%1|%2|%3").arg(cariId).arg(platformId).arg(ay);
}

QHash<QString, int> DjTopluPlanDurumu::sayilar(const QList<DjPlan> &planlar, qint64 cariId,
                                               qint64 platformId) {
    QHash<QString, int> l;
    for (const DjPlan &p : planlar) {
        if (p.durum == u"iptal")
            continue;
        // An id of 0 means none was set, and such a plan counts for whichever client is asked; the
        // platform test below works alike.
        if (p.cariId != 0 && p.cariId != cariId)
            continue;
        if (p.platformId != 0 && p.platformId != platformId)
            continue;
        // Has to equal the key satirAnahtari builds, or no row would be marked: a post at
        // "2025-03-04 10:00" counts under "2025-03-04|post".
        ++l[gunAnahtari(p.planlananTarih) + QLatin1Char('|') + p.icerikTuru];
    }
    return l;
}

void DjTopluPlanDurumu::mevcutKoy(const QList<DjPlan> &planlar) {
    mevcut = sayilar(planlar, cariId, platformId);
}

QString DjTopluPlanDurumu::kaydetEtiketi() const {
    if (guncel() && !onizleme->isEmpty())
        return QString::number(onizleme->size()) + QStringLiteral(" Plan Oluştur");
    return QStringLiteral("Planları Oluştur");
}

Json DjTopluPlanDurumu::govde() const {
    Json satirlar = Json::array();
    if (onizleme)
        for (const DjTopluPlanSatiri &s : *onizleme)
            satirlar.push_back(s.toJson());
    return Json{{"cari_id", cariId}, {"platform_id", platformId}, {"satirlar", std::move(satirlar)}};
}

QString DjTopluPlanDurumu::onayMetni() const {
    return QString::number(onizleme ? onizleme->size() : 0) +
           QStringLiteral(" taslak plan ve takvim kaydı oluşturulacak.");
}

QStringList DjTopluPlanDurumu::onayMaddeleri(const QString &cariAdi, const QString &platformAdi,
                                             const DjSozluk &turler, const QDate &bugun) const {
    QStringList l{cariAdi + QStringLiteral(" · ") + platformAdi + QStringLiteral(" · ") + ayBasligi(ay),
                  turOzeti(onizleme.value_or(QList<DjTopluPlanSatiri>()), turler)};
    if (const int a = mukerrerSayisi(); a >= 1)
        l << QString::number(a) +
                 QStringLiteral(" satırda aynı gün ve türde mevcut plan var; mükerrer kayıt oluşabilir.");
    if (const int b = gecmisSayisi(bugun); b >= 1)
        l << QString::number(b) + QStringLiteral(" satırın tarihi geçmiş.");
    l << QStringLiteral(
        "Kayıtlar firmanın takvimine (tüm kullanıcılara görünür) etkinlik ve hatırlatma olarak eklenir.");
    return l;
}

QString DjTopluPlanDurumu::kayitMesaji(const DjKayit &kayit) {
    // Falls back on the number of returned ids when the reported count is below 1; the server's
    // text is used only when neither gives a number.
    qint64 eklenen = kayit.eklenen();
    if (eklenen < 1)
        eklenen = kayit.idler().size();
    if (eklenen >= 1)
        return QString::number(eklenen) + QStringLiteral(" taslak plan oluşturuldu");
    return kayit.mesaj.isEmpty() ? QStringLiteral("Planlar kaydedildi") : kayit.mesaj;
}

} // namespace tarvix
