#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace tarvix {

class KasaIstemci;
class SatirMesgulleri;
class YazmaKimligi;
struct SatirEylemiAyari;

// What the product management asks of its window: confirmations, warnings, toasts and the
// product dialogs. The view fills them with the kit's dialogs; tests with recordings.
struct KasaUrunYonetimiSorulari {
    struct Onay {
        QString baslik;
        QString dugme;
        QString metin;
        bool tehlike = false;
    };
    std::function<QCoro::Task<bool>(Onay)> onay;
    std::function<void(QString baslik, QString mesaj)> uyari;
    std::function<void(QString mesaj, QString alt, bool hata)> bildirim;
    // True when the product was saved.
    std::function<QCoro::Task<bool>(KasaYonetimUrun urun, QString aciklama, bool sonraAc)> duzenle;
    // True when a product was created.
    std::function<QCoro::Task<bool>()> hizliUrun;
    std::function<QCoro::Task<>()> hizliAyar;
};

// Which of the company's products the till sells, on the paged list's numbered mode: one page of
// 100 at a time, filtered, counted and cut by the server, its arithmetic for the pager (a page
// chosen with sayfayaGit). The first page is read as the list is made; only the current query's
// answer may change the page, the error or the loading flag; the search waits 350 ms after the
// last key. The sale switch, the star and the bulk switch are row actions (satirEylemi): asked,
// the rows busy, sent under a request id the session keeps per row and wanted value while the
// outcome is open (a press again after a lost reply is the same write), the toast or the warning,
// and the list read again after a stored or open outcome.
class KasaUrunYonetimiDenetleyici : public SayfaliListe<KasaYonetimSorgusu, KasaYonetimSayfasi> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaGecikmesi{350};
    static constexpr int kSayfaBoyutu = 100;

    KasaUrunYonetimiDenetleyici(KasaIstemci &istemci, KasaUrunYonetimiSorulari sorular,
                                QObject *ust = nullptr);
    ~KasaUrunYonetimiDenetleyici() override;

    // The search, the status and the page are the query's (the search box goes through the
    // base's pause, aramaDegisti).
    const QString &arama() const { return sorgu().arama; }
    const QString &durum() const { return sorgu().durum; }
    const std::optional<KasaYonetimSayfasi> &sayfa() const { return sonSayfa(); }
    // The last load's failure, with or without a page shown; none while one runs.
    std::optional<KsHata> sonHata() const;
    // The selected ids in the order they were picked.
    const QList<qint64> &secim() const { return secim_; }
    bool seciliMi(qint64 id) const { return secim_.contains(id); }
    // Every row of the page is selected (false for an empty page).
    bool hepsiSecili() const;
    // A write of that product is running (its own or the selection's).
    bool satirMesgul(qint64 id) const { return mesgul_.value(id) > 0; }

    // The current query's page again (F5, after a write).
    void listeyiOku();
    void durumSec(QString anahtar);
    void secimAyarla(qint64 id, bool secili);
    // Ticks every row of the page, or clears the whole selection.
    void hepsiniSec(bool secili);

    // The sale switch of a row: a product without a till price goes to its edit dialog first.
    QCoro::Task<> anahtar(KasaYonetimUrun urun, bool acik);
    // The selection, after a confirmation.
    QCoro::Task<> toplu(bool acik);
    // The star: the opposite mark, without a question.
    QCoro::Task<> favori(KasaYonetimUrun urun);
    QCoro::Task<> duzenle(KasaYonetimUrun urun, QString aciklama = {}, bool sonraAc = false);
    QCoro::Task<> hizliUrun();
    QCoro::Task<> hizliAyar();

protected:
    QString aramaMetniOku(const KasaYonetimSorgusu &s) const override { return s.arama.trimmed(); }
    KasaYonetimSorgusu aramayla(const KasaYonetimSorgusu &s, const QString &metin) const override;
    KasaYonetimSorgusu sayfayla(const KasaYonetimSorgusu &s, int sayfa) const override;
    qsizetype satirSayisi(const KasaYonetimSayfasi &s) const override { return s.urunler.size(); }
    QList<qint64> kimlikler(const KasaYonetimSayfasi &s) const override;
    DpxSayfaHesabi hesapla(const KasaYonetimSayfasi &s) const override;
    // The selection keeps only the ids of the page shown.
    void sayfaGeldi() override;

private:
    void mesgulEkle(const QList<qint64> &idler, int fark);
    // The request id the session keeps for a row's write while its outcome is open.
    std::shared_ptr<YazmaKimligi> kimlik(const QString &anahtar);
    // What every row action of the list shares: the busy rows, the reports through the owner's
    // questions, the list read again.
    SatirEylemiAyari eylemAyari(QString anahtar, QList<qint64> idler, QString hataBasligi);
    QCoro::Task<> satisaAc(QList<qint64> idler, bool acik, QString anahtar,
                           KasaUrunYonetimiSorulari::Onay soru);

    KasaUrunYonetimiIstemci istemci_;
    KasaUrunYonetimiSorulari sorular_;
    QList<qint64> secim_;
    // The drawn busy marks, counted: a row may be in its own write and the selection's at once.
    QHash<qint64, int> mesgul_;
    // The row actions' own marks: a second press of a row (or of the bulk switch) while its write
    // runs sends nothing.
    SatirMesgulleri *mesguller_;
    QHash<QString, std::shared_ptr<YazmaKimligi>> kimlikler_;
};

// The toast of an open or close: the message, its sub-line and whether it is an error.
struct KasaSatisaAcBildirimi {
    QString mesaj;
    QString alt;
    bool hata = false;
};
KasaSatisaAcBildirimi ksSatisaAcBildirimi(const KasaSatisaAcSonucu &sonuc, bool acik);

} // namespace tarvix
