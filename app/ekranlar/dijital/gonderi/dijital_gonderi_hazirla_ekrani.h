#pragma once

#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_durumu.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_saglayicilar.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

class DijitalGelismisAlanlarPaneli;
class DijitalPlatformOnizleme;
class DjGonderiYazmasi;
class DpxDugme;
class DpxKartBasligi;
class FormBekcisi;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

// The post composer on "/dijital-operasyonlar/gonderi-hazirla" ("cari_id", "tarih", "duzenle"):
// the accounts of a client to post to, the content type, media uploaded one after another,
// the caption and the advanced fields, the publish card (now, scheduled, for the client's
// approval) and the preview. Publishing and editing go on the module's uncertain-write flow
// (DjGonderiYazmasi): an open outcome keeps the content and offers only "Durumu sorgula",
// "Kaydedildi say" and "Tekrar dene" under the same id. Each upload keeps its request id while it
// is the same file. Leaving with unsent input asks first.
class DijitalGonderiHazirlaEkrani : public QWidget {
    Q_OBJECT
public:
    using DosyaSecici = std::function<QStringList(QWidget *)>;

    DijitalGonderiHazirlaEkrani(Kapsayici &oturum, qint64 cariId, QString tarih, qint64 duzenle,
                                QWidget *ust = nullptr, DjGonderiDurumu::Saat saat = {});
    ~DijitalGonderiHazirlaEkrani() override;

    DjGonderiDurumu &durum() { return durum_; }
    DjGonderiYazmasi &yazma() { return *yazma_; }
    FormBekcisi *bekci() const { return bekci_; }
    DijitalPlatformOnizleme *onizleme() const { return onizleme_; }
    QPlainTextEdit *metinAlani() const { return metin_; }
    DpxDugme *gonderDugmesi() const { return gonder_; }
    QWidget *belirsizBant() const { return bant_; }
    QList<DjHesap> gosterilenHesaplar() const;
    QString kilitNedeni() const;
    bool kilitli() const;
    // The send button does anything only for rights the server gave.
    bool gonderilebilir() const;
    bool yanYana() const;
    void dosyaSeciciAyarla(DosyaSecici s) { dosyaSecici_ = std::move(s); }

    QCoro::Task<> gonder();
    QCoro::Task<> zamanSec();
    QCoro::Task<> detayYukle();
    void ekle(const QStringList &dosyalar);
    void sec();
    void medyaSil(quint64 anahtar);
    QCoro::Task<> yuklemeyiTekrarla(quint64 anahtar);
    void hesapSec(qint64 id);
    void cariSec(qint64 cariId);
    void turSec(const QString &tur);
    void modSec(bool zamanla);
    void aiUygula(const DjAiSonucu &s);
    // The AI window for this post (its client, platform and type), its result taken into the
    // form; and a new AI picture over the kept request's next product photo.
    QCoro::Task<> aiAc();
    QCoro::Task<> yenidenUret();
    DpxDugme *aiDugmesi() const { return aiDugmesi_; }
    DpxDugme *yenidenUretDugmesi() const { return yenidenDugmesi_; }
    QCoro::Task<> durumuSor();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarDene();
    void ciz();

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    using YuklemeAkisi = YazmaAkisi<DjMedya, DjHata>;

    void hesaplariIzle();
    void kur();
    void baslikCiz();
    void sayaciGoster();
    void uyarilariCiz();
    void hesaplariCiz();
    void medyayiCiz();
    void yayinKartiniCiz();
    void aiDugmeleriniCiz();
    void banttiCiz();
    void onizlemeyiCiz();
    void yonuAyarla();
    QCoro::Task<> yuklemeleriSur();
    QCoro::Task<> kaydet(DjHesap hesap);
    QCoro::Task<> yazVeIsle(Json govde, bool duzenleme);
    QCoro::Task<> sonucuIsle(std::optional<DjYayinSonucu> sonuc, bool duzenleme);
    void tazele(qint64 duzenlenen);
    YuklemeAkisi *yuklemeAkisi(quint64 anahtar);
    void yuklemeSonucu(quint64 anahtar, const std::optional<DjMedya> &sonuc);

    Kapsayici &oturum_;
    DjGonderiDurumu durum_;
    DjGonderiYazmasi *yazma_;
    FormBekcisi *bekci_;
    DijitalYetkiSaglayici::Izleme yetki_;
    DjGonderiHesaplariSaglayici::Izleme hesaplar_;
    DijitalMarkaSecenekleriSaglayici::Izleme markalar_;
    DosyaSecici dosyaSecici_;
    QHash<quint64, YuklemeAkisi *> yuklemeler_;
    QList<quint64> kuyruk_;
    bool yukluyor_ = false;
    bool suruklemede_ = false;

    QVBoxLayout *sayfa_ = nullptr;
    QWidget *baslikSatiri_ = nullptr;
    QWidget *detayKutusu_ = nullptr;
    QWidget *form_ = nullptr;
    QBoxLayout *ikili_ = nullptr;
    QWidget *bant_ = nullptr;
    QWidget *uyarilar_ = nullptr;
    QWidget *hesapKarti_ = nullptr;
    QPointer<DpxKartBasligi> hesapBasligi_;
    QWidget *hesapGovdesi_ = nullptr;
    QWidget *turKutusu_ = nullptr;
    QWidget *medyaAlani_ = nullptr;
    QLabel *sayac_ = nullptr;
    QPlainTextEdit *metin_ = nullptr;
    DijitalGelismisAlanlarPaneli *gelismis_ = nullptr;
    QWidget *yayinKarti_ = nullptr;
    DpxDugme *gonder_ = nullptr;
    DpxDugme *aiDugmesi_ = nullptr;
    DpxDugme *yenidenDugmesi_ = nullptr;
    bool aiAcik_ = false;
    DijitalPlatformOnizleme *onizleme_ = nullptr;
    QWidget *birakmaAlani_ = nullptr;
};

} // namespace tarvix
