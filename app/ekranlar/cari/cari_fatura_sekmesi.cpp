/*
 * Shows an account's invoices one page at a time from a shared load keyed by account, page and
 * direction. The setters change the key and call izle, which follows the new entry; its signal
 * leads to yenile, the one place that draws. There the last received page is kept in son_, and
 * bicim decides whether the present card can take new cells or a new card is needed. Row actions
 * open an invoice or start the settlement dialogs, and their effect comes back through the watched
 * load.
 */
#include "app/ekranlar/cari/cari_fatura_sekmesi.h"

#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_fatura_odeme.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kFaturaIkonu{0xf570};

} // namespace

CariFaturaSekmesi::CariFaturaSekmesi(Kapsayici &kapsayici, CariDetay detay, Ayar ayar, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), detay_(std::move(detay)), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("cari-fatura-sekmesi"));
    // The layout has to exist before izle, which draws the first card at once.
    dizi_ = dpxDikeyDuzen(this);
    // Permissions are not part of KartBicimi, so a change normally redraws only the rows, whose
    // cells are built with the new right.
    connect(&cariYetkiProvider(kapsayici_), &CariYetkiNotifier::degisti, this, [this] { yenile(); });
    izle();
}

CariFaturaSekmesi::~CariFaturaSekmesi() = default;

void CariFaturaSekmesi::izle() {
    // The entry of the previous key may live on for another watcher: stop following it.
    disconnect(izlemeBaglantisi_);
    // son_ is not cleared here, so the rows of the previous key stay visible under the busy line
    // until the new page arrives. The signal reports later changes only; the direct yenile below
    // covers what the entry already holds.
    izleme_ = cariFaturaProvider(kapsayici_).izle({detay_.id, sayfa_, yon_});
    izlemeBaglantisi_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    yenile();
}

// The count matters only as zero or not: going from 0 to 2 can bring in the note about cancelled
// invoices and so a new card, while 2 to 3 leaves the card as it is.
void CariFaturaSekmesi::gecersizAdetAyarla(qint64 adet) {
    if (adet == ayar_.gecersizAdet)
        return;
    ayar_.gecersizAdet = adet;
    yenile();
}

void CariFaturaSekmesi::yonAyarla(const QString &yon) {
    // Choosing the same direction again on page 3 still leads back to page 1. Both values are set
    // before izle, so no load starts for the new direction with the old page number.
    if (yon == yon_ && sayfa_ == 1)
        return;
    yon_ = yon;
    sayfa_ = 1;
    izle();
}

void CariFaturaSekmesi::sayfaAyarla(int sayfa) {
    if (sayfa == sayfa_)
        return;
    // Zero and negative numbers become 1 before they enter the key.
    sayfa_ = std::max(1, sayfa);
    izle();
}

CariFaturaSekmesi::KartBicimi CariFaturaSekmesi::bicim() const {
    KartBicimi b;
    b.sayfa = sayfa_;
    b.yon = yon_;
    b.iptalNotu = ayar_.gecersizAdet >= 1;
    // Before the first page arrives tur stays durum, which yenile takes as a reason to build anew.
    if (!son_)
        return b;
    b.toplam = son_->toplam;
    b.sayfaBoyutu = son_->sayfaBoyutu;
    b.tur = son_->satirlar.isEmpty() ? KartBicimi::Tur::bos : KartBicimi::Tur::tablo;
    // The ids are compared in order, so a mere reordering also gives a new card. A single row with
    // hesabaGirmez turns the note on even while the count is still 0.
    for (const CariFatura &f : son_->satirlar) {
        b.faturalar << f.id;
        b.iptalNotu = b.iptalNotu || f.hesabaGirmez;
    }
    return b;
}

