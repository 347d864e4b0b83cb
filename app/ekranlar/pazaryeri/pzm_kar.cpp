/*
 * Computes the profit board from the server's answer. KpPano::json reads the channels, the days
 * with one KpSatir per channel, and the earlier periods. kpTabloHesapla then settles which
 * channels count, adds their rows day by day, lets KpEsikler choose how each day looks, and
 * compares the daily average with the earlier periods. When the answer hides profit, turnover
 * replaces the chosen measure throughout. The functions share no changing state: a new selection
 * or setting means computing the table again from the same KpPano.
 */
#include "app/ekranlar/pazaryeri/pzm_kar.h"
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Stands for a threshold that could not be read. Comparisons with it are false, and sayiMi tells
// it from a real number.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The position found here addresses both var_ and deger_; -1 means the name is not a known figure
// and must not be used as an index.
int indeks(QStringView a) {
    const auto &l = KpSatir::anahtarlar();
    for (int i = 0; i < KpSatir::kSayi; ++i)
        if (l[size_t(i)] == a)
            return i;
    return -1;
}

qint64 yuvarlaTam(double x) {
    return qint64(std::round(x)); // std::round is half away from zero
}

bool sayiMi(double x) {
    return std::isfinite(x);
}

// Checks the shape alone, so a month such as 13 passes; kpAyEtiketi tests the range itself.
const QRegularExpression &ayDeseni() {
    static const QRegularExpression r(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    return r;
}

// None means the period was not sent. A period that was sent may still have 0 days, which kpArtis
// refuses before dividing.
std::optional<KpKarsilastirma> karsilastirma(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    KpKarsilastirma k;
    k.gunSayisi = crI(azAlan(v, "gun_sayisi"));
    k.kanallar = kpKanalSatirlari(azAlan(v, "kanallar"));
    return k;
}

} // namespace

// The order ties each name to its place in the value arrays. kSayi has to equal the number of
// names: with fewer, the rest would be empty strings that match an empty key.
const std::array<QString, KpSatir::kSayi> &KpSatir::anahtarlar() {
    static const std::array<QString, kSayi> l{
        QStringLiteral("siparis"),      QStringLiteral("ciro"),      QStringLiteral("komisyon"),
        QStringLiteral("kargo_gideri"), QStringLiteral("hizmet"),    QStringLiteral("diger_masraf"),
        QStringLiteral("maliyet"),      QStringLiteral("kdv_farki"), QStringLiteral("stopaj"),
        QStringLiteral("gider_toplam"), QStringLiteral("ara_kar"),   QStringLiteral("net_kar"),
        QStringLiteral("maliyet_eksik")};
    return l;
}

KpSatir KpSatir::json(const Json &deger) {
    KpSatir s;
    const Json o = azM(deger);
    for (int i = 0; i < kSayi; ++i) {
        const std::string a = anahtarlar()[size_t(i)].toStdString();
        const auto it = o.find(a);
        // A missing or null figure is skipped, so var() can tell "not sent" from a figure sent as
        // 0, although operator[] gives 0 for both.
        if (it == o.end() || it->is_null())
            continue;
        s.var_[size_t(i)] = true;
        s.deger_[size_t(i)] = crD(*it);
    }
    return s;
}

// The starting point for sums: all figures count as present, so a total of no rows reads as zeros
// and not as missing data.
KpSatir KpSatir::bos() {
    KpSatir s;
    s.var_.fill(true);
    return s;
}

double KpSatir::operator[](QStringView a) const {
    const int i = indeks(a);
    return i < 0 || !var_[size_t(i)] ? 0.0 : deger_[size_t(i)];
}

bool KpSatir::var(QStringView a) const {
    const int i = indeks(a);
    return i >= 0 && var_[size_t(i)];
}

// Adds figure by figure, a missing one counting as 0, and marks all of them present. 5 plus a
// missing figure is 5, and the sum no longer shows that something was missing.
KpSatir KpSatir::arti(const KpSatir &o) const {
    KpSatir s = bos();
    for (size_t i = 0; i < size_t(kSayi); ++i)
        s.deger_[i] = (var_[i] ? deger_[i] : 0.0) + (o.var_[i] ? o.deger_[i] : 0.0);
    return s;
}

