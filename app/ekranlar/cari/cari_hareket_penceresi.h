#pragma once

#include "app/ekranlar/cari/cari_hareket_yazimi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
template <class T> class DpxSecici;
class YazmaAkisiTemeli;

// Records one collection, payment, debit or credit note on an account, optionally also on a
// cash or bank account. tur is the starting kind ("tahsilat" or "odeme"). Completes with true
// when a movement was saved; reports it over baglam (a warning dialog, else a toast).
QCoro::Task<bool> cariHareketPenceresi(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id,
                                       QString tur);

// The date picker's first and last selectable days for a given today: 1 January ten years back
// to 31 December of the year after next.
std::pair<QDate, QDate> cariHareketTarihAraligi(const QDate &bugun);

// The body of the movement dialog, inside its editor window. Public for tests.
class CariHareketPenceresi : public CariHareketGovdesi {
    Q_OBJECT
public:
    // The built-in dictionary, used while the server's is loading or when it failed.
    static const HareketSozlugu &yerlesikSozluk();
    // The picker's label of a kind or a payment method.
    static QString turEtiketi(const HareketTuru &tur);
    static QString yontemEtiketi(const QString &kod);
    // The cash/bank account the movement goes to (0: none). secim: what the user picked, if any.
    static qint64 secilenHesap(const std::optional<CariFormSecenekleri> &secenekler,
                               const std::optional<HareketTuru> &tur, std::optional<qint64> secim);

    CariHareketPenceresi(Kapsayici &kapsayici, QString ad, qint64 id, QString tur, QWidget *ust = nullptr);
    ~CariHareketPenceresi() override;

    const QString &tur() const { return tur_; }
    const QDate &tarih() const { return tarih_; }
    const QMap<QString, QString> &alanHatalari() const { return alanHatalari_; }
    QString baslik() const override;
    // Something was typed or chosen since the dialog opened (or since the open movement it shows).
    bool kirli() const override;

    void turSec(const QString &kod);
    void tarihAyarla(const QDate &tarih) {
        tarih_ = tarih;
        yenile();
    }
    // Validates and saves; ignored while a save runs. The movement goes on the shared
    // uncertain-write flow, its pending record in the user's file ("cari", key
    // "cari-hareket:<account>") before the send: an open outcome (here, or found when the dialog
    // opens) allows only kaydedildi or ayniylaGonder, and a changed movement waits.
    void kaydet() override;

protected:
    void yenile() override;
    void acikKaldi() override;
    void reddedildi(const CariHata &hata) override;

private:
    QCoro::Task<> tarihSec();
    std::optional<HareketTuru> gecerliTur() const;
    const HareketSozlugu &sozluk() const;
    std::optional<CariFormSecenekleri> secenekler() const;
    QWidget *alan(const QString &etiket, QWidget *kontrol, const QString &anahtar, bool zorunlu = false);

    void acikHareketiGoster();
    // What kirli compares with: the form's values as the dialog opened.
    QStringList degerler() const;

    QString ad_;
    qint64 id_;
    QString tur_;
    QDate tarih_;
    QString yontem_;
    std::optional<qint64> hesapSecimi_;
    bool belirsizGosterildi_ = false;
    QMap<QString, QString> alanHatalari_;
    QStringList acilisDegerleri_;

    CariHareketSozlukSaglayici::Izleme sozlukIzleme_;
    CariFormSecenekSaglayici::Izleme secenekIzleme_;

    DpxSecici<QString> *turSecici_;
    QPushButton *tarihKutusu_;
    DpxGirdi *tutar_;
    DpxSecici<QString> *yontemSecici_;
    QWidget *hesapBolumu_;
    DpxSecici<qint64> *hesapSecici_;
    QLabel *hesapNotu_;
    QLabel *yetkiNotu_;
    DpxGirdi *belgeNo_;
    QPlainTextEdit *aciklama_;
    QVBoxLayout *hataYeri_;
    QMap<QString, QLabel *> hataEtiketleri_;
};

} // namespace tarvix