// Needs son_ to be set. The two lists run in parallel: the opacity at index i belongs to the row
// at index i, hence the clear before filling. The actions hold a guarded pointer, since the cells
// that keep them may outlive the tab.
QList<DpxSatir> CariFaturaSekmesi::satirlar(QList<double> &opakliklar) {
    const bool duzenle = crYetki(kapsayici_).duzenle;
    QPointer<CariFaturaSekmesi> ben = this;
    FaturaHucreEylemleri e;
    e.ac = [ben](const CariFatura &f) {
        if (ben)
            ben->baglantiAc(QStringLiteral("/faturalar/detay?id=") + QString::number(f.id));
    };
    e.isaretle = [ben](const CariFatura &f) {
        if (ben)
            ben->odendiIsaretle(f);
    };
    e.geriAl = [ben](const CariFatura &f) {
        if (ben)
            ben->odemeyiGeriAl(f);
    };
    QList<DpxSatir> satirlar;
    opakliklar.clear();
    for (const CariFatura &f : son_->satirlar) {
        satirlar << faturaSatiri(f, duzenle, e);
        opakliklar << faturaOpakligi(f);
    }
    return satirlar;
}

void CariFaturaSekmesi::yenile() {
    const SaglayiciDurumu<CariSayfa<CariFatura>> &d = izleme_.durum();
    // A reload or a failure without a value leaves the last page in place.
    if (d.deger)
        son_ = d.deger;
    // The busy line is for re-reads only; a first load has the state card instead.
    const bool yenileniyor = d.yukleniyor && son_;
    const KartBicimi yeni = bicim();
    // A state card (loading, or a failure with its own words) is always made anew.
    if (kart_ && kartBicimi_ == yeni && yeni.tur != KartBicimi::Tur::durum) {
        if (mesgul_)
            mesgul_->setVisible(yenileniyor);
        // A payment mark ends up here: the ids and the total are unchanged, so only the cells are
        // replaced.
        if (tablo_ && son_) {
            QList<double> opakliklar;
            QList<DpxSatir> s = satirlar(opakliklar);
            tablo_->satirlariYenile(std::move(s), std::nullopt, std::move(opakliklar));
        }
        return;
    }
    kartBicimi_ = yeni;
    QPointer<CariFaturaSekmesi> ben = this;
    // Every control here is rebuilt with the card: their changes are queued, so none is removed
    // inside its own click.
    const auto sonra = [ben](std::function<void(CariFaturaSekmesi &)> f) {
        return [ben, f] {
            QMetaObject::invokeMethod(
                ben.data(),
                [ben, f] {
                    if (ben)
                        f(*ben);
                },
                Qt::QueuedConnection);
        };
    };

    auto *govde = new QWidget;
    QVBoxLayout *gd = cari_sekme::sayfaGovdesi(govde, false);
    // The busy line keeps its room while hidden: a re-read moves no row under the pointer.
    QProgressBar *mesgul = cariInceBar();
    QSizePolicy kural = mesgul->sizePolicy();
    kural.setRetainSizeWhenHidden(true);
    mesgul->setSizePolicy(kural);
    mesgul->setVisible(yenileniyor);
    gd->addWidget(mesgul);
    mesgul_ = mesgul;
    // The old card's table may still exist at this point, and the state and empty branches set
    // none; without the reset an in-place refresh could write into it.
    tablo_ = nullptr;
    if (!son_) {
        Kapsayici *k = &kapsayici_;
        // While loading no error is handed over, so an earlier failure is not shown during a
        // retry. The retry captures the container, not the tab.
        gd->addWidget(cariDurumKarti(
            d.yukleniyor ? nullptr : d.hata, [k] { cariTazele(*k); }, DpxDurumKarti::Cerceve::yok));
    } else if (son_->satirlar.isEmpty()) {
        auto *bos = new DpxBos({.metin = yon_.isEmpty() ? QStringLiteral("Bu cariye bağlı fatura bulunmuyor.")
                                                        : QStringLiteral("Bu yönde bağlı fatura yok.")});
        bos->setObjectName(QStringLiteral("cari-fatura-bos"));
        gd->addWidget(bos);
    } else {
        QList<double> opakliklar;
        QList<DpxSatir> s = satirlar(opakliklar);
        auto *tablo = new DpxTablo(faturaSutunlari(), kCariSekmeEnAzGenislik);
        tablo->setObjectName(QStringLiteral("cari-fatura-tablo"));
        tablo->satirlariAyarla(std::move(s), std::nullopt, std::move(opakliklar));
        tablo_ = tablo;
        gd->addWidget(tablo);
        auto *sayfalama = new DpxSayfalama(
            DpxSayfalama::Ayar::hesapla(sayfa_, son_->toplam, son_->sayfaBoyutu, [sonra](int s) {
                // sonra only wraps the change; the trailing call posts it to the event loop.
                sonra([s](CariFaturaSekmesi &t) { t.sayfaAyarla(s); })();
            }));
        sayfalama->setObjectName(QStringLiteral("cari-fatura-sayfalama"));
        gd->addWidget(sayfalama);
    }
    if (yeni.iptalNotu) {
        QLabel *not_ =
            cari_sekme::yazi(QStringLiteral("İptal edilen ve reddedilen faturalar listede işaretli görünür; "
                                            "bakiyeye ve fatura toplamlarına dahil edilmez."),
                             12, QFont::Normal, cari_sekme::kGri);
        not_->setWordWrap(true);
        not_->setContentsMargins(14, 0, 14, 12);
        not_->setObjectName(QStringLiteral("cari-fatura-iptal-notu"));
        gd->addWidget(not_);
    }

    auto *eylemler = new QWidget;
    auto *ed = dpxYatayDuzen(eylemler, 12);
    auto *secim = new DpxMiniSecim<QString>(
        yon_,
        {{QString(), QStringLiteral("Tümü")},
         {QStringLiteral("giden"), QStringLiteral("Satış")},
         {QStringLiteral("gelen"), QStringLiteral("Alış")}},
        [sonra](const QString &y) { sonra([y](CariFaturaSekmesi &t) { t.yonAyarla(y); })(); });
    secim->setObjectName(QStringLiteral("cari-fatura-yon"));
    ed->addWidget(secim);
    // Not queued, as it changes nothing in this card. The direction is read at the click: "gelen"
    // opens the purchases, and both "giden" and the unfiltered view open the sales.
    auto *ekran = new cari_sekme::Baglanti(QStringLiteral("Faturalar ekranında aç ›"), [ben] {
        if (ben)
            ben->baglantiAc(QStringLiteral("/faturalar/") +
                            (ben->yon_ == u"gelen" ? QStringLiteral("gelen") : QStringLiteral("giden")) +
                            QStringLiteral("?cari_id=") + QString::number(ben->detay_.id));
    });
    ekran->setObjectName(QStringLiteral("cari-fatura-ekrani"));
    ed->addWidget(ekran);

    // No total is given before the first page, which keeps "unknown" apart from a real zero.
    auto *kart = new cari_sekme::Kart(QStringLiteral("Bağlı Faturalar"), kFaturaIkonu, govde,
                                      son_ ? std::optional<qint64>(son_->toplam) : std::nullopt, eylemler);
    kart->setObjectName(QStringLiteral("cari-fatura-kart"));
    cari_sekme::kartiDegistir(dizi_, kart_, kart);
}

void CariFaturaSekmesi::baglantiAc(const QString &yol) {
    if (ayar_.baglantiAc)
        ayar_.baglantiAc(yol);
    else
        tklBaglantiAc(kapsayici_, yol);
}

// The task and its result are dropped, as nothing here waits for them; the coroutine goes on and
// holds its own copy of the invoice.
void CariFaturaSekmesi::odendiIsaretle(const CariFatura &fatura) {
    cariFaturaOdendiPenceresi(this, kapsayici_, fatura);
}

void CariFaturaSekmesi::odemeyiGeriAl(const CariFatura &fatura) {
    cariFaturaOdemeGeriAl(this, kapsayici_, detay_.id, fatura);
}

} // namespace tarvix