qint64 KpSatir::siparis() const {
    return yuvarlaTam((*this)[u"siparis"]);
}

qint64 KpSatir::maliyetEksik() const {
    return yuvarlaTam((*this)[u"maliyet_eksik"]);
}

KpGun KpGun::json(const Json &o) {
    static const QStringList kGunler{QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çar"),
                                     QStringLiteral("Per"), QStringLiteral("Cum"), QStringLiteral("Cmt"),
                                     QStringLiteral("Paz")};
    KpGun g;
    g.gun = crS(azAlan(o, "gun"));
    g.kanallar = kpKanalSatirlari(azAlan(o, "kanallar"));
    const QDate t = QDate::fromString(g.gun, Qt::ISODate);
    if (t.isValid())
        g.tarih = t;
    const QStringList p = g.gun.split(u'-');
    // A Monday the 4th of March is shown as "04.03 Pzt"; dayOfWeek() starts at 1 for Monday, hence
    // the -1. Text that is not a valid three-part date is shown as it came.
    g.etiket = p.size() == 3 && g.tarih ? p[2] + u'.' + p[1] + u' ' + kGunler[t.dayOfWeek() - 1] : g.gun;
    return g;
}

QStringList KpPano::tumKanallar() const {
    QStringList l;
    for (const KpKanal &k : kanallar)
        l << k.kod;
    return l;
}

const KpKanal *KpPano::kanal(const QString &kod) const {
    for (const KpKanal &k : kanallar)
        if (k.kod == kod)
            return &k;
    return nullptr;
}

KpPano KpPano::json(const Json &v) {
    KpPano p;
    const Json veri = azM(v);
    const Json &kanallar = azAlan(veri, "kanallar");
    // The order in which this object is walked becomes the channel order of the board, which
    // tumKanallar and the selection functions follow. An entry that is not an object still makes a
    // channel, named by its key.
    if (kanallar.is_object())
        for (auto it = kanallar.begin(); it != kanallar.end(); ++it) {
            KpKanal k;
            k.kod = QString::fromStdString(it.key());
            k.ad = it->is_object() ? crS(azAlan(*it, "ad")) : QString();
            if (k.ad.isEmpty())
                k.ad = k.kod;
            k.renk = kpRenk(it->is_object() ? azAlan(*it, "renk") : Json());
            p.kanallar << k;
        }
    for (const Json &g : crL(azAlan(veri, "gunler")))
        p.gunler << KpGun::json(g);
    p.onceki = karsilastirma(azAlan(veri, "onceki"));
    p.onceki3 = karsilastirma(azAlan(veri, "onceki3"));
    const Json &donemler = azAlan(veri, "donemler");
    if (donemler.is_object())
        for (auto it = donemler.begin(); it != donemler.end(); ++it)
            if (it->is_object())
                p.donemler.insert(QString::fromStdString(it.key()), KpSatir::json(*it));
    const Json &gizli = azAlan(veri, "gizli");
    const Json &karGor = azAlan(azAlan(veri, "izinler"), "kar_gor");
    // Profit is hidden by true, by 1 as a number or as text, or by a "kar_gor" that is exactly
    // false. The forms are listed separately because JSON values of different types do not compare
    // equal.
    p.gizli = gizli == Json(true) || (gizli.is_number() && gizli.get<double>() == 1) || gizli == Json("1") ||
              karGor == Json(false);
    return p;
}

// An argument without a value leaves the field alone, while an empty text is a value and
// overwrites it.
KpEsikAyari KpEsikAyari::kopya(std::optional<bool> acik, std::optional<QString> alan,
                               std::optional<QString> esik, std::optional<QString> bordo,
                               std::optional<QString> yesil, std::optional<bool> yalniz) const {
    KpEsikAyari a = *this;
    if (acik)
        a.acik = *acik;
    if (alan)
        a.alan = *alan;
    if (esik)
        a.esik = *esik;
    if (bordo)
        a.bordo = *bordo;
    if (yesil)
        a.yesil = *yesil;
    if (yalniz)
        a.yalniz = *yalniz;
    return a;
}

