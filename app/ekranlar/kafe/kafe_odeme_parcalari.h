#pragma once

// The pieces the payment window is built from, several of them shared with the cafe's other
// action dialogs: the action dialog frame, the notice band, the label and amount row, the large
// confirm button, the keypad and its keys, the banknote button, the payment strip, the payment
// line card, the method card, the ticket column and the waiting view. They draw what they are
// handed and report taps through the actions they are given; a control without its action is
// disabled.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

class KfDugme;

namespace kafe::odeme {
inline constexpr Ikon kKasa{0xF788};
inline constexpr Ikon kBanknot{0xF0D6};
inline constexpr Ikon kKart{0xF09D};
inline constexpr Ikon kCatal{0xF2E7};
inline constexpr Ikon kBanka{0xF19C};
inline constexpr Ikon kDefter{0xF2B9};
inline constexpr Ikon kCuzdan{0xF555};
inline constexpr Ikon kKisi{0xF007};
inline constexpr Ikon kKapat{0xF00D};
inline constexpr Ikon kSil{0xF55A};
inline constexpr Ikon kArti{0x2B};
inline constexpr Ikon kTamam{0xF00C};
inline constexpr Ikon kDaireTamam{0xF058};
inline constexpr Ikon kSoru{0xF059};
inline constexpr Ikon kUyari{0xF071};
inline constexpr Ikon kYazici{0xF02F};
inline constexpr Ikon kFis{0xF543};
inline constexpr Ikon kBilgi{0xF05A};
inline constexpr Ikon kHediye{0xF06B};
} // namespace kafe::odeme

Ikon kafeOdemeYontemiSimgesi(KafeOdemeYontemi yontem);

// The frame of the cafe's action dialogs: the header (the icon in a 40 px box of the tone, the
// title and subtitle, the extra controls, the close button), the body, and the footer on the
// warm ground. At most the width asked for; with a height the body fills the room between header
// and footer, else the frame is as tall as its content. The opener keeps it 16 px inside the
// window on every side.
class KafeIslemPenceresi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QString altBaslik{};
        Ikon simge{};
        KfTon ton = kfTonMarka;
        QList<QWidget *> ekBaslik{};
        QWidget *govde = nullptr;  // taken over
        QWidget *altlik = nullptr; // taken over; none: no footer
        std::function<void()> kapat{};
        QString kapatEtiketi{};
        int genislik = 560;
        std::optional<int> yukseklik{};
    };

    explicit KafeIslemPenceresi(Ayar ayar, QWidget *ust = nullptr);

    const QString &baslik() const { return baslik_; }
    QWidget *govde() const { return govde_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString baslik_;
    QWidget *govde_;
    QWidget *altlik_;
    int genislik_;
    std::optional<int> yukseklik_;
};

// A rounded notice box in a tone: the icon, the wrapping text, an action button and extra
// content under the row.
class KafeBant : public QWidget {
    Q_OBJECT
public:
    KafeBant(QString metin, KfTon ton, std::optional<Ikon> simge = std::nullopt, QWidget *dugme = nullptr,
             QWidget *ek = nullptr, QWidget *ust = nullptr);
    const QString &metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    KfTon ton_;
};

