/*
 * Reads loosely shaped report answers, formats their figures and dates, and keeps the period
 * selections the reports share. The value readers build on rpAl, which picks the first key holding
 * something; they differ in how they convert it. Current dates come from rpSimdi, so replacing the
 * clock also moves the presets and the highest year allowed. Selections are built from route
 * values or presets, turned back into queries, and held in two state objects that signal real
 * changes only.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

// The single clock hook, written by rpSaatAyarla and read by rpSimdi. It is empty until one is
// set.
std::function<QDateTime()> &saat() {
    static std::function<QDateTime()> s;
    return s;
}

QString virgulSonuKirp(QString t) {
    // Without a comma the zeros belong to the whole number: "100" must not shrink to "1". With
    // one, "2,50" becomes "2,5" and "3,00" becomes "3".
    if (!t.contains(u','))
        return t;
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u','))
        t.chop(1);
    return t;
}

// A route's number, read as the lenient whole-number reader does; 0 when it cannot be read.
qint64 okunanSayi(const QString &metin) {
    return crI(Json(metin.trimmed().toStdString()));
}

} // namespace

// The pointer leads into obj itself, so it is valid only while obj lives and is not changed. 0 and
// false count as values and end the search.
const Json *rpAl(const Json &obj, RpAnahtarlar anahtarlar) {
    if (!obj.is_object())
        return nullptr;
    for (const std::string_view a : anahtarlar) {
        const auto it = obj.find(a);
        if (it == obj.end() || it->is_null())
            continue;
        // A blank text is passed over so that a later key can still answer.
        if (it->is_string() && QString::fromStdString(it->get<std::string>()).trimmed().isEmpty())
            continue;
        return &*it;
    }
    return nullptr;
}

QString rpS(const Json &obj, RpAnahtarlar anahtarlar) {
    const Json *v = rpAl(obj, anahtarlar);
    return v ? crS(*v) : QString();
}

qint64 rpI(const Json &obj, RpAnahtarlar anahtarlar) {
    const Json *v = rpAl(obj, anahtarlar);
    return v ? crI(*v) : 0;
}

double rpD(const Json &obj, RpAnahtarlar anahtarlar) {
    const Json *v = rpAl(obj, anahtarlar);
    if (!v)
        return 0;
    if (v->is_number())
        return v->get<double>();
    const QString t = crS(*v);
    // The Turkish reading goes first, so a text that both readers accept takes its Turkish value.
    if (const std::optional<double> tr = crSayiOku(t))
        return *tr;
    return crD(Json(t.toStdString()));
}

std::optional<double> rpDn(const Json &obj, RpAnahtarlar anahtarlar) {
    // Separates "nothing sent" from a sent 0, which rpD alone would both return as 0.
    if (!rpAl(obj, anahtarlar))
        return std::nullopt;
    return rpD(obj, anahtarlar);
}

bool rpVar(const Json &obj, RpAnahtarlar anahtarlar) {
    if (!obj.is_object())
        return false;
    for (const std::string_view a : anahtarlar)
        if (const auto it = obj.find(a); it != obj.end() && !it->is_null())
            return true;
    return false;
}

QString rpTl(double x) {
    return crPara(x, QStringLiteral("TRY"));
}

QString rpAdet(qint64 n) {
    return crSayi(double(n), 0);
}

QString rpKisaSayi(double x) {
    if (x == 0 || std::isnan(x))
        return crSayi(0, 0);
    // The sign is set aside so that the size limits work on the magnitude; -1500 gives "-1,5 B".
    const QString isaret = x < 0 ? QStringLiteral("-") : QString();
    const double b = std::abs(x);
    double v = b;
    QString ek;
    if (b >= 1e9) {
        v = b / 1e9;
        ek = QStringLiteral(" Mr");
    } else if (b >= 1e6) {
        v = b / 1e6;
        ek = QStringLiteral(" Mn");
    } else if (b >= 1e3) {
        v = b / 1e3;
        ek = QStringLiteral(" B");
    }
    // Decimals shrink as the scaled value grows: 1234 gives "1,23 B", 12345 gives "12,3 B" and
    // 123456 gives "123 B".
    const int ondalik = v < 10 ? 2 : v < 100 ? 1 : 0;
    return isaret + virgulSonuKirp(crSayi(v, ondalik)) + ek;
}

QString rpYuzde(double x) {
    QString t = crSayi(x, 1);
    if (t.endsWith(QStringLiteral(",0")))
        t.chop(2);
    return u'%' + t;
}

void rpSaatAyarla(std::function<QDateTime()> s) {
    saat() = std::move(s);
}

QDateTime rpSimdi() {
    // The first pair of brackets fetches the hook and the second calls it.
    return saat() ? saat()() : QDateTime::currentDateTime();
}

QDate rpBugun() {
    return rpSimdi().date();
}

int rpEnCokYil() {
    // One year ahead of the clock's year; the VAT selection uses it as its upper limit.
    return rpBugun().year() + 1;
}

std::optional<QDate> rpGunOku(const QString &metin) {
    static const QRegularExpression kBicim(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    const QRegularExpressionMatch m = kBicim.match(metin.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate gun(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks only the digits, so "2025-02-30" gets this far and is refused here.
    if (!gun.isValid())
        return std::nullopt;
    return gun;
}

QString rpGun(const QDate &gun) {
    return gun.toString(QStringLiteral("yyyy-MM-dd"));
}

QString rpGunTr(const QDate &gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

QString rpHazirEtiketi(RpHazir hazir) {
    switch (hazir) {
    case RpHazir::yilBasi:
        return QStringLiteral("Yıl Başından");
    case RpHazir::buAy:
        return QStringLiteral("Bu Ay");
    case RpHazir::buYil:
        return QStringLiteral("Bu Yıl");
    case RpHazir::son90:
        return QStringLiteral("Son 90 Gün");
    case RpHazir::ozel:
        break;
    }
    return QStringLiteral("Özel");
}

QString rpAyAdi(int ay) {
    static const char *const kAdlar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                         "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    return ay >= 1 && ay <= 12 ? QString::fromUtf8(kAdlar[ay - 1]) : QString();
}

// A missing key reads as an empty text and fails like a bad date. The result is marked ozel even
// when its days match a preset, so it does not compare equal to that preset.
std::optional<RpDonemSecimi> RpDonemSecimi::sorgudan(const QHash<QString, QString> &sorgu) {
    const std::optional<QDate> a = rpGunOku(sorgu.value(QStringLiteral("baslangic")));
    const std::optional<QDate> b = rpGunOku(sorgu.value(QStringLiteral("bitis")));
    if (!a || !b)
        return std::nullopt;
    return ozel(*a, *b);
}

RpDonemSecimi RpDonemSecimi::ozel(const QDate &a, const QDate &b) {
    return a > b ? RpDonemSecimi{b, a, RpHazir::ozel} : RpDonemSecimi{a, b, RpHazir::ozel};
}

RpDonemSecimi RpDonemSecimi::hazir(RpHazir tur, const QDate &bugun) {
    const QDate yilBasi(bugun.year(), 1, 1);
    switch (tur) {
    case RpHazir::buAy:
        return {QDate(bugun.year(), bugun.month(), 1), bugun, RpHazir::buAy};
    // Runs to 31 December, past today, whereas yilBasi stops at today.
    case RpHazir::buYil:
        return {yilBasi, QDate(bugun.year(), 12, 31), RpHazir::buYil};
    case RpHazir::son90:
        return {bugun.addDays(-90), bugun, RpHazir::son90};
    case RpHazir::yilBasi:
    // ozel has no days of its own to compute, so it falls back to the start of the year and is
    // labelled as yilBasi.
    case RpHazir::ozel:
        break;
    }
    return {yilBasi, bugun, RpHazir::yilBasi};
}

Json RpDonemSecimi::sorgu() const {
    // These are the keys sorgudan reads, so a query can be turned back into the same days.
    return Json{{"baslangic", rpGun(baslangic).toStdString()}, {"bitis", rpGun(bitis).toStdString()}};
}

QString RpDonemSecimi::etiket() const {
    return rpGunTr(baslangic) + QStringLiteral(" – ") + rpGunTr(bitis);
}

QString RpDonemSecimi::metin() const {
    // Indexed by the enum's value, so the order must match RpHazir; a new preset needs its name at
    // the same position.
    static const char *const kTurler[] = {"yilBasi", "buAy", "buYil", "son90", "ozel"};
    return QStringLiteral("RpDonemSecimi(%1…%2, %3)")
        .arg(rpGun(baslangic), rpGun(bitis), QString::fromLatin1(kTurler[int(tur)]));
}

size_t qHash(const RpDonemSecimi &s, size_t tohum) {
    return qHashMulti(tohum, s.baslangic.toJulianDay(), s.bitis.toJulianDay(), int(s.tur));
}

std::optional<RpKdvSecimi> RpKdvSecimi::sorgudan(const QHash<QString, QString> &sorgu) {
    const auto deger = [&](const char *a, const char *b) {
        const QString ka = QString::fromLatin1(a);
        // The Turkish key wins whenever it is present, even when its value is empty.
        return sorgu.contains(ka) ? sorgu.value(ka) : sorgu.value(QString::fromLatin1(b));
    };
    const qint64 yil = okunanSayi(deger("yil", "year"));
    // The range is checked on the 64-bit value, before it is narrowed to int.
    if (yil < 2000 || yil > rpEnCokYil())
        return std::nullopt;
    const qint64 ay = okunanSayi(deger("ay", "month"));
    // A bad month does not discard the year: 2025 with month 13 selects all of 2025.
    if (ay < 1 || ay > 12)
        return RpKdvSecimi{int(yil), std::nullopt};
    return RpKdvSecimi{int(yil), int(ay)};
}

QString RpKdvSecimi::etiket() const {
    if (!ay)
        return QString::number(yil) + QStringLiteral(" · Tüm Yıl");
    return rpAyAdi(*ay) + u' ' + QString::number(yil);
}

Json RpKdvSecimi::sorgu() const {
    Json s{{"yil", yil}};
    // The whole year is expressed by leaving "ay" out.
    if (ay)
        s["ay"] = *ay;
    return s;
}

RpKdvSecimi RpKdvSecimi::kaydir(int n) const {
    if (!ay)
        return {std::clamp(yil + n, 2000, rpEnCokYil()), std::nullopt};
    // Months are counted from zero across years so that steps carry over. January 2025 minus one
    // is 2025 * 12 + 0 - 1 = 24299, which gives year 2024 and remainder 11, so December.
    const int sayac = yil * 12 + (*ay - 1) + n;
    const int yeniYil = sayac / 12;
    if (yeniYil < 2000 || yeniYil > rpEnCokYil())
        return *this;
    return {yeniYil, sayac % 12 + 1};
}

RpKdvSecimi RpKdvSecimi::ayla(int m) const {
    // Any number outside 1 to 12, such as 0, selects the whole year.
    return {yil, m >= 1 && m <= 12 ? std::optional<int>(m) : std::nullopt};
}

RpKdvSecimi RpKdvSecimi::yilla(int y) const {
    return {std::clamp(y, 2000, rpEnCokYil()), ay};
}

QString RpKdvSecimi::metin() const {
    return QStringLiteral("RpKdvSecimi(%1, %2)")
        .arg(yil)
        .arg(ay ? QString::number(*ay) : QStringLiteral("null"));
}

size_t qHash(const RpKdvSecimi &s, size_t tohum) {
    // A whole year hashes with 0, which is not a month number.
    return qHashMulti(tohum, s.yil, s.ay.value_or(0));
}

void RpDonemDurumu::ayarla(const RpDonemSecimi &yeni) {
    // Setting an equal selection sends no signal, so listeners do not reload for nothing.
    if (yeni == durum_)
        return;
    durum_ = yeni;
    Q_EMIT degisti();
}

void RpKdvDurumu::ayarla(const RpKdvSecimi &yeni) {
    if (yeni == durum_)
        return;
    // Stored before the signal, so a listener that calls durum() sees the new selection.
    durum_ = yeni;
    Q_EMIT degisti();
}

RpDonemDurumu &rpDonemProvider(Kapsayici &oturum) {
    return oturum.al<RpDonemDurumu>();
}

RpKdvDurumu &rpKdvSecimProvider(Kapsayici &oturum) {
    return oturum.al<RpKdvDurumu>();
}

} // namespace tarvix
