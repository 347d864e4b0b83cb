#pragma once

// The blocks the day report is drawn from: the row of key figures with their change against the
// day before, the empty day, the bar tables, the payment mix, the report card and its header, the
// date button and the cash-difference badge. They take values and actions and read nothing else.

#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

class KfKart;
class KfBolumBasligi;

// The change in percent; none when the previous value is practically zero.
std::optional<double> kafeRaporFark(double simdi, double onceki);

// What the difference chip shows: "aynı" below 0.05 %, else the arrow and the size.
struct KafeFarkCipi {
    QString metin;
    KfTon ton;
    int yon = 0; // 1 up, -1 down, 0 none
    bool operator==(const KafeFarkCipi &) const = default;
};
KafeFarkCipi kafeFarkCipi(double yuzde, bool dusukIyi);

// "%12,5".
QString kafeRaporYuzde(double x);

// The revenue box's width beside the figures, none when it stands above them (narrower than 1100).
std::optional<int> kafeCiroKutusuGenisligi(int genislik);

// The cash difference of a closing: "Tam", "+3,00 ₺ fazla" or "12,50 ₺ açık".
struct KafeFarkRozetMetni {
    QString metin;
    KfTon ton;
    bool operator==(const KafeFarkRozetMetni &) const = default;
};
KafeFarkRozetMetni kafeFarkRozetMetni(double fark);
QWidget *kafeFarkRozeti(double fark, QWidget *ust = nullptr);

// One segment of the payment mix's bar: its payment and its share of 1000 (at least 1).
struct KafeOdemeDilimi {
    KafeRaporOdeme odeme;
    int esneklik = 1;
};
// Non-zero payments, largest first; empty when nothing is left or the total is not above 0.
QList<KafeOdemeDilimi> kafeOdemeDilimleri(const QList<KafeRaporOdeme> &odemeler);
QWidget *kafeOdemeDagilimi(const QList<KafeRaporOdeme> &odemeler, QWidget *ust = nullptr);

// Parts side by side by their flexes from a width of esik, else one above the other in order.
QWidget *kafeEsnekSira(QList<std::pair<QWidget *, int>> parcalar, int esik, int bosluk = 16,
                       QWidget *ust = nullptr);

// An icon in a rounded square of the tone's ground, in the tone's colour.
QWidget *kafeIkonKutusu(Ikon simge, const KfTon &ton, int boyut, QWidget *ust = nullptr);

// The report card: a kit card, its header over a line, the body inside its padding.
KfKart *kafeRaporKart(QWidget *govde, KfBolumBasligi *baslik = nullptr, QMargins dolgu = {16, 16, 16, 16},
                      bool dolgu_ = false);
KfBolumBasligi *kafeRaporBasligi(const QString &baslik, const QString &altBaslik, Ikon simge,
                                 QList<QWidget *> sondakiler = {});

// The figure row: the revenue box and six figure boxes in two rows of three.
QWidget *kafeKpiSirasi(const KafeGunRaporu &rapor, const std::optional<KafeGunRaporu> &onceki,
                       const QString &etiket, bool farklar, QWidget *ust = nullptr);

// The empty day: the date's title, the note and the previous-day and back-to-today actions.
QWidget *kafeBosGun(const QString &uzunTarih, const std::optional<KafeGunRaporu> &onceki,
                    std::function<void()> oncekiGun, std::function<void()> bugune, QWidget *ust = nullptr);

// ---- Bar tables ----

struct KafeTabloSutunu {
    QString etiket;
    int esneklik = 1; // 0: the narrow rank column
    bool sagda = false;
};
QWidget *kafeTabloBasligi(const QList<KafeTabloSutunu> &sutunlar, QWidget *ust = nullptr);

struct KafeCubukluSatir {
    std::optional<int> sira{};
    QString bas{}; // the initial in a circle; empty: none
    QString ad{};
    double oran = 0; // the bar, clamped to 0…1
    QStringList degerler{};
    QList<int> esneklikler{};
    int adEsnekligi = 5;
};
QWidget *kafeCubukluSatir(const KafeCubukluSatir &satir, QWidget *ust = nullptr);
QWidget *kafeBosSatir(const QString &metin, QWidget *ust = nullptr);
QWidget *kafeAyrac(QWidget *ust = nullptr);
QWidget *kafeDahaDugmesi(bool acik, int toplam, std::function<void()> degistir, QWidget *ust = nullptr);

// The toolbar's date button: the date, the weekday, "Bugün" on today.
QWidget *kafeTarihDugmesi(const QString &tarih, const QString &gun, bool bugun, std::function<void()> eylem,
                          QWidget *ust = nullptr);

} // namespace tarvix
