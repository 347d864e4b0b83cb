/*
 * Shows one page of an account's quotes and rebuilds the whole card whenever the watched read
 * changes. izle watches the provider entry for the account id and page, the entry's signal runs
 * yenile, and yenile keeps the last page that arrived and puts a newly built card in the layout. A
 * click on the pager comes back through sayfaAyarla, which changes the key and watches again. The
 * quote links leave through baglantiAc.
 */
#include "app/ekranlar/cari/cari_teklif_sekmesi.h"

#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kTeklifIkonu{0xf15c};

} // namespace

CariTeklifSekmesi::CariTeklifSekmesi(Kapsayici &kapsayici, CariDetay detay,
                                     std::function<void(const QString &)> baglantiAc, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), detay_(std::move(detay)), baglantiAc_(std::move(baglantiAc)) {
    setObjectName(QStringLiteral("cari-teklif-sekmesi"));
    dizi_ = dpxDikeyDuzen(this);
    // Last, because it draws at once and yenile needs dizi_ to put the card in.
    izle();
}

CariTeklifSekmesi::~CariTeklifSekmesi() = default;

QString CariTeklifSekmesi::yeniTeklifYolu() const {
    return QStringLiteral("/teklif/yeni?cari_id=") + QString::number(detay_.id);
}

void CariTeklifSekmesi::izle() {
    // The entry of the previous key may live on for another watcher: stop following it.
    disconnect(izlemeBaglantisi_);
    // The page is part of the key, so another page is another entry and needs a new watch.
    izleme_ = cariTeklifProvider(kapsayici_).izle({detay_.id, sayfa_});
    izlemeBaglantisi_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    // The signal tells only of changes from here on, so the state the entry already has is drawn
    // by hand.
    yenile();
}

void CariTeklifSekmesi::sayfaAyarla(int sayfa) {
    if (sayfa == sayfa_)
        return;
    // Pages count from 1: a request for 0 or -3 watches page 1.
    sayfa_ = std::max(1, sayfa);
    izle();
}

void CariTeklifSekmesi::yenile() {
    const SaglayiciDurumu<CariSayfa<CariTeklif>> &d = izleme_.durum();
    // son_ is replaced only by a page that arrived. While page 2 loads without a value, the rows
    // of page 1 stay on screen, though sayfa_ is already 2.
    if (d.deger)
        son_ = d.deger;
    // The callbacks outlive this call, so they hold a guarded pointer and do nothing once the tab
    // is gone.
    QPointer<CariTeklifSekmesi> ben = this;
    const auto yeni = [ben] {
        if (ben)
            ben->baglantiAc(ben->yeniTeklifYolu());
    };

    auto *govde = new QWidget;
    // The flag is set only for a load behind rows already held; a first load is told by the status
    // card below.
    QVBoxLayout *gd = cari_sekme::sayfaGovdesi(govde, d.yukleniyor && son_);
    // tablo() answers null unless the last branch builds a table again.
    tablo_ = nullptr;
    if (!son_) {
        // Retrying needs only the container, so the callback does not hold the tab.
        Kapsayici *k = &kapsayici_;
        gd->addWidget(cariDurumKarti(
            d.yukleniyor ? nullptr : d.hata, [k] { cariTazele(*k); }, DpxDurumKarti::Cerceve::yok));
    } else if (son_->satirlar.isEmpty()) {
        auto *ilk = new cari_sekme::Baglanti(QStringLiteral("İlk teklifi hazırla"), yeni);
        ilk->setObjectName(QStringLiteral("cari-teklif-ilk"));
        auto *bos =
            new DpxBos({.metin = QStringLiteral("Bu cariye hazırlanmış teklif yok."), .eylemler = {ilk}});
        bos->setObjectName(QStringLiteral("cari-teklif-bos"));
        gd->addWidget(bos);
    } else {
        // Decided once for the page, so that the columns and every row agree on whether there is
        // an amount.
        const bool tutarVar = teklifTutarVar(son_->satirlar);
        const auto ac = [ben](const CariTeklif &t) {
            if (ben)
                ben->baglantiAc(QStringLiteral("/teklif/goster?id=") + QString::number(t.id));
        };
        QList<DpxSatir> satirlar;
        for (const CariTeklif &t : son_->satirlar)
            satirlar << teklifSatiri(t, tutarVar, ac);
        auto *tablo = new DpxTablo(teklifSutunlari(tutarVar), 720);
        tablo->setObjectName(QStringLiteral("cari-teklif-tablo"));
        tablo->satirlariAyarla(std::move(satirlar));
        tablo_ = tablo;
        gd->addWidget(tablo);
        // Queued: the page's rebuild removes the pager that was clicked.
        auto *sayfalama = new DpxSayfalama(
            DpxSayfalama::Ayar::hesapla(sayfa_, son_->toplam, son_->sayfaBoyutu, [ben](int s) {
                QMetaObject::invokeMethod(
                    ben.data(),
                    [ben, s] {
                        if (ben)
                            ben->sayfaAyarla(s);
                    },
                    Qt::QueuedConnection);
            }));
        sayfalama->setObjectName(QStringLiteral("cari-teklif-sayfalama"));
        gd->addWidget(sayfalama);
    }

    auto *yeniBaglanti = new DpxBaglanti(QStringLiteral("Yeni teklif +"), yeni);
    yeniBaglanti->setObjectName(QStringLiteral("cari-teklif-yeni"));
    // Until a page has arrived the count is absent, not 0, which would read as an account without
    // quotes.
    auto *kart =
        new cari_sekme::Kart(QStringLiteral("Teklifler"), kTeklifIkonu, govde,
                             son_ ? std::optional<qint64>(son_->toplam) : std::nullopt, yeniBaglanti);
    kart->setObjectName(QStringLiteral("cari-teklif-kart"));
    cari_sekme::kartiDegistir(dizi_, kart_, kart);
}

void CariTeklifSekmesi::baglantiAc(const QString &yol) {
    if (baglantiAc_)
        baglantiAc_(yol);
    else
        tklBaglantiAc(kapsayici_, yol);
}

} // namespace tarvix
