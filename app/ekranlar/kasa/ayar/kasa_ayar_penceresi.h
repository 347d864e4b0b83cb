#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QAbstractButton;
class QLabel;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class KasaAnahtar;
class KasaAyarDenetleyici;
template <class T> class DpxSecici;

// A choice of two, side by side, the chosen one filled.
class KasaIkiliSecim : public QWidget {
    Q_OBJECT
public:
    KasaIkiliSecim(const QString &sol, const QString &sag, QWidget *ust = nullptr);
    // 0: the left one, 1: the right one. Setting reports nothing.
    int secili() const { return secili_; }
    void seciliAyarla(int secili);
    QAbstractButton *dugme(int sira) const;

Q_SIGNALS:
    void secildi(int sira);

private:
    QList<QAbstractButton *> dugmeler_;
    int secili_ = 0;
};

// The till settings of this computer as the cashier edits them: which till this is, the receipt
// printer and how it prints, the paper, the cut, automatic printing, theme, sounds and idle
// lock. It draws KasaAyarDenetleyici's working copy and hands every control's change to it;
// "Kaydet", the theme, "Test fişi yazdır" and the printer's "Test sayfası yazdır" are its actions.
// It is the body of an editor window: the frame's "Kaydet" (and Ctrl+S) store the copy, and
// "Vazgeç", Esc or the × ask before edits not stored are dropped.
class KasaAyarPenceresi : public QWidget {
    Q_OBJECT
public:
    static inline const QList<int> kBostaDakikalari{0, 1, 2, 5, 10, 15, 30};

    KasaAyarPenceresi(Kapsayici &oturum, QList<KasaTanim> kasalar, QWidget *ust = nullptr);

    KasaAyarDenetleyici *denetleyici() const { return denetleyici_; }
    const KasaAyar &calisma() const;
    bool testSuruyor() const;
    DpxSecici<qint64> *kasaSecici() const { return kasa_; }
    DpxSecici<QString> *yaziciSecici() const { return yazici_; }
    KasaIkiliSecim *kipSecimi() const { return kip_; }
    KasaIkiliSecim *kagitSecimi() const { return kagit_; }
    KasaIkiliSecim *temaSecimi() const { return tema_; }
    KasaAnahtar *kesAnahtari() const { return kes_; }
    KasaAnahtar *otomatikAnahtari() const { return otomatik_; }
    KasaAnahtar *sesAnahtari() const { return ses_; }
    DpxSecici<int> *bostaSecici() const { return bosta_; }
    DpxDugme *testDugmesi() const { return test_; }
    DpxDugme *testSayfasiDugmesi() const { return testSayfasi_; }
    // The window frame's "Vazgeç" and "Kaydet" once ksAyarAc put the body in its window.
    DpxDugme *vazgecDugmesi() const;
    DpxDugme *kaydetDugmesi() const;
    void pencereAyarla(QWidget *pencere) { pencere_ = pencere; }

private:
    void kasalariKur();
    void kipGoster();
    void mesgulGoster();

    KasaAyarDenetleyici *denetleyici_;
    DpxSecici<qint64> *kasa_ = nullptr;
    QWidget *kasaSatiri_ = nullptr;
    DpxSecici<QString> *yazici_ = nullptr;
    KasaIkiliSecim *kip_ = nullptr;
    QLabel *kipNotu_ = nullptr;
    KasaIkiliSecim *kagit_ = nullptr;
    KasaAnahtar *kes_ = nullptr;
    KasaAnahtar *otomatik_ = nullptr;
    KasaIkiliSecim *tema_ = nullptr;
    KasaAnahtar *ses_ = nullptr;
    DpxSecici<int> *bosta_ = nullptr;
    DpxDugme *test_ = nullptr;
    DpxDugme *testSayfasi_ = nullptr;
    QPointer<QWidget> pencere_; // the editor window around it
};

// Opens the settings of this computer as a modal editor window; completes when it closes.
QCoro::Task<> ksAyarAc(QWidget *baglam, Kapsayici &oturum, QList<KasaTanim> kasalar);

} // namespace tarvix