KpEsikAyari KpEsikAyari::json(const Json &v) {
    const Json o = azM(v);
    KpEsikAyari a;
    // The two flags have opposite defaults: thresholds are on unless the value is exactly false,
    // and the filter below is off unless it is exactly true.
    a.acik = azAlan(o, "acik") != Json(false);
    const Json &alan = azAlan(o, "alan");
    const QString al = alan.is_string() ? QString::fromStdString(alan.get<std::string>()) : QString();
    // The stored measure is accepted only if kpOlcutler lists it; otherwise the default measure
    // stays.
    for (const auto &[k, _] : kpOlcutler())
        if (k == al)
            a.alan = al;
    // The text is kept as it was written and parsed just to test it, so an unreadable threshold is
    // replaced by the default.
    const auto esik = [&o](const char *anahtar, const QString &varsayilan) {
        const QString t = crS(azAlan(o, anahtar));
        return !t.isEmpty() && sayiMi(kpSayi(t)) ? t : varsayilan;
    };
    a.esik = esik("deger", a.esik);
    a.bordo = esik("deger2", a.bordo);
    a.yesil = esik("deger3", a.yesil);
    a.yalniz = azAlan(o, "yalniz") == Json(true);
    return a;
}

const QList<std::pair<QString, QString>> &kpOlcutler() {
    static const QList<std::pair<QString, QString>> l{{QStringLiteral("net_kar"), QStringLiteral("Net kâr")},
                                                      {QStringLiteral("ara_kar"), QStringLiteral("Ara kâr")},
                                                      {QStringLiteral("ciro"), QStringLiteral("Ciro")}};
    return l;
}

QString kpOlcutKucuk(const QString &alan) {
    if (alan == u"ara_kar")
        return QStringLiteral("ara kâr");
    if (alan == u"ciro")
        return QStringLiteral("ciro");
    return QStringLiteral("net kâr");
}

// Parses the three texts once, so the per-day calls compare plain numbers. Each threshold may be
// NaN on its own, and the others still work.
KpEsikler::KpEsikler(const KpEsikAyari &a)
    : acik_(a.acik), esik_(kpSayi(a.esik)), bordo_(kpSayi(a.bordo)), yesil_(kpSayi(a.yesil)) {}

bool KpEsikler::esikAcik() const {
    return acik_ && sayiMi(esik_);
}

// The lower limit must be strictly below the upper one: the colour position is divided by their
// difference, which would otherwise be zero or negative.
bool KpEsikler::tonAcik() const {
    return acik_ && sayiMi(bordo_) && sayiMi(yesil_) && bordo_ < yesil_;
}

bool KpEsikler::altinda(double x) const {
    return esikAcik() && x < esik_;
}

KpSatirGorunumu KpEsikler::satir(bool haftaSonu, double x) const {
    KpSatirGorunumu g;
    // The order of the branches decides: solid green, then solid burgundy, then the blended tone,
    // then the plain weekday or weekend look. Solid colours hide the weekend background.
    if (acik_ && sayiMi(yesil_) && x >= yesil_) {
        g.zemin = QColor::fromRgba(P::yesil700);
        g.koyu = true;
        g.altinda = altinda(x);
        // Can be true here only if the burgundy limit lies above the green one. With burgundy
        // 3000, green 1000 and x = 2000 the row is drawn green and counts in both groups.
        g.bordo = sayiMi(bordo_) && x < bordo_;
        g.yesil = true;
    } else if (acik_ && sayiMi(bordo_) && x < bordo_) {
        g.zemin = pzmFinansRengi(PzmFinansRengi::bordo);
        g.koyu = true;
        g.altinda = altinda(x);
        g.bordo = true;
    } else if (tonAcik() && bordo_ <= x && x < yesil_) {
        // Maps the amount to 0..1 between the limits: with 1000 and 3000, x = 1500 gives 0.25. The
        // tone takes the row's background, so a weekend is marked on the label.
        g.zemin = kpTonRenk((x - bordo_) / (yesil_ - bordo_));
        if (haftaSonu)
            g.etiketZemin = QColor::fromRgba(P::amber200);
        g.kirmiziCizgi = g.altinda = altinda(x);
    } else if (!haftaSonu) {
        if (altinda(x)) {
            g.zemin = QColor::fromRgba(P::kirmizi50);
            g.kirmiziCizgi = g.altinda = true;
        }
    } else {
        g.zemin = pzmFinansRengi(PzmFinansRengi::haftaSonu);
        g.kirmiziCizgi = g.altinda = altinda(x);
    }
    return g;
}

