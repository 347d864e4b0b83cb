#pragma once

// The report answers' lenient readers (a value under one of several keys, as a number or as
// Turkish text), their number and date formats, and the two period selections the reports read
// from a route and turn back into queries and labels. "Today" comes from one hook
// (rpSaatAyarla), so presets, overdue days and defaults are tested on fixed dates.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarvix {

class Kapsayici;

using RpAnahtarlar = std::initializer_list<std::string_view>;

// The raw value of the first key that holds something (not null, and for a text not blank);
// nullptr when none does.
const Json *rpAl(const Json &obj, RpAnahtarlar anahtarlar);
QString rpS(const Json &obj, RpAnahtarlar anahtarlar);
qint64 rpI(const Json &obj, RpAnahtarlar anahtarlar);
// A number as it is; a text as a Turkish amount, else as a plain decimal; else 0.
double rpD(const Json &obj, RpAnahtarlar anahtarlar);
std::optional<double> rpDn(const Json &obj, RpAnahtarlar anahtarlar);
// Whether one of the keys is present and not null (an empty text counts).
bool rpVar(const Json &obj, RpAnahtarlar anahtarlar);

QString rpTl(double x);
QString rpAdet(qint64 n);
// A short amount for tight places: "1,23 B", "2,5 Mn", "3 Mr".
QString rpKisaSayi(double x);
// "%12,3", "%12", "%-5".
QString rpYuzde(double x);

// The module's clock: local now (tests set a fixed one; none puts the system's back).
void rpSaatAyarla(std::function<QDateTime()> saat);
QDateTime rpSimdi();
QDate rpBugun();

int rpEnCokYil();
// Exactly YYYY-MM-DD (after trimming) of a real calendar day.
std::optional<QDate> rpGunOku(const QString &metin);
QString rpGun(const QDate &gun);   // 2025-03-07
QString rpGunTr(const QDate &gun); // 07.03.2025

enum class RpHazir { yilBasi, buAy, buYil, son90, ozel };
QString rpHazirEtiketi(RpHazir hazir);

// A report period: a day range and the preset it came from.
struct RpDonemSecimi {
    QDate baslangic;
    QDate bitis;
    RpHazir tur = RpHazir::yilBasi;

    // Both "baslangic" and "bitis" must read as days.
    static std::optional<RpDonemSecimi> sorgudan(const QHash<QString, QString> &sorgu);
    // The two days in order.
    static RpDonemSecimi ozel(const QDate &a, const QDate &b);
    static RpDonemSecimi hazir(RpHazir tur, const QDate &bugun = rpBugun());
    static RpDonemSecimi varsayilan(const QDate &bugun = rpBugun()) { return hazir(RpHazir::yilBasi, bugun); }

    Json sorgu() const;
    QString etiket() const;
    QString metin() const; // for logs

    bool operator==(const RpDonemSecimi &) const = default;
};
size_t qHash(const RpDonemSecimi &s, size_t tohum = 0);

// The VAT report's year, or one month of it.
struct RpKdvSecimi {
    int yil = 2000;
    std::optional<int> ay;

    static std::optional<RpKdvSecimi> sorgudan(const QHash<QString, QString> &sorgu);
    static RpKdvSecimi varsayilan(const QDate &bugun = rpBugun()) { return {bugun.year(), std::nullopt}; }

    QString etiket() const;
    Json sorgu() const;
    // n steps: years for the whole year, months otherwise; a month step past the years allowed
    // stays where it was.
    RpKdvSecimi kaydir(int n) const;
    RpKdvSecimi ayla(int m) const;
    RpKdvSecimi yilla(int y) const;
    QString metin() const;

    bool operator==(const RpKdvSecimi &) const = default;
};
size_t qHash(const RpKdvSecimi &s, size_t tohum = 0);

// "Ocak" … "Aralık"; empty outside 1…12.
QString rpAyAdi(int ay);

// The report period and the VAT selection every report tab shares (per session, so the next
// user starts again from the defaults, computed once when made).
class RpDonemDurumu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit RpDonemDurumu(Kapsayici &) {}
    RpDonemDurumu() = default;

    const RpDonemSecimi &durum() const { return durum_; }
    void ayarla(const RpDonemSecimi &yeni);

Q_SIGNALS:
    void degisti();

private:
    RpDonemSecimi durum_ = RpDonemSecimi::varsayilan();
};

class RpKdvDurumu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit RpKdvDurumu(Kapsayici &) {}
    RpKdvDurumu() = default;

    const RpKdvSecimi &durum() const { return durum_; }
    void ayarla(const RpKdvSecimi &yeni);

Q_SIGNALS:
    void degisti();

private:
    RpKdvSecimi durum_ = RpKdvSecimi::varsayilan();
};

RpDonemDurumu &rpDonemProvider(Kapsayici &oturum);
RpKdvDurumu &rpKdvSecimProvider(Kapsayici &oturum);

} // namespace tarvix
