#pragma once

// The upper half of the cash and bank screen: the summary band (total cash and the four type
// chips) and the account section with one card per account. They show what the screen gives them
// and hand every action back to it; the two account operations (delete or deactivate, activate)
// are here too.

#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"

#include <QFrame>
#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxAnahtar;
class Kapsayici;

// The band: "TOPLAM NAKİT · KASA + BANKA", the total, one line, the chips.
class KbHero : public QWidget {
    Q_OBJECT
public:
    explicit KbHero(QWidget *ust = nullptr);
    void goster(const std::optional<KbOzet> &ozet, std::exception_ptr hata);
    QString toplamMetni() const;
    QString satirMetni() const;

private:
    QLabel *toplam_;
    QLabel *satir_;
    QList<QLabel *> cipDegerleri_;
};

using KbHesapEylemi = std::function<void(const FinHesap &, const QString &eylem)>;

// One account's card.
class KbHesapKarti : public QFrame {
    Q_OBJECT
public:
    KbHesapKarti(const FinHesap &hesap, bool filtrede, bool mesgul, const FinYetki &yetki,
                 KbHesapEylemi eylem, QWidget *ust = nullptr);
    const FinHesap &hesap() const { return hesap_; }

protected:
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void cerceve();
    FinHesap hesap_;
    bool filtrede_;
    bool uzerinde_ = false;
};

// The section: the header with the switch of inactive accounts, then the cards, an empty state or
// the accounts' state card.
class KbHesapBolumu : public QWidget {
    Q_OBJECT
public:
    struct Girdi {
        std::optional<QList<FinHesap>> hesaplar;
        std::exception_ptr hata;
        bool pasifleriGoster = false;
        qint64 filtre = 0;
        qint64 mesgul = 0;
        FinYetki yetki;

        bool operator==(const Girdi &) const = default;
    };
    KbHesapBolumu(std::function<void(bool)> pasifDegisti, KbHesapEylemi eylem,
                  std::function<void()> yeniHesap, QWidget *ust = nullptr);
    void goster(const Girdi &g);
    // The accounts a card shows for: every one with the switch on, else the active ones and the
    // filtered one.
    static QList<FinHesap> gorunenler(const QList<FinHesap> &hesaplar, bool pasifler, qint64 filtre);
    // The grid's columns at a width: (W + 12) / 262, from 1 to 6.
    static int sutunSayisi(int genislik);
    const QList<KbHesapKarti *> &kartlar() const { return kartlar_; }

private:
    std::function<void(bool)> pasifDegisti_;
    KbHesapEylemi eylem_;
    std::function<void()> yeniHesap_;
    QWidget *baslikSag_;
    QLabel *pasifMetni_;
    DpxAnahtar *anahtar_;
    QVBoxLayout *govde_;
    QWidget *icerik_ = nullptr;
    QList<KbHesapKarti *> kartlar_;
    std::optional<Girdi> cizilen_;
};

// Confirms, then deletes the account or (with movements) makes it inactive; mesgul is told while
// the request runs. True when something changed.
QCoro::Task<bool> kbHesapSil(QWidget *baglam, Kapsayici &oturum, FinHesap hesap,
                             std::function<void(bool)> mesgul);
QCoro::Task<bool> kbHesapAktifEt(QWidget *baglam, Kapsayici &oturum, FinHesap hesap);

} // namespace tarvix
