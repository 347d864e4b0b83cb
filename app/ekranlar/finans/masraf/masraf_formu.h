#pragma once

// The expense form in the finance drawer: a new expense or an edit, the amount VAT included with
// its VAT computed unless typed, a foreign currency with a typed rate or the central bank's for
// the day, the supplier, the due day and document number, and the payment (paid now from a cash
// or bank account). The save goes on the uncertain-write flow (MasrafYazici): a new expense keeps
// its "istek_anahtari" while the body is unchanged, an open outcome offers only "stored" or the
// same write again, and the drawer cannot be closed while it saves. Moving or taking back a
// payment asks first.

#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_tekrar_veri.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/kit/dpx_onay.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;
class QLabel;

namespace tarvix {

class CsCariSecici;
class MasrafBelgeAlani;
class DpxAlan;
class DpxDugme;
class DpxFormDurumu;
class DpxGirdi;
class BelirsizBant;
class FinCekmeceGovde;
class FinNot;
class FinTutarAlani;
class Kapsayici;
template <class T> class DpxSecici;
template <class T> struct DpxSecenek;

class MasrafFormuGovdesi : public QWidget {
    Q_OBJECT
public:
    using Onay = std::function<QCoro::Task<bool>(QString baslik, QString dugme, DpxOnayAyari ayar)>;

    // tekrar: a new expense starts as a recurring template (ignored for an edit).
    MasrafFormuGovdesi(Kapsayici &oturum, std::optional<MasrafSatiri> masraf, bool tekrar = false,
                       QWidget *ust = nullptr);
    ~MasrafFormuGovdesi() override;

    FinCekmeceGovde *cekmece = nullptr;
    DpxDugme *kaydetDugmesi = nullptr;
    DpxDugme *vazgecDugmesi = nullptr;
    std::shared_ptr<std::optional<MasrafYazmaSonucu>> sonuc =
        std::make_shared<std::optional<MasrafYazmaSonucu>>();
    // The confirmation; dpxOnay unless a test puts its own.
    Onay onayla;

    QString baslik() const;
    QString altBaslik() const;
    bool yeni() const { return !m_; }

    // What the user does, as the fields do it.
    void tutarYaz(const QString &metin);
    void kurYaz(const QString &metin);
    void kdvTutariYaz(const QString &metin);
    void kdvOraniSec(double oran);
    void paraBirimiSec(const QString &kod);
    void tarihSec(const QDate &gun);
    void odendiAyarla(bool odendi);
    void hesapSec(qint64 id);
    void yontemSec(const QString &kod) { yontem_ = kod; }
    void kalemSec(qint64 id) { kalem_ = id; }
    void cariSec(qint64 id, const QString &ad);
    void aciklamaYaz(const QString &metin);
    void belgeNoYaz(const QString &metin);
    void vadeSec(std::optional<QDate> gun);
    void tekrarAyarla(bool acik);
    void periyotSec(const QString &kod);
    void bitisSec(std::optional<QDate> gun);
    bool tekrar() const { return tekrar_; }
    // The document: the first of the files is checked and becomes the new one (a toast says why
    // not); the dialog opens in the last folder; the stored one is removed on the server at once.
    void belgeEkle(const QStringList &yollar);
    void belgeSec();
    void belgeCikar();
    QCoro::Task<> mevcutBelgeyiKaldir();
    const std::optional<MasrafBelgesi> &yeniBelge() const { return yeniBelge_; }
    bool mevcutBelge() const { return mevcutBelge_; }

    bool dovizli() const { return pb_ != u"TRY"; }
    std::optional<double> gecerliKur() const;
    std::optional<double> tlKarsilik(std::optional<double> tutar) const;
    qint64 seciliHesap() const;
    QString kdvMetni() const { return kdvTutari_; }
    bool kdvElle() const { return kdvElle_; }
    QString kurIpucu() const;
    QString kurYardimi() const;
    QString tlKarsilikMetni() const;
    QList<DpxSecenek<qint64>> kalemOgeleri() const;
    bool kaydediliyor() const;
    const QMap<QString, QString> &hatalar() const { return hatalar_; }
    QString genelHata() const;
    MasrafYazici &yazici() const { return *yazici_; }
    // The recurring save's writer (a new expense only).
    MasrafYazici *tekrarYazici() const { return tekrarYazici_; }