// A label on the left, its value on the right (at most 70 % of the row, tabular figures).
class KafeZSatir : public QWidget {
    Q_OBJECT
public:
    KafeZSatir(QString etiket, QString deger, bool kalin = false,
               std::optional<QRgb> degerRengi = std::nullopt, bool soluk = false, QWidget *ust = nullptr);
    const QString &etiket() const { return etiket_; }
    const QString &deger() const { return deger_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    QString deger_;
    bool kalin_;
    QRgb renk_;
    QRgb etiketRengi_;
};

// The large filled confirm button, 56 high: white icon and label, a dark key cap after them.
class KafeOnayDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    KafeOnayDugmesi(QString etiket, Ikon simge, std::function<void()> eylem, QRgb renk, QString tus = {},
                    QWidget *ust = nullptr);
    bool etkin() const { return bool(eylem_); }
    QSize sizeHint() const override { return QSize(360, 56); }
    QSize minimumSizeHint() const override { return QSize(160, 56); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    std::function<void()> eylem_;
    QRgb renk_;
    QString tus_;
};

// One keypad key: a text or the backspace icon; secondary keys on the warm ground. It darkens
// while pressed; without an action it is dimmed and ignores taps.
class KafeTus : public QAbstractButton {
    Q_OBJECT
public:
    KafeTus(QString kod, int yukseklik, bool ikincil, std::function<void()> eylem, QWidget *ust = nullptr);
    const QString &kod() const { return kod_; }
    bool basili() const { return basili_; }
    bool etkin() const { return bool(eylem_); }
    QSize sizeHint() const override { return QSize(56, yukseklik_); }
    QSize minimumSizeHint() const override { return QSize(36, yukseklik_); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString kod_;
    int yukseklik_;
    bool ikincil_;
    bool basili_ = false;
    std::function<void()> eylem_;
};

// The keypad: 7 8 9 ⌫ / 4 5 6 C / 1 2 3 , / 0 (three wide) 00. Each key passes its code.
class KafeTusTakimi : public QWidget {
    Q_OBJECT
public:
    KafeTusTakimi(std::function<void(const QString &)> tus, int yukseklik, QWidget *ust = nullptr);
};

// A quick-cash button, 44 high: selected (accent), exact amount (green) or plain.
class KafeBanknotDugmesi : public KfUzerindeDugme {
    Q_OBJECT
public:
    KafeBanknotDugmesi(QString etiket, std::function<void()> eylem, bool tam, bool secili,
                       QWidget *ust = nullptr);
    bool secili() const { return secili_; }
    bool etkin() const { return bool(eylem_); }
    QSize sizeHint() const override { return QSize(96, 44); }
    QSize minimumSizeHint() const override { return QSize(48, 44); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void durumuUygula() override { update(); }

private:
    std::function<void()> eylem_;
    bool tam_;
    bool secili_;
};

// One box of the payment strip: a small caption over a large value.
class KafeOdemeKutusu : public QWidget {
    Q_OBJECT
public:
    KafeOdemeKutusu(QString etiket, QString deger, QRgb zemin, QRgb etiketRengi, QRgb degerRengi,
                    std::optional<QRgb> kenar, QWidget *ust = nullptr);
    const QString &etiket() const { return etiket_; }
    const QString &deger() const { return deger_; }
    QRgb zemin() const { return zemin_; }
    QSize sizeHint() const override { return QSize(160, 84); }
    QSize minimumSizeHint() const override { return QSize(80, 84); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    QString deger_;
    QRgb zemin_;
    QRgb etiketRengi_;
    QRgb degerRengi_;
    std::optional<QRgb> kenar_;
};

// Amount due, remaining (or over-entered) and the change estimate, 5 : 4 : 4.
class KafeOdemeSeridi : public QWidget {
    Q_OBJECT
public:
    KafeOdemeSeridi(double odenecek, double kalan, double paraUstu, bool ikram, QWidget *ust = nullptr);
    KafeOdemeKutusu *kutu(int i) const { return kutular_.value(i); }

private:
    QList<KafeOdemeKutusu *> kutular_;
};

// One payment line: the method's icon and label, the sub-text, on a cari line the customer
// button, the amount and the remove button.
class KafeOdemeSatirKarti : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        int sira = 0;
        KafeOdemeYontemi yontem = KafeOdemeYontemi::nakit;
        double tutar = 0;
        QString altMetin{};
        bool aktif = false;
        std::function<void()> sec{};
        std::function<void()> sil{};
        QString cariAdi{};
        std::function<void()> cariSec{};
    };
    explicit KafeOdemeSatirKarti(Ayar ayar, QWidget *ust = nullptr);
    const Ayar &ayar() const { return ayar_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ayar ayar_;
};

// A payment method tile, 72 high: the icon over the label, a check mark when selected, the key
// cap at the top right; dimmed at 45 % without an action.
class KafeYontemKarti : public KfUzerindeDugme {
    Q_OBJECT
public:
    KafeYontemKarti(KafeOdemeYontemi yontem, bool secili, QString tus, std::function<void()> eylem,
                    QWidget *ust = nullptr);
    bool secili() const { return secili_; }
    bool etkin() const { return bool(eylem_); }
    // The short form of a low window: 52 high, the icon beside the label.
    void kisaAyarla(bool kisa);
    bool kisa() const { return kisa_; }
    QSize sizeHint() const override { return QSize(120, height()); }
    QSize minimumSizeHint() const override { return QSize(72, height()); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void durumuUygula() override { update(); }

private:
    KafeOdemeYontemi yontem_;
    bool secili_;
    bool kisa_ = false;
    QString tus_;
    std::function<void()> eylem_;
};

// The ticket inside the payment window: its lines (new and grown ones marked after a re-read),
// the totals and the per-person box, which is information only.
class KafeOdemeAdisyonPaneli : public QWidget {
    Q_OBJECT
public:
    KafeOdemeAdisyonPaneli(const KafeAdisyon &adisyon, double tutar, bool degisti,
                           const QMap<qint64, double> &oncekiAdetler, int kisi,
                           std::function<void(int)> kisiDegisti, QWidget *ust = nullptr);
};

// Whether a line counts as new or grown after a re-read.
bool kafeKalemVurgulu(const KafeKalem &kalem, bool degisti, const QMap<qint64, double> &oncekiAdetler);
// The per-person box's note.
QString kafeKisiBasiNotu(int kisi, double tutar);

// The waiting view while a payment is being written.
class KafeOdemeBekliyor : public QWidget {
    Q_OBJECT
public:
    explicit KafeOdemeBekliyor(int deneme, QWidget *ust = nullptr);
};

} // namespace tarvix
