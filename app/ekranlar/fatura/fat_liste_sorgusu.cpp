/*
 * Converts the invoice list's filter between a route's decoded query, a plain value and the JSON
 * query for the server. rotadan trims what it reads and drops values that fail its checks, so the
 * writers rotaya and sorgu mostly test for emptiness and leave defaults out. The period stays a
 * symbolic key in the value; faturaAraligi turns it into dates when a request is built, so one
 * filter follows the calendar. Edits go through kopya or temiz, which return a new value.
 */
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_veri.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace tarvix {

namespace {

// The first key with a non-blank value wins, so the order of the keys is their precedence: an
// empty "status" still lets "durum" answer.
QString oku(const QHash<QString, QString> &s, std::initializer_list<const char *> anahtarlar) {
    for (const char *k : anahtarlar)
        if (const QString v = s.value(QString::fromLatin1(k)).trimmed(); !v.isEmpty())
            return v;
    return {};
}

bool anahtarMi(const QList<std::pair<QString, QString>> &liste, const QString &k) {
    return std::any_of(liste.begin(), liste.end(), [&](const auto &p) { return p.first == k; });
}

// The space is spared from percent encoding so that it can become '+' afterwards. A literal plus
// is already "%2B" by then, which keeps the two apart: "a b+c" gives "a+b%2Bc".
QString kodla(const QString &metin) {
    return QString::fromLatin1(QUrl::toPercentEncoding(metin, " ")).replace(u' ', u'+');
}

} // namespace

const QList<std::pair<QString, QString>> &FatListeSorgusu::donemler() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("bu_ay"), QStringLiteral("Bu ay")},
        {QStringLiteral("gecen_ay"), QStringLiteral("Geçen ay")},
        {QStringLiteral("son_3_ay"), QStringLiteral("Son 3 ay")},
        {QStringLiteral("bu_yil"), QStringLiteral("Bu yıl")},
        {QStringLiteral("tumu"), QStringLiteral("Tüm zamanlar")},
        {QStringLiteral("ozel"), QStringLiteral("Özel fatura tarihi")},
    };
    return k;
}

const QList<std::pair<QString, QString>> &FatListeSorgusu::siralamalar() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("olusturma_azalan"), QStringLiteral("Oluşturma (yeni → eski)")},
        {QStringLiteral("tarih_azalan"), QStringLiteral("Fatura tarihi (yeni → eski)")},
        {QStringLiteral("tarih_artan"), QStringLiteral("Fatura tarihi (eski → yeni)")},
        {QStringLiteral("tutar_azalan"), QStringLiteral("Tutar (büyük → küçük)")},
        {QStringLiteral("tutar_artan"), QStringLiteral("Tutar (küçük → büyük)")},
        {QStringLiteral("no_artan"), QStringLiteral("Fatura no (A → Z)")},
        {QStringLiteral("no_azalan"), QStringLiteral("Fatura no (Z → A)")},
    };
    return k;
}