// Gives the average the same bands as a day, without the weekend rules. Between the limits it gets
// a separate edge colour and fill; outside the bands, or with thresholds off, it gets the default
// look.
KpOrtalamaGorunumu KpEsikler::ortalama(double x) const {
    if (acik_ && sayiMi(bordo_) && x < bordo_)
        return {true, pzmFinansRengi(PzmFinansRengi::bordo), pzmFinansRengi(PzmFinansRengi::bordo)};
    if (acik_ && sayiMi(yesil_) && x >= yesil_)
        return {true, QColor::fromRgba(P::yesil700), QColor::fromRgba(P::yesil700)};
    if (tonAcik() && bordo_ <= x && x < yesil_) {
        const double t = (x - bordo_) / (yesil_ - bordo_);
        return {false, kpTonKenar(t), kpTonRenk(t)};
    }
    return {};
}

QString KpArtis::yazi() const {
    // The 0.05 limit matches the single decimal shown: 0.04 prints as zero and so carries no sign.
    // The number is printed without its own sign because isaret already holds it.
    const QString isaret = yuzde > 0.05    ? QStringLiteral("+")
                           : yuzde < -0.05 ? QStringLiteral("\u2212")
                                           : QString();
    return isaret + u'%' + crSayi(std::abs(yuzde), 1);
}

// Gives, for example, "3 / 30 gün eşiğin altında · 1 bordo"; the colour counts are left out at
// zero, and without an active threshold the text is empty.
QString KpTablo::sayac() const {
    if (!esikAcik)
        return {};
    QString s = QStringLiteral("%1 / %2 gün eşiğin altında").arg(altindaSayisi).arg(gunSayisi);
    if (bordoSayisi >= 1)
        s += QStringLiteral(" · %1 bordo").arg(bordoSayisi);
    if (yesilSayisi >= 1)
        s += QStringLiteral(" · %1 yeşil").arg(yesilSayisi);
    return s;
}

// The zero padding is needed by kpAyKaydir, which compares months as text.
QString kpAyMetni(const QDate &t) {
    return QStringLiteral("%1-%2").arg(t.year(), 4, 10, QChar(u'0')).arg(t.month(), 2, 10, QChar(u'0'));
}

QString kpAyKaydir(const QString &ay, int n, const QString &enSon) {
    const QRegularExpressionMatch m = ayDeseni().match(ay);
    if (!m.hasMatch())
        return enSon;
    // Counting from January lets addMonths handle the year change: month 01 with n = -1 adds -1
    // and lands on December of the year before.
    const QDate ilk = QDate(m.captured(1).toInt(), 1, 1).addMonths(m.captured(2).toInt() - 1 + n);
    const QString s = kpAyMetni(ilk);
    // Padded year-month texts sort like dates, so this comparison stops the result at enSon, given
    // that enSon has the same form.
    return s < enSon ? s : enSon;
}

