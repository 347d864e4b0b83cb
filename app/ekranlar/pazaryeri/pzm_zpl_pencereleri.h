#pragma once

// The common-label print window over its run (PzmZplBaski) and this computer's ZPL printer
// set-up window; PzmEnterYut keeps Enter from pressing their focused button.

#include "app/ekranlar/pazaryeri/pzm_zpl_ayari.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_baski.h"
#include "app/yazdirma/windows_yazici.h"

#include <QObject>
#include <QWidget>

class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;

// Swallows Enter and numpad Enter without modifiers inside the watched window.
class PzmEnterYut : public QObject {
public:
    explicit PzmEnterYut(QWidget *pencere);
    ~PzmEnterYut() override;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *pencere_;
};

class PzmZplBaskiPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmZplBaskiPenceresi(PzmZplBaski *baski, QWidget *ust = nullptr);
    ~PzmZplBaskiPenceresi() override;

    PzmZplBaski &baski() { return *baski_; }
    // The window's own buttons close it with a result; nothing else may while a run goes on.
    bool kapatilabilir() const { return !baski_->mesgul(); }
    DpxDugme *yenidenDugmesi() const { return yeniden_; }
    DpxDugme *isleDugmesi() const { return isle_; }
    DpxDugme *kargoDugmesi() const { return kargo_; }
    DpxDugme *kapatDugmesi() const { return kapat_; }
    // The run's end: close by itself, or stay on the summary.
    void calismaBitti();

protected:
    void showEvent(QShowEvent *olay) override;

Q_SIGNALS:
    void kapandi(const PzmZplSonucu &sonuc);

private:
    void ciz();
    void kapat(const QString &eylem);

    PzmZplBaski *baski_;
    QTimer *saat_;
    QLabel *ilerlemeMetni_;
    QProgressBar *ilerleme_;
    QScrollArea *kaydirma_;
    QVBoxLayout *ozetYeri_;
    QWidget *ozet_ = nullptr;
    DpxDugme *yeniden_, *isle_, *kargo_, *kapat_;
    bool basladi_ = false;
};

class PzmZplKurulumPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmZplKurulumPenceresi(PzmZplAyari kayitli, const PzmZplYazici &yazici, QWidget *ust = nullptr);

    // The first choice: the stored printer when listed, else one whose name says ZPL, else the first.
    static QString ilkSecim(const PzmZplAyari &kayitli, const QList<YaziciBilgisi> &yazicilar);

    const QString &secili() const { return secili_; }
    void sec(const QString &ad);
    bool mesgul() const { return mesgul_; }
    bool testGonderildi() const { return testGonderildi_; }
    const QString &hata() const { return hata_; }
    QCoro::Task<> testBas();
    DpxDugme *testDugmesi() const { return test_; }
    DpxDugme *evetDugmesi() const { return evet_; }
    DpxDugme *hayirDugmesi() const { return hayir_; }
    DpxDugme *yokDugmesi() const { return yok_; }
    DpxDugme *vazgecDugmesi() const { return vazgec_; }

Q_SIGNALS:
    void secildi(const PzmZplAyari &ayar);

private:
    void ciz();

    const PzmZplYazici &yazici_;
    QList<YaziciBilgisi> yazicilar_;
    QString secili_;
    bool mesgul_ = false, testGonderildi_ = false;
    QString hata_;
    QWidget *bantlar_;
    QVBoxLayout *bantYeri_;
    QWidget *secici_ = nullptr;
    DpxDugme *test_, *evet_, *hayir_, *yok_, *vazgec_;
};

} // namespace tarvix