// Checks the shape, not the calendar: a month of 13 passes, while a month written without its
// leading zero gives "".
QString FatListeSorgusu::tarih(const QString &metin) {
    static const QRegularExpression kGun(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString t = metin.trimmed();
    return kGun.match(t).hasMatch() ? t : QString();
}

FatListeSorgusu FatListeSorgusu::rotadan(const QString &yolKalani, const QHash<QString, QString> &s) {
    static const QRegularExpression kDurumKod(QStringLiteral("^[A-Z0-9_]{1,20}$"));
    FatListeSorgusu r;
    r.yon = fatYon(Json(yolKalani.toStdString()));
    const QString durum = oku(s, {"status", "durum"}).toUpper();
    const QString onay = oku(s, {"approval_status", "onay"}).toUpper();
    bool sayiMi = false;
    // Empty or non-numeric text clears sayiMi and yields 0. Negative ids are turned to 0 further
    // down, and 0 means no filter on this field.
    const qint64 cari = oku(s, {"cari_id"}).toLongLong(&sayiMi);
    const QString bas = tarih(oku(s, {"start_date", "fatura_bas"}));
    const QString bit = tarih(oku(s, {"end_date", "fatura_bit"}));
    const QString cip = oku(s, {"tip", "tip_cipi"}).toLower();
    const QString siralama = oku(s, {"siralama"});
    const QString donem = oku(s, {"donem"});
    // The first matching rule sets the period: explicit dates, then a cari, status or approval
    // filter, which looks at all time, then all_months, then a known preset. So
    // "cari_id=5&donem=gecen_ay" gives "tumu". "donem=ozel" without a usable date falls back to
    // "bu_ay", because there is no range to apply.
    if (!bas.isEmpty() || !bit.isEmpty())
        r.donem = QStringLiteral("ozel");
    else if ((sayiMi && cari > 0) || !durum.isEmpty() || !onay.isEmpty())
        r.donem = QStringLiteral("tumu");
    else if (s.value(QStringLiteral("all_months")).trimmed() == u"1")
        r.donem = QStringLiteral("tumu");
    else if (anahtarMi(donemler(), donem))
        r.donem = donem == u"ozel" ? QStringLiteral("bu_ay") : donem;
    else
        r.donem = QStringLiteral("bu_ay");
    r.q = oku(s, {"q"});
    r.faturaNo = oku(s, {"invoice_number", "fatura_no"});
    r.vkn = oku(s, {"sender_tax_id", "vkn"});
    r.tip = oku(s, {"invoice_type"}).toUpper();
    r.senaryo = oku(s, {"scenario", "senaryo"}).toUpper();
    // This filter exists for outgoing invoices and onay for incoming ones. A value that belongs to
    // the other direction is dropped here, so filtreVar does not count it.
    r.tipCipi = r.yon == u"giden" && (cip == u"efatura" || cip == u"earsiv") ? cip : QString();
    // Tests the form of the code, not a list of known ones: 1 to 20 capitals, digits or
    // underscores.
    r.durum = kDurumKod.match(durum).hasMatch() ? durum : QString();
    r.onay = r.yon == u"gelen" && (onay == u"PENDING" || onay == u"APPROVED" || onay == u"REJECTED")
                 ? onay
                 : QString();
    const QString kaynak = oku(s, {"source", "kaynak"}).toUpper();
    r.kaynak = kaynak == u"MANUAL" || kaynak == u"INTEGRATION" ? kaynak : QString();
    r.cariId = sayiMi && cari >= 1 ? cari : 0;
    // Keeps the rule that invoice dates are set only under "ozel". One of the two may stay empty,
    // which leaves that end open.
    if (r.donem == u"ozel") {
        r.faturaBas = bas;
        r.faturaBit = bit;
    }
    r.olusturmaBas = tarih(oku(s, {"olusturma_bas"}));
    r.olusturmaBit = tarih(oku(s, {"olusturma_bit"}));
    r.siralama = anahtarMi(siralamalar(), siralama) ? siralama : QStringLiteral("olusturma_azalan");
    return r;
}

// Pairs are appended in a fixed order, so equal filters give the same text. Defaults are left out:
// an untouched incoming filter becomes just "/faturalar/gelen".
QString FatListeSorgusu::rotaya() const {
    QList<std::pair<QString, QString>> k;
    const auto ekle = [&k](const char *a, const QString &v) {
        k.append({QString::fromLatin1(a), v});
    };
    if (cariId > 0)
        ekle("cari_id", QString::number(cariId));
    if (!durum.isEmpty())
        ekle("status", durum);
    if (!onay.isEmpty() && yon == u"gelen")
        ekle("approval_status", onay);
    if (!tipCipi.isEmpty() && yon == u"giden")
        ekle("tip", tipCipi);
    if (!faturaNo.isEmpty())
        ekle("invoice_number", faturaNo);
    if (!senaryo.isEmpty())
        ekle("scenario", senaryo);
    if (!tip.isEmpty())
        ekle("invoice_type", tip);
    if (!kaynak.isEmpty())
        ekle("source", kaynak);
    if (!vkn.isEmpty())
        ekle("sender_tax_id", vkn);
    if (donem == u"ozel" && !faturaBas.isEmpty())
        ekle("start_date", faturaBas);
    if (donem == u"ozel" && !faturaBit.isEmpty())
        ekle("end_date", faturaBit);
    // Each kind of period has its own spelling: all time is all_months=1, a custom range is its
    // dates, the current month is the absence of a period, and the other presets use "donem".
    if (donem == u"tumu")
        ekle("all_months", QStringLiteral("1"));
    if (donem != u"tumu" && donem != u"ozel" && donem != u"bu_ay")
        ekle("donem", donem);
    if (!q.isEmpty())
        ekle("q", q);
    if (!olusturmaBas.isEmpty())
        ekle("olusturma_bas", olusturmaBas);
    if (!olusturmaBit.isEmpty())
        ekle("olusturma_bit", olusturmaBit);
    if (siralama != u"olusturma_azalan")
        ekle("siralama", siralama);
    QString rota = QStringLiteral("/faturalar/") + yon;
    if (k.isEmpty())
        return rota;
    QStringList ciftler;
    for (const auto &[a, v] : k)
        ciftler << kodla(a) + u'=' + kodla(v);
    return rota + u'?' + ciftler.join(u'&');
}

std::pair<QString, QString> FatListeSorgusu::faturaAraligi(const QDate &bugun) const {
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    // Going one month on and one day back finds the last day whatever the month's length, leap
    // years included.
    const QDate aySonu = ayBasi.addMonths(1).addDays(-1);
    if (donem == u"bu_ay")
        return {crGun(ayBasi), crGun(aySonu)};
    if (donem == u"gecen_ay")
        return {crGun(ayBasi.addMonths(-1)), crGun(ayBasi.addDays(-1))};
    // The current month counts as one of the three: any day in March gives January 1 to March 31,
    // and January reaches back to November of the year before.
    if (donem == u"son_3_ay")
        return {crGun(ayBasi.addMonths(-2)), crGun(aySonu)};
    if (donem == u"bu_yil")
        return {QString::number(bugun.year()) + QStringLiteral("-01-01"),
                QString::number(bugun.year()) + QStringLiteral("-12-31")};
    if (donem == u"ozel")
        return {faturaBas, faturaBit};
    // "tumu" ends here with two empty strings, which sorgu takes as no date bound.
    return {};
}

// The server's names differ from the route's: "invoice_number" there is "fatura_no" here,
// "sender_tax_id" is "vkn". Free text is cut to a maximum length before it is sent.
Json FatListeSorgusu::sorgu(int sayfa, int limit, bool sayac, bool toplam, const QDate &bugun) const {
    Json s = Json::object();
    const auto koy = [&s](const char *k, const QString &v) {
        s[k] = v.toStdString();
    };
    koy("yon", yon);
    if (!q.isEmpty())
        koy("q", fatKirp(q, 200));
    if (!faturaNo.isEmpty())
        koy("fatura_no", fatKirp(faturaNo, 50));
    if (!vkn.isEmpty())
        koy("vkn", fatKirp(vkn, 100));
    if (!tip.isEmpty())
        koy("tip", tip);
    if (!senaryo.isEmpty())
        koy("senaryo", senaryo);
    if (!tipCipi.isEmpty() && yon == u"giden")
        koy("tip_cipi", tipCipi);
    if (!durum.isEmpty())
        koy("durum", durum);
    if (!onay.isEmpty() && yon == u"gelen")
        koy("onay", onay);
    if (!kaynak.isEmpty())
        koy("kaynak", kaynak);
    if (cariId > 0)
        s["cari_id"] = cariId;
    const auto [bas, bit] = faturaAraligi(bugun);
    if (!bas.isEmpty())
        koy("fatura_bas", bas);
    if (!bit.isEmpty())
        koy("fatura_bit", bit);
    if (!olusturmaBas.isEmpty())
        koy("olusturma_bas", olusturmaBas);
    if (!olusturmaBit.isEmpty())
        koy("olusturma_bit", olusturmaBit);
    if (siralama != u"olusturma_azalan")
        koy("siralama", siralama);
    s["sayfa"] = sayfa;
    // Forces the page size into 1 to 200: 0 becomes 1 and 500 becomes 200.
    s["limit"] = std::clamp(limit, 1, 200);
    if (sayac)
        s["sayac"] = 1;
    if (toplam)
        s["toplam"] = 1;
    return s;
}

// An unset optional keeps the field, while one holding "" clears it.
FatListeSorgusu FatListeSorgusu::kopya(const Degisiklik &d) const {
    FatListeSorgusu r = *this;
    if (d.cariId)
        r.cariId = *d.cariId;
    const auto al = [](QString &alan, const std::optional<QString> &v) {
        if (v)
            alan = *v;
    };
    al(r.donem, d.donem);
    al(r.durum, d.durum);
    al(r.faturaNo, d.faturaNo);
    al(r.kaynak, d.kaynak);
    al(r.olusturmaBas, d.olusturmaBas);
    al(r.olusturmaBit, d.olusturmaBit);
    al(r.onay, d.onay);
    al(r.q, d.q);
    al(r.senaryo, d.senaryo);
    al(r.siralama, d.siralama);
    al(r.tip, d.tip);
    al(r.tipCipi, d.tipCipi);
    al(r.vkn, d.vkn);
    // Runs after the new period is in place, since the dates depend on it. Leaving "ozel" clears
    // them even if the change carries dates; otherwise two filters with the same effect would
    // compare unequal.
    if (r.donem != u"ozel") {
        r.faturaBas.clear();
        r.faturaBit.clear();
    } else {
        al(r.faturaBas, d.faturaBas);
        al(r.faturaBit, d.faturaBit);
    }
    return r;
}

// Keeps the direction and the sort order; the period returns to "bu_ay" with the rest.
FatListeSorgusu FatListeSorgusu::temiz() const {
    FatListeSorgusu r;
    r.yon = yon;
    r.siralama = siralama;
    return r;
}

// Direction and sort order do not count as filters, so the result of temiz gives false. The
// invoice dates need no test, because they come with "ozel", which already differs from "bu_ay".
bool FatListeSorgusu::filtreVar() const {
    return !q.isEmpty() || !faturaNo.isEmpty() || !vkn.isEmpty() || !tip.isEmpty() || !senaryo.isEmpty() ||
           !tipCipi.isEmpty() || !durum.isEmpty() || !onay.isEmpty() || !kaynak.isEmpty() || cariId > 0 ||
           donem != u"bu_ay" || !olusturmaBas.isEmpty() || !olusturmaBit.isEmpty();
}

// Takes in the same fields as the defaulted equality, so equal filters hash alike.
size_t qHash(const FatListeSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.yon, s.q, s.faturaNo, s.vkn, s.tip, s.senaryo, s.tipCipi, s.durum, s.onay,
                      s.kaynak, s.cariId, s.donem, s.faturaBas, s.faturaBit, s.olusturmaBas, s.olusturmaBit,
                      s.siralama);
}

} // namespace tarvix
