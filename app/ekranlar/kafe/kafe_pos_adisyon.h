#pragma once

// The point of sale's ticket panel, its right column: with no table selected the open tables; for
// a table its ticket (header, notice bands, the lines, the totals and the action bar with the pay
// row), or the day's reservation of a reserved table. It changes nothing itself: every action
// goes to the screen through the action set.

#include "app/ekranlar/kafe/kafe_pos_gorunum.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

// The thirteen actions of the panel, in their fixed order.
struct KafeAdisyonEylemleri {
    std::function<void(const KafeKalem &)> azalt{};
    std::function<void(const KafeKalem &)> artir{};
    std::function<void(const KafeKalem &)> iptal{};
    std::function<void(const KafeKalem &)> ikram{};
    std::function<void()> mutfagaGonder{};
    std::function<void()> onHesap{};
    std::function<void()> indirim{};
    std::function<void(std::optional<KafeOdemeYontemi>)> ode{};
    std::function<void()> adisyonIptal{};
    std::function<void()> misafir{};
    std::function<void()> tasi{};
    std::function<void()> birlestir{};
    std::function<void()> ikramSec{};
};

// A line's kitchen badge: "Yeni" while not sent, then "Hazır", "Teslim", "Hazırlanıyor" or
// "Mutfakta".
std::pair<QString, KfTon> kafeKalemRozeti(const KafeKalem &kalem);

// What a line row lets the user do.
struct KafeKalemIzinleri {
    bool azalt = false;
    bool iptal = false;
    bool artir = false;
    bool ikram = false;

    bool operator==(const KafeKalemIzinleri &) const = default;
};
// Ordering needs the waiter right and no write running; a line the kitchen has is decreased or
// cancelled only in cashier mode, increased only when it is a menu product, and made
// complimentary only in cashier mode.
KafeKalemIzinleri kafeKalemIzinleri(const KafeKalem &kalem, bool garson, bool kasiyerKipi, bool mesgul);

// One cell of the totals: label, value text and its colour (the default when none).
struct KafeToplamHucresi {
    QString etiket;
    QString deger;
    std::optional<QRgb> renk{};

    bool operator==(const KafeToplamHucresi &) const = default;
};
QList<KafeToplamHucresi> kafeToplamHucreleri(const KafeAdisyon &a);
// "KALAN" and the remaining amount once something is paid, else "TOPLAM" and the total.
std::pair<QString, double> kafeBuyukToplam(const KafeAdisyon &a);

// One box of the action bar.
struct KafeEylemKutusu {
    QString anahtar;
    QString etiket;
    QString ipucu;
    bool etkin = false;
    bool tehlike = false;

    bool operator==(const KafeEylemKutusu &) const = default;
};
QList<KafeEylemKutusu> kafeEylemKutulari(const KafeAdisyon &a, bool mesgul, bool garson, bool kasiyerKipi,
                                         const std::optional<KafeKalem> &seciliKalem);
// The send button: its label, hint, whether it acts and whether it is the primary one.
struct KafeMutfakDugmesi {
    QString etiket;
    QString ipucu;
    bool etkin = false;
    bool birincil = false;

    bool operator==(const KafeMutfakDugmesi &) const = default;
};
KafeMutfakDugmesi kafeMutfakDugmesi(const KafeAdisyon &a, bool mesgul);

// The amber band of kitchen tickets not printed for a minute or more; none when none.
std::optional<QString> kafeBasilmadiBandi(const KafeAdisyon &a, const QDateTime &simdi,
                                          std::chrono::milliseconds saatFarki);

// The tables with an open ticket, the longest open first.
struct KafeAcikMasa {
    KafeMasa masa;
    QString salon;
    qint64 dakika = 0;
};
QList<KafeAcikMasa> kafeAcikMasalar(const MasaPlani &plan, const QDateTime &simdi,
                                    std::chrono::milliseconds saatFarki);

// What the panel's body shows: "masa-secin", "acik-masalar", "yukleniyor", "kalemsiz", "kalemler",
// "rezervasyon", "bos-masa".
QString kafeAdisyonGovdesi(const KafePosGorunumu &g);

class KafeAdisyonPaneli : public QWidget {
    Q_OBJECT
public:
    // Without rezMasaAc the reservation card offers no button.
    KafeAdisyonPaneli(KafeAdisyonEylemleri eylemler, std::function<void(const KafeMasa &)> masaSec,
                      std::function<QCoro::Task<>(KafeMasa)> rezMasaAc, QWidget *ust = nullptr);

    void goster(const KafePosGorunumu &g);
    const std::optional<qint64> &seciliKalem() const { return seciliKalem_; }
    void kalemSec(qint64 kalemId);
    // The line handed to the complimentary action: cashier mode, not busy, a visible line that is
    // not complimentary; none otherwise.
    std::optional<KafeKalem> ikramKalemi() const;
    const QString &govde() const { return govde_; }
    // Whether a reserved table is being opened from the card.
    bool rezAciliyor() const { return rezAciliyor_; }

    // The error band's close.
    std::function<void()> hatayiKapat;

private:
    struct Imza {
        std::optional<KafeAdisyon> adisyon;
        std::optional<KafeMasa> masa;
        MasaPlani plan; // the open tables', while no table is selected
        qint64 dakika = 0;
        std::chrono::milliseconds saatFarki{0};
        bool mesgul = false;
        bool yukleniyor = false;
        QString hata;
        KafeYetki yetki;
        bool garson = false;

        bool operator==(const Imza &) const;
    };

    void kur();
    QCoro::Task<> rezAc(KafeMasa masa);

    KafeAdisyonEylemleri eylemler_;
    std::function<void(const KafeMasa &)> masaSec_;
    std::function<QCoro::Task<>(KafeMasa)> rezMasaAc_;
    std::optional<KafePosGorunumu> g_;
    std::optional<qint64> seciliKalem_;
    std::optional<qint64> hatirlanan_;
    QString govde_;
    bool rezAciliyor_ = false;
    QVBoxLayout *dizi_;
    QScrollArea *alan_;
    QPointer<QScrollArea> satirAlani_;
    QWidget *icerik_ = nullptr;
    // The totals and the action bar, under the scrolling column: a line that opens its buttons
    // or a longer ticket never moves "Mutfağa gönder" or "ÖDE" from under the pointer.
    QWidget *alt_ = nullptr;
    std::optional<Imza> imza_;
};

} // namespace tarvix
