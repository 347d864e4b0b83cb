#pragma once

// A channel's "Ürünler" tab: the listings page by page with a search, stock and price edited in
// place and sent after a confirmation, opening and closing for sale, the catalogue sync, the jump
// to the warehouse list and the web panel. The logic is PzmUrunlerDenetleyici's.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxAnahtar;
class DpxDugme;
class DpxGirdi;
class DpxSayfalama;
class DpxTablo;
class Kapsayici;
class PzmHucreGirdi;
class PzmUrunlerDenetleyici;

class PzmUrunlerSekmesi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabloEnAz = 1180;

    PzmUrunlerSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QWidget *ust = nullptr);
    ~PzmUrunlerSekmesi() override;

    PzmUrunlerDenetleyici &denetleyici() const { return *d_; }
    DpxTablo *tablo() const { return tablo_; }

private:
    struct Satir {
        QPointer<PzmHucreGirdi> stok, fiyat;
        QPointer<DpxAnahtar> anahtar;
        QPointer<DpxDugme> gonder, depo;
    };

    void ciz();
    void tabloyuKur(const PzmUrunSayfasi &sayfa);
    // Every row's widgets, or only the row of yalniz (a keystroke touches its own row alone).
    void satirlariGuncelle(qint64 yalniz = 0);
    void satirWidgetlari(int satir, const PzmUrun &u);
    std::optional<PzmUrun> urun(qint64 id) const;
    void depoyaGit(const PzmUrun &u);
    QCoro::Task<> gonder(qint64 id);
    QCoro::Task<> durum(qint64 id, bool aktif);
    QCoro::Task<> senkron();

    Kapsayici &oturum_;
    PzmUrunlerDenetleyici *d_;
    QVBoxLayout *bantYeri_ = nullptr;
    QWidget *eskiBant_ = nullptr;
    QString eskiBantAnahtari_;
    DpxGirdi *arama_ = nullptr;
    QLabel *toplam_ = nullptr;
    DpxDugme *senkron_ = nullptr;
    QWidget *ilerleme_ = nullptr;
    QStackedWidget *yigin_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    QString kartAnahtari_;
    QWidget *tabloKarti_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    QLabel *bos_ = nullptr;
    DpxSayfalama *sayfalama_ = nullptr;
    QHash<qint64, Satir> satirlar_;
    const PzmUrunSayfasi *cizilen_ = nullptr;
    std::optional<PzmUrunSayfasi> gosterilen_;
};

} // namespace tarvix
