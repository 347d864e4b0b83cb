#pragma once

// What the expenses screen runs on one row: deleting it and taking back its payment after a
// confirmation, marking it paid in the payment window, and opening or saving its document. The
// writes go on the uncertain-write flow (MasrafYazici): a lost answer keeps the request id, so a
// second press cannot pay or delete twice, and the list and summary behind reload at once.

#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/fin_yazma_govdesi.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class DpxAlan;
class FinHesapYeri;
class FinNot;
class FinTarihKutusu;
class Kapsayici;

// The text when it has a non-blank character, else "Masraf".
QString masrafIfBos(const QString &metin);
// The confirmation's lines: the paid account's movement, the document, "Bu işlem geri alınamaz.".
QStringList masrafSilMaddeleri(const MasrafSatiri &m);

// The payment window's body: account (required), day and method, what it writes where.
class MasrafOdendiPenceresi : public FinYazmaGovdesi<MasrafYazmaSonucu> {
    Q_OBJECT
public:
    MasrafOdendiPenceresi(Kapsayici &oturum, MasrafSatiri satir, QWidget *ust = nullptr);
    ~MasrafOdendiPenceresi() override;

    // The chosen account, else the options' default, else 0.
    qint64 hesap() const;
    QString yontem() const { return yontem_; }
    void yontemAyarla(const QString &y) { yontem_ = y; }
    void hesapSec(qint64 id);
    QString hesapHatasi() const { return hesapHatasi_; }
    Json govde() const;
    QCoro::Task<> kaydet();
    // The editor window the body stands in: the account field under its body key, the focus
    // inside it.
    void pencereyeKoy(DpxFormPenceresi *cerceve) override;
    // The account, day or method differs from what the window opened with.
    bool kirli() const;

private:
    void alanlariKaydet() override;
    void yenile() override;
    void hatalariTemizle() override;
    void reddiGoster(const FinHata &h) override;

    Kapsayici &oturum_;
    MasrafSatiri satir_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    QString yontem_;
    QDate tarih_;
    qint64 secilen_ = 0;
    // What the window opened with: the account (0 for the default), the day, the method.
    qint64 ilkSecilen_ = 0;
    QDate ilkTarih_;
    QString ilkYontem_;
    QString hesapHatasi_;
    FinHesapYeri *alanYeri_;
    DpxAlan *hesapAlani_ = nullptr;
    FinNot *etkiNotu_ = nullptr;
};

// true when it was stored; isaret marks the row busy meanwhile.
QCoro::Task<bool> masrafSil(QWidget *baglam, Kapsayici &oturum, MasrafSatiri satir,
                            std::function<void(bool)> isaret);
QCoro::Task<bool> masrafOdenmedi(QWidget *baglam, Kapsayici &oturum, MasrafSatiri satir,
                                 std::function<void(bool)> isaret);
QCoro::Task<bool> masrafOdendiPenceresi(QWidget *baglam, Kapsayici &oturum, MasrafSatiri satir);
// Opens the document through the finance files (allowed types only, the private folder), or
// offers it to save.
QCoro::Task<> masrafBelgeAc(QWidget *baglam, Kapsayici &oturum, MasrafSatiri satir, bool kaydet = false);

} // namespace tarvix