    // The checks of a save, every failure under its key.
    QMap<QString, QString> denetle() const;
    // The payment account the body carries: none, 0 (the payment taken back) or the account.
    std::optional<qint64> odemeHesabiDegeri() const;
    MasrafTaslagi taslak() const;
    MasrafTekrarTaslagi tekrarTaslagi() const;
    // The recurring save's confirmation text and lines.
    QString tekrarOnayMetni(const QString &tutarMetni) const;
    QStringList tekrarMaddeleri(const QString &hesapAdi) const;

    QCoro::Task<> kaydet();
    void kisayolKur(QWidget *cerceve);
    // What the user typed or chose differs from what the form opened with (its close asks then).
    bool kirli() const;

private:
    void kur();
    void yenile();
    void odemeyiCiz();
    void kdvYenile();
    void tekrariCiz();
    void belgeyiCiz();
    QCoro::Task<> tekrarKaydet(QString hesapAdi, QString tutarMetni);
    MasrafYazici &aktifYazici() const;
    void kurIzle();
    void hataGoster();
    void bandiCiz();
    QCoro::Task<> yeniden();
    QCoro::Task<> kaydedildi();
    void bitir(MasrafYazici::Sonuc s);
    std::optional<MasrafFormSecenekleri> secenekler() const;
    // The inputs as one text; the VAT amount only when typed by hand (else it follows the amount).
    QString girdiImzasi() const;

    Kapsayici &oturum_;
    std::optional<MasrafSatiri> m_;
    MasrafYazici *yazici_;
    MasrafYazici *tekrarYazici_ = nullptr;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;

    QDate tarih_;
    std::optional<QDate> vade_;
    qint64 kalem_ = 0;
    QString pb_ = QStringLiteral("TRY");
    QString tutar_;
    QString kur_;
    double kdvOrani_ = 20;
    QString kdvTutari_;
    bool kdvElle_ = false;
    QString aciklama_;
    QString belgeNo_;
    qint64 cariId_ = 0;
    QString cariAdi_;
    bool odendi_ = false;
    QDate odemeTarihi_;
    std::optional<qint64> hesap_;
    QString yontem_;
    bool tekrar_ = false;
    QString periyot_ = QStringLiteral("aylik");
    std::optional<QDate> bitis_;
    std::optional<MasrafBelgesi> yeniBelge_;
    bool mevcutBelge_ = false;
    QMap<QString, QString> hatalar_;
    QString ilkImza_;

    QVBoxLayout *kok_ = nullptr;
    QMap<QString, DpxAlan *> alanlar_;
    FinNot *secenekNotu_ = nullptr;
    DpxSecici<qint64> *kalemSecici_ = nullptr;
    DpxSecici<QString> *pbSecici_ = nullptr;
    DpxSecici<double> *kdvSecici_ = nullptr;
    FinTutarAlani *tutarAlani_ = nullptr;
    DpxAlan *tutarKutusu_ = nullptr;
    QWidget *kurSatiri_ = nullptr;
    DpxGirdi *kurAlani_ = nullptr;
    QLabel *tlKutusu_ = nullptr;
    FinTutarAlani *kdvAlani_ = nullptr;
    QWidget *kdvGirdi_ = nullptr;
    QLabel *kdvKutusu_ = nullptr;
    CsCariSecici *cari_ = nullptr;
    QWidget *odemeKutusu_ = nullptr;
    QString odemeImzasi_;
    QWidget *tekrarKutusu_ = nullptr;
    QString tekrarImzasi_;
    QWidget *mevcutSatir_ = nullptr;
    MasrafBelgeAlani *belgeAlani_ = nullptr;
    BelirsizBant *bant_ = nullptr;
    // The form's own editor state: it holds the form while the band shows, and is busy while a
    // save (or the open write's resend) runs.
    DpxFormDurumu *durum_ = nullptr;
    FinNot *hataNotu_ = nullptr;
    QString kurAnahtari_;
};

// Opens the form in the drawer; true when it saved (and told the result). tekrar: a new expense
// starts as a recurring template.
QCoro::Task<bool> masrafFormu(QWidget *baglam, Kapsayici &oturum,
                              std::optional<MasrafSatiri> masraf = std::nullopt, bool tekrar = false);

} // namespace tarvix
