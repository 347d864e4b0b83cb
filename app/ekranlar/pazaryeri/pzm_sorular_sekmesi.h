#pragma once

// A channel's "Ürün Soruları" tab: status chips with counts, the late and rejected toggles, a
// search, the list with its pager, the pull from the marketplace, and the detail of the selected
// question beside the list (or in its place below 1100 px).

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxSayfalama;
class Kapsayici;
class PzmSoruDetayPaneli;

// The questions of a channel on the paged list, over the hub's family: the query is the channel
// and the filters; a sign-in or right refusal takes the page off the screen.
class PzmSoruListesi : public SayfaliListe<PzmSorularAnahtari, PzmSoruSayfasi> {
public:
    PzmSoruListesi(Kapsayici &oturum, PzmSorularAnahtari sorgu, QObject *ust);
    // The load error that counts, over a kept page or in its place (not while loading).
    std::exception_ptr sonHata() const;

protected:
    QString aramaMetniOku(const PzmSorularAnahtari &s) const override { return s.second.arama; }
    PzmSorularAnahtari aramayla(const PzmSorularAnahtari &s, const QString &metin) const override;
    PzmSorularAnahtari sayfayla(const PzmSorularAnahtari &s, int sayfa) const override;
    bool satirlariDusurur(std::exception_ptr hata) const override;
};

class PzmSorularSekmesi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDarGenislik = 1100;
    static constexpr int kDetayGenisligi = 520;

    PzmSorularSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, qint64 soruId,
                      std::function<void(QString)> siparisAc, QWidget *ust = nullptr);
    ~PzmSorularSekmesi() override;

    const PzmSoruSorgusu &sorgu() const { return liste_->sorgu().second; }
    qint64 secili() const { return secili_; }
    const std::optional<PzmSoruSayfasi> &sonSayfa() const { return liste_->sonSayfa(); }
    PzmSoruDetayPaneli *detay() const;
    QWidget *liste() const { return listeAlani_; }
    void sorguAyarla(PzmSoruSorgusu sorgu);
    void sec(qint64 id);
    QCoro::Task<> cek(int gun = 14);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void yerlesim();

    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmIzinler izinler_;
    std::function<void(QString)> siparisAc_;
    PzmSoruListesi *liste_;
    qint64 secili_ = 0;

    QHBoxLayout *cipler_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    DpxDugme *yenile_ = nullptr;
    DpxDugme *gecmis_ = nullptr;
    QVBoxLayout *bantYeri_ = nullptr;
    QWidget *eskiBant_ = nullptr;
    QWidget *listeAlani_ = nullptr;
    QVBoxLayout *satirlar_ = nullptr;
    QWidget *satirKutusu_ = nullptr;
    DpxSayfalama *sayfalama_ = nullptr;
    QWidget *ayrac_ = nullptr;
    QHBoxLayout *govde_ = nullptr;
    QPointer<PzmSoruDetayPaneli> detay_;
};

} // namespace tarvix
