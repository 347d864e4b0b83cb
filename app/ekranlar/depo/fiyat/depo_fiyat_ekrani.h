#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QProgressBar;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxSayfalama;
class Kapsayici;

// "/depo/fiyat-anlasmalari": the company's price agreements per brand (summary, brands, the
// selected brand's discount groups, the latest operations) and the start of every change to
// them, each through a dialog, the server's preview and the user's confirmation.
class DepoFiyatEkrani : public DepoEkrani {
    Q_OBJECT
public:
    DepoFiyatEkrani(Kapsayici &oturum, qint64 markaId, QWidget *ust = nullptr);
    ~DepoFiyatEkrani() override;

    qint64 seciliMarka() const;
    bool mesgul() const { return mesgul_; }
    const std::optional<FiyatSayfasi> &sonSayfa() const { return sonSayfa_; }
    DpxGirdi *markaArama() const { return arama_; }
    DpxDugme *yenileDugmesi() const { return yenile_; }
    QWidget *icerik() const { return icerik_; }

    void markaSec(qint64 markaId);
    void tazele();

    // The actions, public for tests.
    QCoro::Task<> yeniGrup();
    QCoro::Task<> grupBilgisi(FiyatGrubu grup);
    QCoro::Task<> grupSil(FiyatGrubu grup);
    QCoro::Task<> oranDuzenle(FiyatGrubu grup);
    QCoro::Task<> listeYuzde(std::optional<FiyatGrubu> grup);
    QCoro::Task<> geriAl(FiyatIslemi islem);
    QCoro::Task<> tumGecmis();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yenile();
    void icerikKur();
    void basla();
    void bitir();
    std::optional<FiyatMarkasi> seciliMarkaKaydi() const;
    // Every price write ends alike: busy while it runs, then a fresh read once it went through or
    // its outcome was left open. With akis it is previewed and confirmed first; without, applied.
    QCoro::Task<> gonder(Json degisiklik, std::optional<FiyatAkisAyari> akis, bool sahip);

    FiyatSayfasiSaglayici::Izleme izleme_;
    qint64 markaId_;
    std::optional<FiyatSayfasi> sonSayfa_;
    bool mesgul_ = false;
    bool genis_ = true;
    QString sonMod_;
    bool modVar_ = false;
    QWidget *baslik_ = nullptr;
    DpxDugme *yenile_ = nullptr;
    QWidget *icerikYeri_;
    QWidget *icerik_ = nullptr;
    DpxGirdi *arama_;
};

// The full operation history: 30 a page on the paged list over the session's family (the query
// is the page number), undo where allowed under the list's lock. Closes with true when an undo
// went through.
class FiyatGecmisPenceresi : public QWidget {
    Q_OBJECT
public:
    FiyatGecmisPenceresi(Kapsayici &oturum, bool yazabilir, bool sahip, QWidget *ust = nullptr);
    ~FiyatGecmisPenceresi() override;
    int sayfa() const { return liste_->sorgu(); }
    bool degisti() const { return degisti_; }
    QString altMetin() const;
    // The footer's "31–45 / 45" and whether a next page is offered, for a page of adet rows.
    static QString altMetni(int sayfa, qint64 adet, qint64 toplam);
    static bool sonrakiVar(int sayfa, qint64 adet, qint64 toplam);
    void sayfayaGit(int sayfa);
    QCoro::Task<> geriAl(FiyatIslemi islem);
    static constexpr int kSayfaBoyu = 30;

private:
    void yenile();
    Kapsayici &oturum_;
    bool yazabilir_, sahip_;
    bool degisti_ = false;
    SayfaliListe<int, FiyatGecmisi> *liste_;
    QWidget *kapat_;
    QProgressBar *ilerleme_;
    QWidget *govdeYeri_;
    QWidget *govde_ = nullptr;
    DpxSayfalama *alt_;
};

} // namespace tarvix