QString kpAyEtiketi(const QString &ay) {
    static const QStringList kAylar{
        QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
        QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
        QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    const QRegularExpressionMatch m = ayDeseni().match(ay);
    if (!m.hasMatch())
        return ay;
    const int a = m.captured(2).toInt();
    if (a < 1 || a > 12)
        return ay;
    return kAylar[a - 1] + u' ' + m.captured(1);
}

// Text the reader refuses becomes NaN instead of 0, because 0 is a valid threshold.
double kpSayi(const QString &metin) {
    // The kit's one reader, a minus too; a point before one or two digits is the decimal point,
    // as a stored threshold ("1000.5") and a typed one have always read.
    DpxSayiKurali kural = pzmSayiKurali(2, true);
    kural.enAz = -1e15;
    kural.enCok = 1e15;
    return dpxSayiOku(metin, kural).value_or(kNan);
}

QColor kpRenk(const Json &deger) {
    static const QRegularExpression kHex(QStringLiteral("^#[0-9a-fA-F]{3,8}$"));
    const QColor gri(P::gri400);
    const QString t = crMetin(deger);
    if (!kHex.match(t).hasMatch())
        return gri;
    QString h = t.mid(1);
    // Short forms are doubled digit by digit, then the alpha pair moves from the end to the front,
    // where QRgb expects it: "#f80c" becomes "ff8800cc" and then "ccff8800". Five or seven digits
    // pass the pattern but end in grey.
    if (h.size() == 3 || h.size() == 4) {
        QString g;
        for (const QChar c : std::as_const(h))
            g += QString(2, c);
        h = g;
    }
    if (h.size() == 6)
        h = QStringLiteral("FF") + h;
    else if (h.size() == 8)
        h = h.right(2) + h.left(6);
    else
        return gri;
    return QColor::fromRgba(QRgb(h.toUInt(nullptr, 16)));
}

// Moves the hue from 0 (red) to 130 (green) while the lightness falls from 0.90 to 0.82. At t =
// 0.5 the hue is 65 and the lightness 0.86.
QColor kpTonRenk(double t) {
    t = std::clamp(t, 0.0, 1.0);
    const int ton = int(std::floor(130 * t + 0.5));
    const double isik = std::floor(90 - 8 * t + 0.5) / 100;
    return QColor::fromHslF(float(ton / 360.0), 0.85f, float(isik));
}

// Uses the same hue formula as kpTonRenk so that edge and fill match; change both together.
QColor kpTonKenar(double t) {
    t = std::clamp(t, 0.0, 1.0);
    const int ton = int(std::floor(130 * t + 0.5));
    return QColor::fromHslF(float(ton / 360.0), 0.55f, 0.62f);
}

KpKanalSatirlari kpKanalSatirlari(const Json &deger) {
    KpKanalSatirlari m;
    if (!deger.is_object())
        return m;
    for (auto it = deger.begin(); it != deger.end(); ++it)
        m.insert(QString::fromStdString(it.key()), KpSatir::json(*it));
    return m;
}

QStringList kpSeciliKanallar(const KpPano &pano, const KpSecim &secim) {
    const QStringList hepsi = pano.tumKanallar();
    if (!secim)
        return hepsi;
    QStringList l;
    for (const QString &k : hepsi)
        if (secim->contains(k))
            l << k;
    // A selection that names none of the board's channels, such as one kept from other data,
    // counts as all. The result is empty only if the board has no channels, and it follows the
    // board's order.
    return l.isEmpty() ? hepsi : l;
}

// An empty key stands for "all", and so does a result without a value. With channels A, B and C
// all shown, tapping A leaves A alone, then B adds B, then C completes the set and returns to
// "all". Tapping the last chosen channel also returns to "all".
KpSecim kpCipDokun(const KpPano &pano, const KpSecim &secim, const QString &kod) {
    if (kod.isEmpty())
        return std::nullopt;
    const QStringList hepsi = pano.tumKanallar();
    QStringList l = kpSeciliKanallar(pano, secim);
    // With everything shown, the tap has to start a new selection; otherwise it would remove the
    // tapped channel from the full set.
    if (!secim || l.size() == hepsi.size())
        l.clear();
    if (l.contains(kod))
        l.removeAll(kod);
    else
        l << kod;
    if (!l.isEmpty() && l.size() < hepsi.size())
        return l;
    return std::nullopt;
}

// Covers all channels whatever is selected, and a channel without any day still gets an entry, so
// each chip finds its total.
QHash<QString, KpCipToplami> kpCipToplamlari(const KpPano &pano) {
    const QString olcut = pano.gizli ? QStringLiteral("ciro") : QStringLiteral("net_kar");
    QHash<QString, KpCipToplami> m;
    for (const KpKanal &k : pano.kanallar) {
        KpCipToplami t;
        for (const KpGun &g : pano.gunler) {
            const auto it = g.kanallar.constFind(k.kod);
            if (it == g.kanallar.constEnd())
                continue;
            t.deger += (*it)[olcut];
            t.eksik += it->maliyetEksik();
        }
        m.insert(k.kod, t);
    }
    return m;
}

KpSatir kpBirlesik(const KpKanalSatirlari &satirlar, const QStringList &kodlar) {
    KpSatir s = KpSatir::bos();
    for (const QString &k : kodlar)
        if (const auto it = satirlar.constFind(k); it != satirlar.constEnd())
            s = s.arti(*it);
    return s;
}

// Compares daily averages and not sums, so periods of different length can be set side by side.
// None is returned when the earlier period gives no usable base.
std::optional<KpArtis> kpArtis(const std::optional<KpKarsilastirma> &k, const QStringList &kodlar,
                               const QString &alan, const QString &etiket, double ortalama) {
    if (!k || k->gunSayisi <= 0)
        return std::nullopt;
    const double b = kpBirlesik(k->kanallar, kodlar)[alan] / double(k->gunSayisi);
    if (!std::isfinite(b) || std::abs(b) < 0.005)
        return std::nullopt;
    KpArtis a;
    // Dividing by the absolute base keeps the sign meaningful for losses: from -100 to -50 is +50
    // %.
    a.yuzde = (ortalama - b) / std::abs(b) * 100;
    const double c = std::clamp(a.yuzde, -50.0, 50.0);
    // The percentage is limited to ±50 and scaled to ±90 degrees, with a rise giving a negative
    // angle: +20 % gives -36, and +80 % gives -90.
    a.aci = -int(std::floor(1.8 * c + 0.5));
    a.oncekiOrtalama = b;
    a.etiket = etiket;
    return a;
}

KpTablo kpTabloHesapla(const KpPano &pano, const KpSecim &secim, const KpEsikAyari &ayar) {
    KpTablo t;
    const QStringList kodlar = kpSeciliKanallar(pano, secim);
    t.alan = pano.gizli ? QStringLiteral("ciro") : ayar.alan;
    t.gizli = pano.gizli;
    const KpEsikler esikler(ayar);
    t.toplam = KpSatir::bos();
    QList<KpSatir> toplamlar;
    bool diger = false;
    for (const KpGun &g : pano.gunler) {
        const KpSatir s = kpBirlesik(g.kanallar, kodlar);
        t.toplam = t.toplam.arti(s);
        // Tested day by day, because amounts of +5 and -5 would cancel out in the total and hide a
        // column that has content.
        diger = diger || std::abs(s[u"diger_masraf"]) >= 0.005;
        toplamlar << s;
    }
    for (qsizetype i = 0; i < pano.gunler.size(); ++i) {
        const KpGun &g = pano.gunler[i];
        const double x = toplamlar[i][t.alan];
        const bool altinda = esikler.altinda(x);
        if (altinda)
            ++t.altindaSayisi;
        // Without a readable threshold the filter has no effect. Days below it are counted before
        // this step; the burgundy and green counts cover the rows that remain.
        if (esikler.esikAcik() && ayar.yalniz && !altinda)
            continue;
        KpTabloSatiri r;
        r.gun = g;
        r.satir = toplamlar[i];
        // Saturday is 6 and Sunday 7. A day whose date could not be read is treated as a weekday.
        const bool haftaSonu = g.tarih && g.tarih->dayOfWeek() >= 6;
        r.gorunum = esikler.satir(haftaSonu, x);
        // With a single channel selected the list would repeat the same entry on each row, so it
        // stays empty.
        if (kodlar.size() >= 2)
            for (const QString &k : kodlar)
                if (g.kanallar.contains(k))
                    r.kanallar << k;
        t.bordoSayisi += r.gorunum.bordo;
        t.yesilSayisi += r.gorunum.yesil;
        t.satirlar << std::move(r);
    }
    t.gunSayisi = int(pano.gunler.size());
    // Divides by all days of the board, including those the filter hid, so switching the filter
    // does not move the average.
    t.ortalama = t.gunSayisi ? t.toplam[t.alan] / t.gunSayisi : 0.0;
    t.digerVar = diger && !pano.gizli;
    t.esikAcik = esikler.esikAcik();
    // Without days the average is 0, which would appear as a 100 % fall against a profitable
    // earlier period.
    if (t.gunSayisi >= 1) {
        t.oncekiAy = kpArtis(pano.onceki, kodlar, t.alan, QStringLiteral("önceki aya göre"), t.ortalama);
        t.onceki3Ay = kpArtis(pano.onceki3, kodlar, t.alan, QStringLiteral("önceki 3 aya göre"), t.ortalama);
    }
    return t;
}

QString kpEksikMetni(qint64 n) {
    return QString::number(n) +
           QStringLiteral(" siparişte ürün maliyeti eksik — kâr olduğundan yüksek görünür");
}

} // namespace tarvix
